// Local notifications: the stored schedule, ids, the daily reminder, and delivery while the
// game runs and after it was closed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/desktop_notify.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/local_notification_service.h"
#include "services/local_notifications.h"
#include "services/service_overlay.h"
#include "support/harness.h"

namespace {

constexpr int64_t kStart = 1798761600000;  // 2027-01-01 00:00 UTC
constexpr int64_t kHourMs = 3600000;

// Runs the notification service on a wall clock that moves only when a test moves it, while frames
// are stepped separately through the harness. The service is static, so it is reset on both sides
// of each test.
struct NotificationsFixture : ::testing::Test {
    testing_support::Harness h;
    // Points into the clock the engine owns, so it has to be set again whenever the engine is
    // replaced.
    eng::FakeWallClock* clock = nullptr;
    std::vector<std::string> logLines;
    void SetUp() override {
        auto c = std::make_unique<eng::FakeWallClock>(kStart);
        clock = c.get();
        h.engine->setWallClock(std::move(c));
        LocalNotifications::resetForTests();
        // The sink captures this fixture, which is why TearDown removes it before the fixture
        // goes.
        eng::setLogSink([this](eng::LogLevel, std::string_view m) { logLines.emplace_back(m); });
    }
    void TearDown() override {
        eng::setLogSink({});
        LocalNotifications::resetForTests();
    }
    // As the game does at its next start: a fresh service reading the same data folder.
    void restart() {
        // The service is dropped first, then the old engine, and only then is a new engine opened
        // on the same folder. The old clock went with its engine, so a new one is installed at the
        // time the test had reached.
        LocalNotifications::resetForTests();
        h.engine.reset();
        eng::EngineOptions o;
        o.headless = true;
        // Preferences are kept in memory, so what survives the restart has to come from the data
        // folder.
        o.memoryPrefs = true;
        o.dataDir = folder;
        o.seed = 1;
        h.engine = std::make_unique<eng::Engine>(o);
        auto c = std::make_unique<eng::FakeWallClock>(now);
        clock = c.get();
        h.engine->setWallClock(std::move(c));
    }
    // Members are initialised in declaration order, so the harness and its engine already exist
    // when the folder is asked for.
    std::string folder = eng::files::dataDir();
    // Kept beside the clock so that restart can carry the time over to the next engine.
    int64_t now = kStart;
    void advance(int64_t ms) {
        now += ms;
        clock->set(now);
    }
    std::vector<std::string> messages() { return service_ui::toasts(); }
    // A scene object with the daily reminder, started.
    DailyNotification& startReminder(const std::string& name) {
        auto& r = h.scene().createRoot(name).addComponent<DailyNotification>();
        r.Hours = 24;
        r.MessageText = "Come back";
        // Hours and MessageText are set before these frames, in which the component starts and
        // schedules itself.
        h.step(2);
        return r;
    }
};

}  // namespace

TEST_F(NotificationsFixture, EachScheduleGetsItsOwnIdAndIsDueItsHoursAhead) {
    LocalNotifications::SchedulewithCallBack(24, "Six Kitchens", "Spin ready", false);
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "Energy full", false);
    // The static field holds the delay of the latest call: 1 hour is 3600 seconds, no longer the
    // 86400 of the first.
    EXPECT_EQ(LocalNotifications::seconds, 3600);
    auto p = LocalNotifications::pending();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].message, "Energy full");  // soonest first
    EXPECT_EQ(p[1].delaySeconds, 86400);
    EXPECT_EQ(p[1].dueUtcMs, kStart + 86400000);
    EXPECT_NE(p[0].id, p[1].id);

    // The record carries the notification's looks, as a phone's service would take them.
    auto s = LocalNotifications::local()->scheduled();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].params.ticker, s[0].params.message);
    EXPECT_EQ(s[0].params.smallIcon, "crown");
    EXPECT_EQ(s[0].params.lightColor, "green");
    EXPECT_EQ(s[0].params.importance, NotificationParams::Importance::Default);
}

TEST_F(NotificationsFixture, CancelledIdsAreNeverHandedOutAgainEvenAfterARestart) {
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "a", false);
    const int first = LocalNotifications::pending()[0].id;
    LocalNotifications::cancel(first);
    EXPECT_TRUE(LocalNotifications::pending().empty());
    // The list is empty at this point, so a larger id shows that the service remembers the last
    // one given out and does not work it out from what is pending.
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "b", false);
    const int second = LocalNotifications::pending()[0].id;
    EXPECT_GT(second, first);
    restart();
    ASSERT_EQ(LocalNotifications::pending().size(), 1u) << "the schedule outlasts the game";
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "c", false);
    for (auto& p : LocalNotifications::pending())
        if (p.message == "c") EXPECT_GT(p.id, second);
}

