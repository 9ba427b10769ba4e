/*
 * Reminders wait in a JSON document until their due time, which deliverDue() compares with the
 * clock. Those that are due leave the document and go to the desktop's notification service if it
 * may be tried, or else into the game as a toast. The desktop answers later, so such a reminder
 * sits in waiting_ until pollDesktop() reads the answer and, on a refusal, shows it in the game.
 * pollDesktop() therefore has to be called repeatedly. Several changes can share one file write by
 * keeping a WriteHold alive around them.
 */
#include "services/local_notification_service.h"

#include <algorithm>
#include <chrono>

#include "platform/desktop_notify.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/service_overlay.h"
#include "services/service_text.h"

namespace {

using eng::Json;
constexpr double kMessageSeconds = 6;
constexpr size_t kDeliveriesKept = 32;

// The due time is stored as an absolute UTC time, so a reminder keeps its moment across restarts;
// the delay is kept only as a record of what was asked.
Json toJson(const NotificationParams& p, int64_t due) {
    return Json{{"id", p.id},
                {"due", due},
                {"delaySeconds", p.delaySeconds},
                {"title", p.title},
                {"message", p.message},
                {"ticker", p.ticker},
                {"sound", p.sound},
                {"vibrate", p.vibrate},
                {"vibratePattern", p.vibratePattern},
                {"light", p.light},
                {"lightOnMs", p.lightOnMs},
                {"lightOffMs", p.lightOffMs},
                {"lightColor", p.lightColor},
                {"smallIcon", p.smallIcon},
                {"smallIconColor", p.smallIconColor},
                {"largeIcon", p.largeIcon},
                {"executeMode", p.executeMode},
                {"importance", p.importance == NotificationParams::Importance::Max ? "max" : "default"},
                {"callbackData", p.callbackData},
                {"repeat", p.repeat},
                {"repeatIntervalSeconds", p.repeatIntervalSeconds}};
}

// A stored entry back as a record; entries the player's editing broke are skipped.
bool fromJson(const Json& j, LocalNotificationService::Scheduled& out) {
    if (!j.is_object()) return false;
    auto* id = eng::json::getMember(j, "id");
    auto* due = eng::json::getMember(j, "due");
    // Only the id and due time are essential, since without them an entry can be neither cancelled
    // nor timed. The fields read below fall back to defaults.
    if (!id || !id->is_number_integer() || !due || !due->is_number_integer()) return false;
    auto& p = out.params;
    p.id = eng::json::getInt(j, "id", 0);
    out.dueUtcMs = eng::json::getInt64(j, "due", 0);
    p.delaySeconds = eng::json::getInt64(j, "delaySeconds", 0);
    p.title = eng::json::getString(j, "title");
    p.message = eng::json::getString(j, "message");
    // The ticker defaults to the message, so the message has to be read first.
    p.ticker = eng::json::getString(j, "ticker", p.message);
    p.sound = eng::json::getBool(j, "sound", true);
    p.vibrate = eng::json::getBool(j, "vibrate", true);
    p.light = eng::json::getBool(j, "light", true);
    p.lightOnMs = eng::json::getInt(j, "lightOnMs", 1000);
    p.lightOffMs = eng::json::getInt(j, "lightOffMs", 1000);
    p.lightColor = eng::json::getString(j, "lightColor", "green");
    p.smallIcon = eng::json::getString(j, "smallIcon", "crown");
    p.largeIcon = eng::json::getString(j, "largeIcon", "app_icon");
    p.executeMode = eng::json::getString(j, "executeMode", "inexact");
    p.importance = eng::json::getString(j, "importance") == "max" ? NotificationParams::Importance::Max
                                                                  : NotificationParams::Importance::Default;
    p.callbackData = eng::json::getString(j, "callbackData");
    p.repeat = eng::json::getBool(j, "repeat", false);
    p.repeatIntervalSeconds = eng::json::getInt64(j, "repeatIntervalSeconds", 0);
    return true;
}

}  // namespace

