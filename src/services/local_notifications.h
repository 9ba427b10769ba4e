#pragma once
// Local notifications: reminders shown after a delay, also when the game has been closed
// meanwhile. Every caller goes through SchedulewithCallBack; the daily reminder replaces itself
// each time its scene object starts. Both hand a filled record to the notification service.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "services/notification_service.h"

class LocalNotificationService;

// The app's product name (every notification's title) and its version string.
inline constexpr std::string_view kAppProductName = "Six Kitchens";
inline constexpr std::string_view kAppVersion = "1.0.0";

class LocalNotifications {
public:
    struct Pending {
        int id = 0;
        int64_t delaySeconds = 0;
        std::string title, message;
        int64_t dueUtcMs = 0;
    };

    // The last delay, in seconds.
    static int64_t seconds;

    // Schedules a notification `hours` ahead with a new id. `repeatFlag` picks a repeat interval
    // that has no effect, since notifications do not repeat.
    static void SchedulewithCallBack(int hours, std::string_view title, std::string_view message, bool repeatFlag);
    static void cancel(int id);
    // What is scheduled and not yet shown, soonest first.
    static std::vector<Pending> pending();

    // Shows, once, what fell due while the game was closed, then keeps showing notifications
    // as they fall due while it runs. Once per engine; later calls do nothing.
    static void startDelivery();

    static NotificationService& service();
    static void setService(std::unique_ptr<NotificationService> service);
    static LocalNotificationService* local();  // null when another service is set
    static void resetForTests();
};

// The daily reminder: each start cancels the last one and schedules it anew, `Hours` ahead.
class DailyNotification : public eng::Component {
    ENG_COMPONENT(DailyNotification)
public:
    static constexpr int kId = 1234;
    int Hours = 24;
    std::string MessageText;
    void start() override;
    void ScheduleCustom();
    bool wantsUpdate() const override { return false; }
};