TEST_F(NotificationsFixture, TheDailyReminderReplacesItself) {
    startReminder("Reminder");
    advance(2 * kHourMs);
    startReminder("Reminder2");
    auto p = LocalNotifications::pending();
    // Two separate reminder objects leave one entry, as both schedule under kId. The later one
    // wins: it is due 24 hours after the second start, 26 hours after kStart.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, DailyNotification::kId);
    EXPECT_EQ(p[0].dueUtcMs, now + 24 * kHourMs);
    auto s = LocalNotifications::local()->scheduled();
    EXPECT_EQ(s[0].params.importance, NotificationParams::Importance::Max);
    EXPECT_EQ(s[0].params.smallIcon, "star");
    // Two in the morning is the fixture's midnight start plus the two hours advanced above.
    EXPECT_EQ(s[0].params.callbackData, "notification created at 1/1/2027 2:00:00 AM");
    // An id the game chose itself is passed over by the allocator.
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "x", false);
    // Fails only for an entry that has both the message x and the reminder's id.
    for (auto& q : LocalNotifications::pending()) EXPECT_TRUE(q.message != "x" || q.id != DailyNotification::kId);
}

// Taking the daily reminder off and putting it back writes the list once, when both are done:
// until then the file still holds the reminder as it was, and after, the new one.
TEST_F(NotificationsFixture, AHeldCancelAndScheduleAreWrittenTogetherAtTheEnd) {
    startReminder("Reminder");
    // Reads the due time from the file and not from the service. A missing file, unreadable text
    // or an empty list gives -1, which no real due time here equals.
    auto storedDue = [] {
        auto text = eng::files::tryReadText(eng::files::dataPath(LocalNotificationService::kFileName));
        auto doc = text ? eng::json::parse(*text, "notifications") : std::nullopt;
        if (!doc || !(*doc)["pending"].is_array() || (*doc)["pending"].empty()) return int64_t{-1};
        return eng::json::getInt64((*doc)["pending"][0], "due", 0);
    };
    const int64_t first = storedDue();
    EXPECT_EQ(first, now + 24 * kHourMs);
    // Moves the new due time to 27 hours after kStart while the stored one stays at 24, so the
    // value in the file tells which version was written.
    advance(3 * kHourMs);
    auto* s = LocalNotifications::local();
    ASSERT_NE(s, nullptr);
    {
        // The hold lasts until the closing brace below, and its end is what lets the list be
        // written.
        LocalNotificationService::WriteHold hold(s);
        s->cancel(DailyNotification::kId);
        EXPECT_EQ(storedDue(), first) << "not written while held";
        NotificationParams p;
        p.id = DailyNotification::kId;
        p.delaySeconds = 24 * 3600;
        p.message = "Come back";
        s->send(p);
        EXPECT_EQ(storedDue(), first);
    }
    EXPECT_EQ(storedDue(), now + 24 * kHourMs);
    // Confirms through a fresh service that the file holds the new reminder once.
    restart();
    auto p = LocalNotifications::pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].dueUtcMs, now + 24 * kHourMs);
}

TEST_F(NotificationsFixture, ADueNotificationShowsInTheGameWhileItRunsOnce) {
    LocalNotifications::startDelivery();
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "Energy full", false);
    // Two seconds of frames pass while the wall clock stands still, so nothing falls due.
    h.run(2);
    EXPECT_TRUE(messages().empty());
    advance(kHourMs);
    // The clock is now at the due time, but the service needs some frames to notice it and show
    // the message.
    h.run(1.5);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Six Kitchens: Energy full");
    EXPECT_TRUE(LocalNotifications::pending().empty());
    EXPECT_EQ(LocalNotifications::local()->deliveries(), std::vector<std::string>{"in-game"});
    // Long enough for the message to disappear, and a delivery count still at 1 shows that it was
    // not sent a second time.
    h.run(8);
    EXPECT_TRUE(messages().empty());  // the message goes by itself
    EXPECT_EQ(LocalNotifications::local()->deliveries().size(), 1u);
}

TEST_F(NotificationsFixture, WhatFellDueWhileClosedShowsAtTheNextStartOnlyOnce) {
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "Energy full", false);
    LocalNotifications::SchedulewithCallBack(48, "Six Kitchens", "Later", false);
    // Three hours pass before the restart: the one-hour notice has fallen due, the 48-hour one has
    // not.
    advance(3 * kHourMs);
    restart();
    LocalNotifications::startDelivery();
    LocalNotifications::startDelivery();  // a second call starts nothing more
    h.step(1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "While you were away - Six Kitchens: Energy full");
    // A second start must not repeat the message, so its removal has to have reached the stored
    // schedule.
    restart();
    LocalNotifications::startDelivery();
    h.step(2);
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(LocalNotifications::pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::pending()[0].message, "Later");
}

TEST_F(NotificationsFixture, ABrokenScheduleIsSetAsideAndTheGameGoesOn) {
    // An array that is never closed, written before the first call that reads the schedule.
    ASSERT_TRUE(eng::files::writeAtomic(eng::files::dataPath(LocalNotificationService::kFileName), "[1, 2"));
    EXPECT_TRUE(LocalNotifications::pending().empty());
    bool warned = false;
    for (auto& l : logLines) warned = warned || l.find("cannot be read") != std::string::npos;
    EXPECT_TRUE(warned);
    LocalNotifications::SchedulewithCallBack(1, "Six Kitchens", "a", false);
    EXPECT_EQ(LocalNotifications::pending().size(), 1u);
}

TEST(DesktopNotify, WithNoDaemonAShowFailsQuicklyInsteadOfHanging) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sk-no-bus", 1);
    auto answer = eng::desktop_notify::show("Six Kitchens", "test", false);
    // The future must be ready within 20 seconds, whatever its answer; get() would otherwise wait
    // without limit.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(answer.get());
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    if (old)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}
