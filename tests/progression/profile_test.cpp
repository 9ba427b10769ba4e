// The profile screen: what a collect pays and when a row is complete, the waiting-rewards
// count, and the rows' titles and bars.
#include <gtest/gtest.h>

#include "core/economy_fixture.h"
#include "frontend/localization_manager.h"
#include "progression/achievement_manager.h"
#include "progression/set_profile_values.h"

namespace {

// Rows are built by hand because the screen reaches a row's parts by child position: 1 is the
// title, 2 the icon, 4 the reward text, 6 the bar, 7 the collect button and 8 the complete mark. A
// change to that order in the screen has to be made here too. The scene owns the objects; the
// fixture keeps plain pointers to them.
struct ProfileFixture : econ_test::ServicesFixture {
    ItemsEconomy* eco = nullptr;
    achievementManager* store = nullptr;
    SetProfileValues* screen = nullptr;
    eng::GameObject* root = nullptr;

    void SetUp() override {
        ServicesFixture::SetUp();
        eco = &spawn<ItemsEconomy>("ItemsEconomy");
        store = &spawn<achievementManager>("achievementManager");
        h.step();
        root = &h.scene().createRoot("Profile");
        // The root is inactive while the component is added and wired, so the screen is not
        // switched on before its rows and labels are set. The first open() does that.
        root->setActive(false);
        screen = &root->addComponent<SetProfileValues>();
        auto label = [](eng::GameObject& g) { return &g.addComponent<eng::Text>("", 20); };
        for (int i = 0; i < SetProfileValues::kRows; ++i) {
            auto& row = root->addChild("Row" + std::to_string(i));
            // Nine children give the indexes 0 to 8. Those without a component still have to
            // exist, or the later ones would move up to the wrong position.
            for (int c = 0; c < 9; ++c) row.addChild("Child" + std::to_string(c));
            label(*row.child(1));
            row.child(2)->addComponent<eng::Image>("icon");
            label(*row.child(4));
            auto* bar = row.child(6);
            // Fill goes in before Label, so the bar's child 0 is the image and child 1 the text.
            // The bar checks below rely on that order.
            bar->addChild("Fill").addComponent<eng::Image>("bar_fill").fillMethod = eng::FillMethod::Horizontal;
            label(bar->addChild("Label"));
            row.child(7)->setActive(false);
            row.child(8)->setActive(false);
            screen->achievements[static_cast<size_t>(i)] = &row;
            screen->leftTargetText[static_cast<size_t>(i)] = "Serve";
            screen->rightTargetText[static_cast<size_t>(i)] = i == 10 ? "" : "customers";
        }
        for (auto& g : screen->gems) g = &root->addChild("Gem");
        screen->position2 = &root->addChild("GemCount");
        auto& count = root->addChild("Waiting");
        screen->notificationText = label(count.addChild("Count"));
        screen->gems_earned = label(root->addChild("GemsEarned"));
    }

    Achievement& row(int n) { return store->data.achievements[static_cast<size_t>(n)]; }
    eng::GameObject& child(int n, size_t c) { return *screen->achievements[static_cast<size_t>(n)]->child(c); }
    // Switching off first makes this work as a reopening as well: an already active root would not
    // change state, and the rows would not be read again.
    void open() {
        root->setActive(false);
        root->setActive(true);
    }
    // Taps the row's collect button and lets the flight end.
    void collect(int n) {
        // This calls the handler directly, so it also runs when the row's button is hidden. The
        // tests use that to show that the handler itself refuses a payment that is not due.
        screen->btnCollectReward(n);
        h.run(1.2);
    }
    int gems() { return eco->SET_GET_TOTAL_GEMS_OF_GAME(); }
};

}  // namespace

TEST_F(ProfileFixture, EachStageOfARowPaysOnceAndTheLastCompletesIt) {
    // Serve customers: 500, 1000, 2000, 5000 pay 10, 20, 30 and 50 gems.
    struct Reached {
        int status, stage;
        float bar;
        int pays;
    };
    // The last two steps share stage 3 and differ in status: 1 pays 30, then 2 pays the final 50.
    // A row's end is therefore told by its status and not by its stage.
    const Reached steps[] = {{1, 1, 0.25f, 10}, {1, 2, 0.5f, 20}, {1, 3, 0.75f, 30}, {2, 3, 1.f, 50}};
    for (auto& s : steps) {
        store->advanceRow(3, s.status, s.stage, s.bar);
        open();
        ASSERT_TRUE(child(3, 7).activeSelf()) << "stage " << s.stage;
        EXPECT_EQ(child(3, 4).getComponent<eng::Text>()->text, std::to_string(s.pays));
        // The balance is compared by difference, so the check holds whatever gems the earlier
        // steps have left: 0, then 10, 30 and 60 above the start.
        const int before = gems();
        collect(3);
        EXPECT_EQ(gems() - before, s.pays) << "stage " << s.stage << " status " << s.status;
        // The row is read again after the payment, so the checks after the loop see the finished
        // look: the complete mark in place of the collect button, and the trophy icon.
        open();
    }
    EXPECT_EQ(row(3).collect_achive, 1);
    EXPECT_TRUE(child(3, 8).activeSelf());
    EXPECT_FALSE(child(3, 7).activeSelf());
    EXPECT_EQ(child(3, 2).getComponent<eng::Image>()->sprite, "trophy");
    const int before = gems();
    collect(3);
    EXPECT_EQ(gems(), before) << "nothing left to pay";
}

