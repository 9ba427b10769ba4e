#pragma once
// Local notifications: reminders the device shows after a delay, also while the game is
// closed. This build has no notification service; each scheduled or cancelled notification is
// written to the ServiceLog (service "notifications") and kept in a pending list for tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The app's product name (every notification's title) and its version string.
inline constexpr std::string_view kAppProductName = "Six Kitchens";
inline constexpr std::string_view kAppVersion = "1.0.0";

class LocalNotifications {
public:
    struct Pending {
        int id = 0;
        int64_t delaySeconds = 0;
        std::string title, message;
    };

    // The last delay, in seconds.
    static int64_t seconds;

    // Schedules a notification `hours` ahead with a new id. `repeatFlag` picks a repeat interval
    // that has no effect, since notifications do not repeat.
    static void SchedulewithCallBack(int hours, std::string_view title, std::string_view message, bool repeatFlag);
    static void cancel(int id);

    static const std::vector<Pending>& pending();
    static void resetForTests();
};
