/*
 * Turns schedule and cancel requests into NotificationParams records and hands them to one
 * process-wide notification service, which service() creates on first use. A routine started by
 * startDelivery shows what fell due earlier, then checks about once a second for more. Delivery
 * and pending() work only on the local service, so they do nothing or return an empty list while
 * another service is set. Exceptions from the service are caught and traced, so a failed request
 * does not reach the game code that made it.
 */
#include "services/local_notifications.h"

#include <algorithm>
#include <exception>

#include "platform/json.h"
#include "platform/log.h"
#include "services/local_notification_service.h"
#include "services/service_log.h"
#include "services/service_overlay.h"

int64_t LocalNotifications::seconds = 0;

namespace {

std::unique_ptr<NotificationService>& slot() {
    static std::unique_ptr<NotificationService> s;
    return s;
}

// The UI host the delivery routine was last started on; startDelivery compares it with the current
// host.
eng::Ref<eng::Component>& deliveryHost() {
    static eng::Ref<eng::Component> h;
    return h;
}

// Asks for local() again on every pass, so a service swapped in by setService is picked up without
// restarting the routine.
eng::Routine deliver() {
    // What fell due while the game was closed comes first, once.
    if (auto* l = LocalNotifications::local()) l->deliverDue(true);
    for (;;) {
        co_await eng::waitUnscaled(1.0);
        if (auto* l = LocalNotifications::local()) {
            // Refusals are handled before new notifications go out, because one refused show keeps
            // the rest of the run in-game.
            l->pollDesktop();
            l->deliverDue(false);
        }
    }
}

// The local date and time in the platform's usual text form, "12/27/2026 5:04:09 PM".
std::string localNowText() {
    if (!eng::Engine::exists()) return "";
    const int64_t ms = eng::wallClock().utcMillis() + eng::wallClock().utcOffsetMillis();
    // Rounds down for times before 1970 too, where plain division would round towards zero. For ms
    // = -1 the day is -1 and the rest is 86399 seconds, which reads 11:59:59 PM of the day before.
    const int64_t day = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    const auto d = eng::civilFromDays(day);
    const int64_t secs = (ms - day * 86400000) / 1000;
    const int h = static_cast<int>(secs / 3600), m = static_cast<int>(secs / 60 % 60), s = static_cast<int>(secs % 60);
    // Minutes and seconds get a leading zero; month, day and hour do not.
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    // Hours 0 and 12 both print as 12, the first with AM and the second with PM; hour 17 prints as
    // 5 PM.
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year) + " " +
           std::to_string(h % 12 == 0 ? 12 : h % 12) + ":" + two(m) + ":" + two(s) + (h < 12 ? " AM" : " PM");
}

void trace(std::string_view text) { eng::debugLog(text); }

}  // namespace

NotificationService& LocalNotifications::service() {
    auto& s = slot();
    if (!s) s = std::make_unique<LocalNotificationService>();
    return *s;
}

// Destroys the service held before, so pointers from local() and references from service() must
// not be kept across this call. After a null argument the next service() call builds a
// LocalNotificationService.
void LocalNotifications::setService(std::unique_ptr<NotificationService> service) { slot() = std::move(service); }

LocalNotificationService* LocalNotifications::local() { return dynamic_cast<LocalNotificationService*>(&service()); }

void LocalNotifications::SchedulewithCallBack(int hours, std::string_view title, std::string_view message,
                                              bool repeatFlag) {
    // Widened before multiplying: 600000 hours make 2160000000 seconds, more than a 32-bit int
    // holds.
    seconds = int64_t{hours} * 3600;
    try {
        NotificationParams p;
        p.id = service().newId();
        p.delaySeconds = seconds;
        p.title = std::string(title);
        p.message = std::string(message);
        p.ticker = p.message;
        p.repeatIntervalSeconds = repeatFlag ? 10 : seconds;
        service().send(p);
        // Reached only when send returned without throwing, so a failed schedule leaves no record;
        // the trace at the end is written either way.
        ServiceLog::record("notifications", "schedule",
                           eng::Json{{"id", p.id}, {"delaySeconds", p.delaySeconds}, {"title", p.title}, {"message", p.message}});
    } catch (const std::exception& e) {
        trace("Notification: Exception in Scheduling..." + std::string(e.what()));
    }
    trace("SchedulewithCallBack:" + std::string(title) + ":" + std::string(message) + ":" + std::to_string(hours));
}

void LocalNotifications::cancel(int id) {
    try {
        service().cancel(id);
        ServiceLog::record("notifications", "cancel", eng::Json{{"id", id}});
    } catch (const std::exception& e) {
        trace("Notification: Exception in Canceling..." + std::string(e.what()));
    }
}

std::vector<LocalNotifications::Pending> LocalNotifications::pending() {
    std::vector<Pending> out;
    if (auto* l = local())
        for (auto& s : l->scheduled())
            out.push_back({s.params.id, s.params.delaySeconds, s.params.title, s.params.message, s.dueUtcMs});
    // Equal due times keep the order in which the service lists them.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.dueUtcMs < b.dueUtcMs; });
    return out;
}

void LocalNotifications::startDelivery() {
    if (!eng::Engine::exists()) return;
    auto& host = service_ui::host();
    // One routine per host: a second call for the same host returns here, while a new host gets
    // its own.
    if (deliveryHost().get() == &host) return;
    deliveryHost() = eng::Ref<eng::Component>(&host);
    host.startRoutine(deliver());
}

void LocalNotifications::resetForTests() {
    slot().reset();
    seconds = 0;
}

void DailyNotification::start() {
    // The reminder is taken off and put back at every start: one write of the list for both.
    LocalNotificationService::WriteHold hold(LocalNotifications::local());
    try {
        LocalNotifications::service().cancel(kId);
        trace("Notification: Daily Notification Canceled.");
    } catch (const std::exception& e) {
        trace("Notification: Exception in Scheduling..." + std::string(e.what()));
    }
    // Runs even when the cancel threw, and still inside the write hold, which ends when this
    // method returns.
    ScheduleCustom();
}

// Uses the fixed kId rather than newId(), so sending again replaces the pending reminder instead
// of adding a second one. With Hours at 24 the delay is 86400 seconds.
void DailyNotification::ScheduleCustom() {
    try {
        NotificationParams p;
        p.id = kId;
        p.delaySeconds = int64_t{Hours} * 3600;
        p.title = std::string(kAppProductName);
        p.message = MessageText;
        p.ticker = MessageText;
        p.lightColor = "red";
        p.smallIcon = "star";
        p.importance = NotificationParams::Importance::Max;
        p.callbackData = "notification created at " + localNowText();
        p.repeatIntervalSeconds = p.delaySeconds;
        LocalNotifications::service().send(p);
        ServiceLog::record("notifications", "schedule", eng::Json{{"id", p.id}, {"delaySeconds", p.delaySeconds}, {"title", p.title}, {"message", p.message}});
        trace("Notification: Scheduled Success.");
    } catch (const std::exception& e) {
        trace("Notification: Exception in Creating..." + std::string(e.what()));
    }
}