TEST_F(ProfileFixture, ARowAtItsLastStageIsNotPaidAgainOnEveryOpening) {
    // No-angry boosts used 25 times, three stages already collected: one reward left.
    store->advanceRow(9, 2, 3, 1.f);
    // The counter holds how many stages were collected. A finished row has four rewards, so with 3
    // stored one is left, and it pays 25.
    eng::prefs().setInt("achievementCounter_9", 3);
    open();
    ASSERT_TRUE(child(9, 7).activeSelf());
    const int before = gems();
    collect(9);
    EXPECT_EQ(gems() - before, 25);
    // Collecting after each opening, though the button is hidden, covers both the display and the
    // handler. The balance is still compared with the one before the first collect, so a payment
    // in any of the three rounds would show.
    for (int i = 0; i < 3; ++i) {
        open();
        EXPECT_FALSE(child(9, 7).activeSelf()) << "opening " << i;
        collect(9);
    }
    EXPECT_EQ(gems() - before, 25);
    EXPECT_EQ(SetProfileValues::waitingRewards(9), 0);
}

// With a single stage there is nothing between the first reward and the end: one collect pays 5,
// sets collect_achive and brings the waiting count from 1 to 0.
TEST_F(ProfileFixture, AOneStageRowCompletesOnItsFirstCollect) {
    store->completeRow(0);
    open();
    EXPECT_EQ(SetProfileValues::waitingRewards(0), 1);
    const int before = gems();
    collect(0);
    EXPECT_EQ(gems() - before, 5);
    EXPECT_EQ(row(0).collect_achive, 1);
    EXPECT_EQ(SetProfileValues::waitingRewards(0), 0);
}

TEST_F(ProfileFixture, ASecondTapDuringTheFlightPaysNothing) {
    store->advanceRow(3, 1, 1, 0.25f);
    open();
    const int before = gems();
    screen->btnCollectReward(3);
    // At 0.3 s the first collect is still in flight, so this tap meets a reward that is under way.
    // The third tap comes at 1.8 s, after the flight, and finds nothing waiting. Together the
    // three pay 10, the price of one stage.
    h.run(0.3);
    screen->btnCollectReward(3);
    h.run(1.5);
    screen->btnCollectReward(3);
    h.run(1.5);
    EXPECT_EQ(gems() - before, 10);
}

TEST_F(ProfileFixture, GemsEarnedCountsWhatTheCollectPaid) {
    eco->SET_GET_TOTAL_GEMS_OF_GAME(100);
    // The statistic and the balance start from different numbers, so neither can pass for the
    // other: a reward of 5 takes 7 to 12 and 100 to 105.
    store->data.statistics.gems_earned = 7;
    store->advanceRow(6, 1, 1, 0.25f);
    open();
    collect(6);
    EXPECT_EQ(store->data.statistics.gems_earned, 12);
    EXPECT_EQ(gems(), 105);
    EXPECT_EQ(screen->gems_earned->text, "12");
}

TEST_F(ProfileFixture, TheWaitingCountShowsOnlyWhileARewardWaits) {
    open();
    // The parent of the count text is what gets hidden, so no empty mark stays on the screen when
    // nothing waits.
    EXPECT_FALSE(screen->notificationText->gameObject().parent()->activeSelf());
    store->completeRow(1);
    // One finished row and one row at its first stage hold a reward each, which gives the count of
    // 2.
    store->advanceRow(4, 1, 1, 0.25f);
    open();
    EXPECT_TRUE(screen->notificationText->gameObject().parent()->activeSelf());
    EXPECT_EQ(screen->notificationText->text, "2");
}

