#include "services/local_notifications.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/log.h"
#include "services/service_log.h"

int64_t LocalNotifications::seconds = 0;

namespace {
std::vector<LocalNotifications::Pending>& list() {
    static std::vector<LocalNotifications::Pending> p;
    return p;
}
int& nextId() {
    static int id = 1;
    return id;
}
}  // namespace

void LocalNotifications::SchedulewithCallBack(int hours, std::string_view title, std::string_view message,
                                              bool repeatFlag) {
    (void)repeatFlag;
    seconds = int64_t{hours} * 3600;
    Pending p{nextId()++, seconds, std::string(title), std::string(message)};
    list().push_back(p);
    ServiceLog::record("notifications", "schedule",
                       eng::Json{{"id", p.id}, {"delaySeconds", p.delaySeconds}, {"title", p.title}, {"message", p.message}});
    eng::debugLog("SchedulewithCallBack:" + p.title + ":" + p.message + ":" + std::to_string(hours));
}

void LocalNotifications::cancel(int id) {
    auto& l = list();
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Pending& p) { return p.id == id; }), l.end());
    ServiceLog::record("notifications", "cancel", eng::Json{{"id", id}});
}

const std::vector<LocalNotifications::Pending>& LocalNotifications::pending() { return list(); }

void LocalNotifications::resetForTests() {
    list().clear();
    seconds = 0;
}
