/*
 * Checks date and clock arithmetic: day numbers counted from 1970-01-01 turn into dates and back,
 * and a UTC instant plus a zone offset gives local dates and local ticks. Ticks are milliseconds
 * since 0001-01-01. Fake clocks hold a fixed instant and offset, so those results are exact. The
 * system clock is tested under a temporary TZ value and against time().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace {

using eng::UtcDate;

// Milliseconds in a day: 24 * 3600 * 1000.
constexpr int64_t kDay = 86400000;

TEST(CivilDate, KnownDays) {
    struct Case {
        int64_t days;
        UtcDate date;
    };
    // Days before 1970 are negative. The pairs sit on leap year edges: 2000 has a 29 February
    // (11016), while in 1900 the day after 28 February (-25509) is 1 March (-25508).
    const Case cases[] = {
        {0, {1970, 1, 1}},        {-1, {1969, 12, 31}},     {59, {1970, 3, 1}},
        {11016, {2000, 2, 29}},   {11017, {2000, 3, 1}},    {-25508, {1900, 3, 1}},
        {-25509, {1900, 2, 28}},  {20819, {2027, 1, 1}},    {20818, {2026, 12, 31}},
        {20512, {2026, 2, 28}},   {20513, {2026, 3, 1}},    {-719162, {1, 1, 1}},
        {2932896, {9999, 12, 31}}, {-719468, {0, 3, 1}},
    };
    for (const auto& c : cases) {
        UtcDate d = eng::civilFromDays(c.days);
        EXPECT_EQ(d, c.date) << c.days << " gave " << d.year << "-" << d.month << "-" << d.day;
        EXPECT_EQ(eng::daysFromCivil(c.date.year, c.date.month, c.date.day), c.days)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

TEST(CivilDate, EveryDayFollowsTheLastFromYearOneTo9999) {
    // One day before 0001-01-01, so the first pass of the loop already has a day to compare with.
    UtcDate prev = eng::civilFromDays(-719163);
    for (int64_t d = -719162; d <= 2932896; ++d) {
        UtcDate cur = eng::civilFromDays(d);
        // A date can advance by one day in three ways: within a month, into the next month, or
        // from December into a new year.
        bool nextDay = cur.year == prev.year && cur.month == prev.month && cur.day == prev.day + 1;
        bool nextMonth = cur.year == prev.year && cur.month == prev.month + 1 && cur.day == 1;
        bool nextYear = cur.year == prev.year + 1 && cur.month == 1 && cur.day == 1 && prev.month == 12;
        // ASSERT stops at the first wrong day; the loop covers about 3.65 million.
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << "day " << d;
        ASSERT_EQ(eng::daysFromCivil(cur.year, cur.month, cur.day), d);
        prev = cur;
    }
}

TEST(WallClock, LocalTicksOfAKnownInstant) {
    struct Case {
        int64_t utcMs, offsetMs, localTicksMs;
    };
    // Expected ticks are utcMs + offsetMs + 62135596800000, the last being 719162 days from
    // 0001-01-01 to 1970-01-01. For the first case: 1798761600000 + 62135596800000 =
    // 63934358400000.
    const Case cases[] = {
        {1798761600000, 0, 63934358400000},                       // 2027-01-01 00:00 UTC
        {1798761600000, 9 * 3600000, 63934358400000 + 32400000},  // same instant at UTC+9
        {0, 0, 62135596800000},                                   // 1970-01-01
        {-62135596800000, 0, 0},                                  // 0001-01-01
        {1798761600123, -5 * 3600000, 63934358400123 - 18000000},
    };
    for (const auto& c : cases) {
        eng::FakeWallClock clock(c.utcMs, c.offsetMs);
        EXPECT_EQ(clock.localTicksMillis(), c.localTicksMs) << c.utcMs << " " << c.offsetMs;
    }
}

TEST(WallClock, UtcAndLocalDatesSplitAtTheirOwnMidnights) {
    struct Case {
        int64_t utcMs, offsetMs;
        UtcDate utc, local;
    };
    const int64_t newYear2027 = 1798761600000;
    // Four hours before the UTC new year, an offset of +5 h is already 01:00 on 1 January. The
    // negative instants need rounding down: -1 ms belongs to 31 December 1969, while division
    // towards zero would give day 0, 1 January 1970.
    const Case cases[] = {
        {newYear2027, 0, {2027, 1, 1}, {2027, 1, 1}},
        {newYear2027 - 1, 0, {2026, 12, 31}, {2026, 12, 31}},
        {newYear2027 - 4 * 3600000, 5 * 3600000, {2026, 12, 31}, {2027, 1, 1}},
        {newYear2027 + 3600000, -2 * 3600000, {2027, 1, 1}, {2026, 12, 31}},
        {-1, 0, {1969, 12, 31}, {1969, 12, 31}},
        {-kDay, 0, {1969, 12, 31}, {1969, 12, 31}},
        {-kDay - 1, 0, {1969, 12, 30}, {1969, 12, 30}},
    };
    for (const auto& c : cases) {
        eng::FakeWallClock clock(c.utcMs, c.offsetMs);
        EXPECT_EQ(clock.utcDate(), c.utc) << c.utcMs << " " << c.offsetMs;
        EXPECT_EQ(clock.localDate(), c.local) << c.utcMs << " " << c.offsetMs;
    }
}

// Month and day are written without padding, the year with at least four digits, so 987 becomes
// 0987.
TEST(WallClock, ShortDateString) {
    EXPECT_EQ((UtcDate{2027, 1, 5}).toShortString(), "1/5/2027");
    EXPECT_EQ((UtcDate{2026, 12, 31}).toShortString(), "12/31/2026");
    EXPECT_EQ((UtcDate{987, 3, 9}).toShortString(), "3/9/0987");
}

// Sets TZ for one scope and puts the old value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ZoneScope() {
        // An empty optional means TZ was not set at all, which differs from set to an empty text,
        // so it is unset again. tzset makes the C library reread the variable.
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(SystemWallClock, OffsetFollowsTheTimeZone) {
    struct Case {
        const char* tz;
        int64_t offsetMs;
    };
    // POSIX zone strings without daylight saving: no time-zone database needed.
    const Case cases[] = {{"UTC0", 0}, {"JST-9", 9 * 3600000}, {"EST5", -5 * 3600000}, {"IST-5:30", 19800000}};
    for (const auto& c : cases) {
        ZoneScope zone(c.tz);
        eng::SystemWallClock clock;
        EXPECT_EQ(clock.utcOffsetMillis(), c.offsetMs) << c.tz;
        EXPECT_EQ(clock.localTicksMillis() - clock.utcMillis(), 62135596800000 + c.offsetMs) << c.tz;
    }
}

TEST(SystemWallClock, ReadsTheSystemTime) {
    eng::SystemWallClock clock;
    int64_t before = static_cast<int64_t>(std::time(nullptr)) * 1000;
    int64_t now = clock.utcMillis();
    // Same clock, so the reading cannot be earlier than the second it was taken in.
    EXPECT_GE(now, before);
    // An hour of slack lets a slow machine pass, while a wrong unit or epoch still fails.
    EXPECT_LT(now, before + 60 * 60000);
}

}  // namespace