TEST_F(ProfileFixture, BarsAndTitlesReadTheirCountersAndAZeroTargetIsSafe) {
    eng::prefs().setInt("noBurnBoostCounter", 4);
    store->advanceRow(7, 1, 1, 0.25f);
    row(8).stage_targets[0].target = 0;
    open();
    auto* bar7 = child(7, 6).child(1)->getComponent<eng::Text>();
    EXPECT_EQ(bar7->text, "4 / 8");
    // The fill comes from the counter and the target, 4 / 8 = 0.5, and not from the 0.25 handed to
    // advanceRow.
    EXPECT_NEAR(child(7, 6).child(0)->getComponent<eng::Image>()->fillAmount, 0.5, 1e-4);
    const std::string serve = LocalizationManager::lookup("Serve"), people = LocalizationManager::lookup("customers");
    EXPECT_EQ(child(7, 1).getComponent<eng::Text>()->text, serve + " 8 " + people);
    EXPECT_EQ(child(8, 6).child(1)->getComponent<eng::Text>()->text, "0 / 0");
    // A target of 0 gives a full bar, so no division by zero reaches the fill amount.
    EXPECT_EQ(child(8, 6).child(0)->getComponent<eng::Image>()->fillAmount, 1.f);
    EXPECT_EQ(child(0, 6).child(1)->getComponent<eng::Text>()->text, "0 / 1");
    EXPECT_EQ(child(0, 1).getComponent<eng::Text>()->text, serve + people) << "a target of 1 shows no number";
}

TEST_F(ProfileFixture, TheTableRowCountsItsTableNumberUpOnACollect) {
    open();
    // The pointer is taken once and used after two more openings, which works because the screen
    // rewrites the text of the same component.
    auto* title = child(10, 1).getComponent<eng::Text>();
    const std::string table = LocalizationManager::lookup("Table No ");
    EXPECT_NE(title->text.find(table + "1"), std::string::npos) << title->text;
    eng::prefs().setInt("table1UpgradeCounts", 28);
    store->advanceRow(10, 1, 1, 0.25f);
    open();
    collect(10);
    // The new table number is read after another opening: the row is filled again then, and the
    // title moves from table 1 to table 2.
    open();
    EXPECT_NE(title->text.find(table + "2"), std::string::npos) << title->text;
}

// The screen as the menu builds it: the main screen's button counts waiting rewards, the
// screen opens from it and a row's collect button pays.
#include "frontend/menu_fixture.h"

namespace {
struct MenuProfile : menu_test::MenuFixture {
    eng::GameObject* find(const std::string& path) { return h.engine->world.find(path); }
    // An object counts as shown when it exists and its parents are active too. A path that is not
    // found gives false instead of a crash.
    bool shown(const std::string& path) {
        auto* g = find(path);
        return g && g->activeInHierarchy();
    }
};
}  // namespace

TEST_F(MenuProfile, TheMainScreenButtonOpensTheScreenAndACollectPays) {
    openMenu();
    achievementManager::instance()->completeRow(0);
    // The menu is opened again after the row is completed, so that the button's waiting mark is
    // checked on a menu opened with the reward already due. The first opening is needed for
    // achievementManager::instance() to be there.
    openMenu();
    EXPECT_TRUE(shown("MainScreen/StatsButton/Waiting"));
    ASSERT_TRUE(h.tap("MainScreen/StatsButton"));
    h.run(0.3);
    const std::string row = "Popups/ProfileOverlay/ProfileDialog/Scroll/Content/Achievement0";
    ASSERT_TRUE(shown(row + "/Collect"));
    const int gems = ItemsEconomy::instance()->SET_GET_TOTAL_GEMS_OF_GAME();
    ASSERT_TRUE(h.tap(row + "/Collect"));
    h.run(1.3);
    EXPECT_EQ(ItemsEconomy::instance()->SET_GET_TOTAL_GEMS_OF_GAME(), gems + 5);
    EXPECT_TRUE(shown(row + "/Complete"));
    // The mark on the main screen goes out with the collect itself, while the profile dialog is
    // still open.
    EXPECT_FALSE(shown("MainScreen/StatsButton/Waiting"));
    ASSERT_TRUE(h.tap("Popups/ProfileOverlay/ProfileDialog/Close"));
    h.run(0.3);
    EXPECT_FALSE(shown("Popups/ProfileOverlay"));
}

TEST_F(MenuProfile, TheComingUpPageOpensAndCloses) {
    openMenu();
    ASSERT_TRUE(h.tap("MainScreen/PlayButton"));
    h.run(0.5);
    ASSERT_TRUE(h.tap("LevelMap/ComingUpButton"));
    h.run(0.3);
    EXPECT_TRUE(shown("Popups/ComingUpOverlay/ComingUpPage"));
    ASSERT_TRUE(h.tap("Popups/ComingUpOverlay/ComingUpPage/Close"));
    h.run(0.3);
    // The overlay is checked and not just the page, since an overlay left active could go on
    // covering the map.
    EXPECT_FALSE(shown("Popups/ComingUpOverlay"));
}