int64_t LocalNotificationService::nowMs() const { return eng::Engine::exists() ? eng::wallClock().utcMillis() : 0; }

// Reads the file only on first use or after the data folder changes. On return "pending" is an
// array and "nextId" an integer of at least 1, though single entries in the array may still be
// malformed, which is why the loops elsewhere test is_object().
Json& LocalNotificationService::doc() {
    const std::string& dir = eng::files::dataDir();
    if (!doc_.is_null() && loadedFrom_ == dir) return doc_;
    loadedFrom_ = dir;
    doc_ = Json();
    const std::string path = eng::files::dataPath(kFileName);
    if (auto text = eng::files::tryReadText(path)) {
        auto parsed = eng::json::parse(*text, kFileName);
        if (parsed && parsed->is_object()) {
            doc_ = std::move(*parsed);
        } else {
            eng::logWarning(std::string("notifications: ") + kFileName + " cannot be read; starting with none scheduled");
            // Moved out of the way so that the next save() does not write over the player's
            // unreadable file.
            eng::files::moveAside(path);
        }
    }
    if (!doc_.is_object()) doc_ = Json::object();
    if (!doc_["pending"].is_array()) doc_["pending"] = Json::array();
    if (!doc_["nextId"].is_number_integer() || doc_["nextId"].get<int64_t>() < 1) doc_["nextId"] = 1;
    return doc_;
}

// While a WriteHold is alive this only notes that a write is owed; the last hold to end performs
// it. With no data folder the document stays in memory.
void LocalNotificationService::save() {
    if (holds_ > 0) {
        writePending_ = true;
        return;
    }
    writePending_ = false;
    if (eng::files::dataDir().empty()) return;
    eng::files::writeAtomic(eng::files::dataPath(kFileName), doc_.dump(1));
}

// A null service makes the hold do nothing. The service must outlive its holds.
LocalNotificationService::WriteHold::WriteHold(LocalNotificationService* s) : service_(s) {
    if (service_) ++service_->holds_;
}

LocalNotificationService::WriteHold::~WriteHold() {
    // Holds nest. With two alive, the inner one lowers the count from 2 to 1 and returns; the
    // outer one reaches 0 and writes once, however many changes were made. The count must drop
    // before save() is called, or save() would only postpone again.
    if (!service_ || --service_->holds_ > 0 || !service_->writePending_) return;
    try {
        service_->save();
    } catch (const std::exception& e) {  // never out of a destructor
        eng::logError(std::string("notifications: cannot save ") + kFileName + ": " + e.what());
    }
}

int LocalNotificationService::newId() {
    auto& d = doc();
    // send() can store a value one past the int range here, so it is read as 64 bits and capped
    // before narrowing.
    int id = static_cast<int>(std::min<int64_t>(d["nextId"].get<int64_t>(), INT32_MAX - 1));
    // Ids the game sets itself (the daily reminder's) are passed over too.
    bool taken = true;
    // The list is not ordered by id, so each step up needs a new scan. With nextId 5 and ids 5 and
    // 6 pending, the result is 7 and nextId becomes 8.
    while (taken) {
        taken = false;
        for (auto& e : d["pending"])
            if (e.is_object() && eng::json::getInt(e, "id", 0) == id) taken = true;
        if (taken) ++id;
    }
    // Saved at once, so an id handed out but never sent is not handed out again after a restart.
    d["nextId"] = id + 1;
    save();
    return id;
}

// Sending an id that is already pending replaces the earlier reminder. A negative delay counts as
// zero, making it due at the next deliverDue(). At time 10000, a delay of 5 seconds gives a due
// time of 15000.
void LocalNotificationService::send(const NotificationParams& params) {
    auto& d = doc();
    auto& list = d["pending"];
    for (auto it = list.begin(); it != list.end();)
        it = (it->is_object() && eng::json::getInt(*it, "id", 0) == params.id) ? list.erase(it) : it + 1;
    const int64_t delay = std::max<int64_t>(0, params.delaySeconds);
    list.push_back(toJson(params, nowMs() + delay * 1000));
    // Keeps newId() ahead of ids chosen by the caller: sending id 12 while nextId is 5 moves it to
    // 13.
    if (params.id >= d["nextId"].get<int64_t>()) d["nextId"] = int64_t{params.id} + 1;
    save();
}

