/*
 * Checks the three rows of the daily tasks page in a running menu. Progress is reported to the
 * task manager, the page is opened or redrawn, and the rows' texts, icons and buttons are read
 * back by their scene paths. Collecting goes through a row, which pays into the economy totals and
 * marks the task's type as collected for that day. Counts reported while the page is open show
 * only after a redraw, so several tests ask for one before they look.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/daily_task_manager.h"
#include "frontend/daily_task_ui.h"
#include "frontend/menu_fixture.h"

using namespace menu_test;

namespace {

constexpr int64_t kDayMs = 86400000;
const std::string kPage = "Popups/DailyTasksDialogOverlay/DailyTasksDialog/";

// Rows are numbered from 1, in the scene names as well as in the calls. Objects are looked up
// afresh on each use, because a test may open the menu a second time and a reference held from
// before could be stale.
struct DailyTaskRowsTest : MenuFixture {
    DailyTaskManager& tasks() { return *DailyTaskManager::instance(); }
    DailyTaskUI& row(int n) { return *obj(kPage + "Task" + std::to_string(n)).getComponent<DailyTaskUI>(); }
    std::string text(int n, const std::string& part) {
        return obj(kPage + "Task" + std::to_string(n) + "/" + part).getComponent<eng::Text>()->text;
    }
    bool shows(int n, const std::string& part) { return active(kPage + "Task" + std::to_string(n) + "/" + part); }
    void openPage() {
        tap("MainScreen/DailyTasksButton");
        h.step(12);
    }
    // Today's set replaced by one authored here.
    void useSet(const TaskPerDay& set) {
        // The table now has a single set, so the stored index has to be 0 to stay inside it.
        tasks()._tasksList = {set};
        eng::prefs().setInt("RandomTaskNoForDailyChallenges", 0);
        // With the old descriptions emptied, a text seen afterwards can only come from the redraw
        // that follows.
        for (int i = 1; i <= 3; ++i) row(i)._descriptionText->text.clear();
        tasks().OpenDailyChallenges();
    }
    // The boost type comes last here so that coin and gem tasks can leave it out; its default is
    // just a filler for them.
    static DailyTask task(TaskModel::TaskType t, int target, RewardModel::RewardType r, int amount,
                          RewardModel::BoostType b = RewardModel::BoostType::NoAngryCustomer) {
        return DailyTask{TaskModel{t, target}, RewardModel{r, b, amount}};
    }
};

}  // namespace

TEST_F(DailyTaskRowsTest, AFreshInstallShowsTheFirstSetWithNoProgress) {
    openMenu();
    openPage();
    EXPECT_TRUE(active(kPage));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Only the "0 / " in front is compared, which leaves each task's own target open.
        EXPECT_EQ(text(i, "Progress").substr(0, 4), "0 / ");
        EXPECT_TRUE(shows(i, "Reward"));
        EXPECT_FALSE(shows(i, "CollectButton"));
        EXPECT_FALSE(shows(i, "Tick"));
    }
    EXPECT_EQ(text(1, "Description"), "Serve 15 customers");
}

TEST_F(DailyTaskRowsTest, ProgressPastTheTargetShowsAFullBarAndTheCollectButton) {
    openMenu();
    // 35 customers against a target of 15: both the text and the bar are capped, where 35 / 15
    // would give a fill of about 2.33.
    tasks().CustomerServed(35);  // as the results screen reports a level
    openPage();
    EXPECT_EQ(text(1, "Progress"), "15 / 15");
    EXPECT_FLOAT_EQ(row(1)._progressBar->fillAmount, 1.f);
    EXPECT_TRUE(shows(1, "CollectButton"));
    EXPECT_FALSE(shows(1, "Reward"));
}

TEST_F(DailyTaskRowsTest, ACollectedRewardIsPaidOnceHoweverOftenItIsTapped) {
    openMenu();
    tasks().CustomerServed(15);
    openPage();
    const int coins = eco().SET_GET_TOTAL_COINS_OF_GAME();
    tap(kPage + "Task1/CollectButton");
    // Direct calls get past the hidden button, so the refusal has to come from CollectReward
    // itself. They are made right after the tap, then once the icon has had 1.5 seconds to land,
    // and again in a reopened menu, where only the stored mark can still stop them.
    row(1).CollectReward(1);
    row(1).CollectReward(1);
    h.run(1.5);
    row(1).CollectReward(1);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), coins + 150);
    EXPECT_EQ(get(std::string("ServeCustomers0CollectedReward")), 1);
    EXPECT_TRUE(shows(1, "Tick"));
    EXPECT_FALSE(shows(1, "CollectButton"));
    EXPECT_EQ(ui().textForCoins[0]->text, std::to_string(coins + 150)) << "the bar shows it once the icon lands";
    // The same after leaving and coming back.
    openMenu();
    openPage();
    EXPECT_TRUE(shows(1, "Tick"));
    row(1).CollectReward(1);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), coins + 150);
}

TEST_F(DailyTaskRowsTest, AnOpenTaskPaysNothing) {
    openMenu();
    openPage();
    const int gems = eco().SET_GET_TOTAL_GEMS_OF_GAME();
    // The button is hidden for an unfinished task, hence the direct call. The collected mark must
    // stay at 0 too, or the reward would be lost once the task is done.
    row(3).CollectReward(3);
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), gems);
    EXPECT_EQ(get(std::string("ServeDishes0CollectedReward")), 0);
}

TEST_F(DailyTaskRowsTest, LeavingTheMenuWhileTheIconFliesKeepsTheReward) {
    openMenu();
    tasks().ServeDishes(20);
    openPage();
    const int gems = eco().SET_GET_TOTAL_GEMS_OF_GAME();
    tap(kPage + "Task3/CollectButton");
    // Two frames leave the icon in flight when the menu is reopened, so the three gems cannot
    // depend on its landing.
    h.step(2);
    openMenu();
    EXPECT_EQ(eco().SET_GET_TOTAL_GEMS_OF_GAME(), gems + 3);
}

TEST_F(DailyTaskRowsTest, ABoostRewardShowsItsAmountAndAddsOneBoost) {
    openMenu();
    openPage();
    // The icon follows the reward type first and the boost type only for boosts: the gem task
    // carries the default boost type and still shows "gem".
    useSet({task(TaskModel::TaskType::TrashDishes, 2, RewardModel::RewardType::Boost, 3,
                 RewardModel::BoostType::NoBurn),
            task(TaskModel::TaskType::EarnCoins, 100, RewardModel::RewardType::Gems, 4),
            task(TaskModel::TaskType::UseBoosts, 1, RewardModel::RewardType::Boost, 1,
                 RewardModel::BoostType::DoubleCoins)});
    EXPECT_EQ(text(1, "Reward/Value"), "3");
    EXPECT_EQ(obj(kPage + "Task1/Reward/Icon").getComponent<eng::Image>()->sprite, "boost_no_burn");
    EXPECT_EQ(obj(kPage + "Task2/Reward/Icon").getComponent<eng::Image>()->sprite, "gem");
    EXPECT_EQ(obj(kPage + "Task3/Reward/Icon").getComponent<eng::Image>()->sprite, "boost_double_coins");
    // Two dishes meet the target of 2, and the redraw brings the row up to date before it is
    // collected.
    tasks().TrashDishes(2);
    tasks().SettingTasksUI();
    const int before = eco().SET_GET_TOTAL_BOOST_NO_BURN();
    row(1).CollectReward(1);
    EXPECT_EQ(eco().SET_GET_TOTAL_BOOST_NO_BURN(), before + 1);
}

TEST_F(DailyTaskRowsTest, TwoTasksOfOneTypeShareProgressAndOneCollection) {
    openMenu();
    openPage();
    useSet({task(TaskModel::TaskType::ServeDishes, 5, RewardModel::RewardType::Coins, 100),
            task(TaskModel::TaskType::ServeDishes, 10, RewardModel::RewardType::Coins, 300),
            task(TaskModel::TaskType::EarnCoins, 100, RewardModel::RewardType::Gems, 4)});
    // Both rows read the same "ServeDishes" count, and 12 passes the targets 5 and 10 together.
    tasks().ServeDishes(12);
    tasks().SettingTasksUI();
    EXPECT_TRUE(shows(1, "CollectButton"));
    EXPECT_TRUE(shows(2, "CollectButton"));
    const int coins = eco().SET_GET_TOTAL_COINS_OF_GAME();
    // Row 1 pays its 100 coins and sets the one collected mark the two rows share. Row 2 is then
    // refused its 300, so the total rises by 100 and not by 400.
    row(1).CollectReward(1);
    EXPECT_TRUE(shows(2, "Tick")) << "redrawn at once";
    row(2).CollectReward(2);
    EXPECT_EQ(eco().SET_GET_TOTAL_COINS_OF_GAME(), coins + 100);
}

TEST_F(DailyTaskRowsTest, ANewDayBringsTheNextSetWithItsOwnDescriptions) {
    openMenu();
    tasks().CustomerServed(15);
    openPage();
    EXPECT_EQ(text(1, "Description"), "Serve 15 customers");
    clock->advanceMillis(kDayMs);
    // Opening the page is enough to notice the new date. The old day's key goes, and the first row
    // moves from 15 customers to 30 dishes with a count of 0.
    tasks().OpenDailyChallenges();
    EXPECT_EQ(tasks()._day, 1);
    EXPECT_EQ(text(1, "Description"), "Serve 30 dishes");
    EXPECT_EQ(text(1, "Progress"), "0 / 30");
    EXPECT_FALSE(eng::prefs().hasKey("ServeCustomers0"));
}

TEST_F(DailyTaskRowsTest, AnEmptyTableHidesTheRows) {
    openMenu();
    openPage();
    tasks()._tasksList.clear();
    tasks().OpenDailyChallenges();
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(active(kPage + "Task" + std::to_string(i)));
    // No task stands behind the row now, so the call has to return without reading one.
    row(1).CollectReward(1);
}
