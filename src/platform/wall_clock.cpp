/*
 * Converts between day counts and calendar dates, and reads the device's time and zone offset. The
 * dates of WallClock come from utcMillis and utcOffsetMillis: milliseconds are floored to whole
 * days, then civilFromDays makes the date. SystemWallClock supplies both values from the system.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

constexpr int64_t kMillisPerDay = 86400000;
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kYearOneToEpochMillis = 62135596800000;

// Rounds down where plain division rounds towards zero. One millisecond before 1970 is -1:
// division by a day gives 0, and the correction makes it -1, which is 1969-12-31.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// Days since 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's civil_from_days).
UtcDate civilFromDays(int64_t z) {
    // Moves day 0 to 1 March of year 0, so a leap day falls at the end of a counted year. For z =
    // 0 this gives era 4, yoe 369, doy 306 and mp 10, hence 1 January 1970.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;                                   // [0, 146096]
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);             // [0, 365]
    const int64_t mp = (5 * doy + 2) / 153;                                  // [0, 11]
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;                          // [1, 31]
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;                             // [1, 12]
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return UtcDate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// The inverse (Howard Hinnant's days_from_civil).
int64_t daysFromCivil(int year, int month, int day) {
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                        // [0, 399]
    const int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                // [0, 146096]
    return era * 146097 + doe - 719468;
}

std::string UtcDate::toShortString() const {
    char buf[48];
    // Only the year is padded: 5 March 2024 becomes "3/5/2024".
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", month, day, year);
    return buf;
}

int64_t WallClock::localTicksMillis() const {
    return utcMillis() + utcOffsetMillis() + kYearOneToEpochMillis;
}

UtcDate WallClock::utcDate() const { return civilFromDays(floorDiv(utcMillis(), kMillisPerDay)); }

UtcDate WallClock::localDate() const {
    // The offset is added before the division, so the date changes at local midnight.
    return civilFromDays(floorDiv(utcMillis() + utcOffsetMillis(), kMillisPerDay));
}

int64_t SystemWallClock::utcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::utcOffsetMillis() const {
    // Re-read the zone each time so a change of the device's time zone is seen at once.
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // Falls back to UTC when the local time cannot be worked out.
    if (!localtime_r(&now, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC with daylight saving included; one hour ahead gives
    // 3600000.
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace eng