// Touches pending reminders only; one already handed to the desktop is not recalled. The file is
// written only if something was removed.
void LocalNotificationService::cancel(int id) {
    auto& list = doc()["pending"];
    const size_t before = list.size();
    for (auto it = list.begin(); it != list.end();)
        it = (it->is_object() && eng::json::getInt(*it, "id", 0) == id) ? list.erase(it) : it + 1;
    if (list.size() != before) save();
}

// Returns copies in the order they were sent, not by due time. Broken entries are skipped but stay
// in the document.
std::vector<LocalNotificationService::Scheduled> LocalNotificationService::scheduled() {
    std::vector<Scheduled> out;
    for (auto& e : doc()["pending"]) {
        Scheduled s;
        if (fromJson(e, s)) out.push_back(std::move(s));
    }
    return out;
}

// Takes every reminder whose time has come, including one due exactly now, and returns how many
// there were. atStart marks them as having come due while the player was away, which adds a prefix
// to the in-game text.
int LocalNotificationService::deliverDue(bool atStart) {
    auto& d = doc();
    auto& list = d["pending"];
    const int64_t now = nowMs();
    std::vector<Scheduled> due;
    for (auto it = list.begin(); it != list.end();) {
        Scheduled s;
        if (!fromJson(*it, s)) {
            it = list.erase(it);  // an entry nothing can show
            continue;
        }
        if (s.dueUtcMs <= now) {
            due.push_back(std::move(s));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return 0;
    // Off the list first: a crash while showing loses a reminder rather than repeating it.
    save();
    // Pending entries are in sending order, so they are sorted to show the longest overdue first.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.dueUtcMs < b.dueUtcMs; });
    for (auto& s : due)
        show(s.params.title, s.params.message, s.params.importance == NotificationParams::Importance::Max, atStart);
    return static_cast<int>(due.size());
}

void LocalNotificationService::show(const std::string& englishTitle, const std::string& englishMessage, bool urgent,
                                    bool wasAway) {
    // A reminder keeps the game's English words it was scheduled with; it shows in the language
    // the player reads now.
    const std::string title = service_text::tr(englishTitle), message = service_text::tr(englishMessage);
    if (!desktopRefused_ && eng::desktop_notify::mayTry()) {
        // The translated texts are kept with the pending answer so that a refusal can still be
        // shown in the game.
        waiting_.push_back({eng::desktop_notify::show(title, message, urgent), title, message, wasAway});
        return;
    }
    showInGame(title, message, wasAway);
}

// Expects texts that are already translated. The delivery is recorded even when no engine exists
// to show the toast, and only the latest kDeliveriesKept records remain.
void LocalNotificationService::showInGame(const std::string& title, const std::string& message, bool wasAway) {
    if (eng::Engine::exists())
        service_ui::toast((wasAway ? service_text::tr("While you were away - ") : "") + title + ": " + message,
                          kMessageSeconds);
    deliveries_.push_back("in-game");
    if (deliveries_.size() > kDeliveriesKept) deliveries_.erase(deliveries_.begin());
}

void LocalNotificationService::pollDesktop() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        // A wait of zero seconds only asks whether the answer has arrived, so polling never holds
        // up the game.
        if (it->answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        if (it->answer.get()) {
            deliveries_.push_back("desktop");
            if (deliveries_.size() > kDeliveriesKept) deliveries_.erase(deliveries_.begin());
        } else {
            if (!desktopRefused_) eng::logInfo("notifications: no desktop notification service; showing them in the game");
            // One refusal sends later reminders straight to the game. Those already waiting still
            // get their own answers, and the log line is written only for the first refusal.
            desktopRefused_ = true;
            showInGame(it->title, it->message, it->wasAway);
        }
        it = waiting_.erase(it);
    }
}
