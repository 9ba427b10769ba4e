// The level HUD: clock or customers-left count, target bar, pause, continue, leave and the
// back key.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "core/targeted_script.h"
#include "core/timer_or_customer.h"
#include "core/ui_manager.h"

using namespace level_test;

namespace {

const char* kPause = "GamePlayUI/PauseButton";
const char* kContinue = "Dialogs/PauseOverlay/PauseDialogue/Continue";
const char* kExit = "Dialogs/PauseOverlay/PauseDialogue/Exit";
const char* kLeave = "Dialogs/PauseOverlay/EnergyDialogue/Yes";
const char* kStay = "Dialogs/PauseOverlay/EnergyDialogue/No";

// Outside a bonus level the label counts seconds when the time is above 0 and guests left when it
// is 0, so timed(0, 2) starts at "2". Tests that keep the 1000 coin target serve nobody, so the
// target stays unmet.
Job timed(int seconds, int guests = 3) {
    Job j;
    j.time = seconds;
    j.coins = 1000;
    j.customerTime = 600;
    j.customers.assign(guests, {"A1"});
    return j;
}

std::string clockText(LevelDriver& d) { return d.gm().uiManager->timerOrCustomer->textOfTask->text; }

}  // namespace

TEST(LevelHud, ClockCountsDownAndRunsOut) {
    LevelDriver d;
    d.start(timed(90));
    EXPECT_EQ(clockText(d), "90");
    d.runTo(1);
    EXPECT_EQ(clockText(d), "89");
    // A tenth of a second before the end the flag must still be clear; it is set once the full 90
    // seconds are over.
    d.runTo(89.9);
    EXPECT_FALSE(d.gm().isTimeOut);
    d.runTo(90);
    EXPECT_EQ(clockText(d), "0");
    EXPECT_TRUE(d.gm().isTimeOut);
}

TEST(LevelHud, CustomerCountFallsAtEachSendThatSendsSomeone) {
    LevelDriver d;
    Job j = timed(0, 2);
    d.start(j);
    EXPECT_EQ(clockText(d), "2");
    // Sends fall 3, 8 and 15 seconds into the level, so each stop in this test lies 0.1 s after
    // one.
    d.runTo(3.1);
    EXPECT_EQ(clockText(d), "1");
    d.runTo(8.1);
    EXPECT_EQ(clockText(d), "0");
    d.runTo(15.1);  // the count is used up: this send step sends nobody
    EXPECT_EQ(clockText(d), "0");
}

TEST(LevelHud, TargetBarAndSideRuleIcon) {
    LevelDriver d;
    Job j = timed(0, 2);
    // Clearing the coin target leaves the four thumbs up as the goal, which shows as task 2 and as
    // "/4" on the bar.
    j.coins = 0;
    j.thumbsUp = 4;
    j.sideTarget = 3;
    d.start(j);
    auto& bar = *d.gm().uiManager->targetedScript;
    EXPECT_EQ(d.gm().currentTask, 2);
    EXPECT_EQ(bar.targetTotalText->text, "/4");
    EXPECT_EQ(bar.targetCurrentText->text, "0");
    EXPECT_TRUE(bar.sideTargetImage->gameObject().activeSelf());
    EXPECT_EQ(bar.sideTargetImage->sprite, "rule_no_angry");
    EXPECT_EQ(d.pref("RunTutorialForSideTarget_3"), 1);  // the side rule's one-time hint
    ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
    d.serve("A1");
    ASSERT_TRUE(d.runUntil([&] { return d.gm().thumbsUp == 1; }, 5));
    EXPECT_EQ(bar.targetCurrentText->text, "1");
}

TEST(LevelHud, NoSideRuleHidesItsIcon) {
    LevelDriver d;
    d.start(timed(60));
    EXPECT_FALSE(d.gm().uiManager->targetedScript->sideTargetImage->gameObject().activeSelf());
}

TEST(LevelHud, PauseStopsTheClockContinueRestartsIt) {
    LevelDriver d;
    d.start(timed(90));
    // Stopping midway between two ticks leaves room on both sides, so that the one second run at
    // the end crosses exactly one tick.
    d.runTo(5.5);
    ASSERT_TRUE(d.tap(kPause));
    d.step(20);
    EXPECT_EQ(eng::timeScale(), 0.f);
    EXPECT_FALSE(d.gm().gamePlayUI->activeSelf());
    EXPECT_TRUE(d.panelShown("PauseDialogue"));
    std::string paused = clockText(d);
    // Frames go on at time scale 0, so a clock fed by real time would show a smaller number here.
    d.step(600);  // ten seconds of real time
    EXPECT_EQ(clockText(d), paused);
    ASSERT_TRUE(d.tap(kContinue));
    d.step(12);  // the dialog closes
    EXPECT_EQ(eng::timeScale(), 1.f);
    EXPECT_FALSE(d.panelShown("PauseDialogue"));
    EXPECT_TRUE(d.gm().gamePlayUI->activeSelf());
    EXPECT_EQ(clockText(d), paused);
    d.run(1);
    EXPECT_EQ(clockText(d), std::to_string(std::stoi(paused) - 1));
}

TEST(LevelHud, LeavingCostsOneEnergyAndClearsArmedBoosts) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("isAutoOnOfStove", 1);
    d.start(timed(90));
    ASSERT_TRUE(d.tap(kPause));
    d.step(20);
    ASSERT_TRUE(d.tap(kExit));
    d.step(20);
    EXPECT_TRUE(d.panelShown("EnergyDialogue"));
    ASSERT_TRUE(d.tap(kLeave));
    // The result is ignored, since a second tap may find nothing to press. The balance starts at
    // 0, so a single charge reads -1 and a double one would read -2.
    d.tap(kLeave);
    d.step();
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
    EXPECT_EQ(d.pref("isAutoOnOfStove"), 0);
    EXPECT_TRUE(d.gm().uiManager->loading->activeSelf());
}

TEST(LevelHud, LeavingABonusLevelFromPauseIsFree) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("BonusLevel", 1);
    eng::prefs().setInt("GemsForBunusLevelPlay", 1);
    // Replaying a bonus level costs 5 gems, so this balance just covers the entry.
    eng::prefs().setInt("TotalGemsOfTheGame", 5);
    d.start(timed(90));
    EXPECT_EQ(clockText(d), "--");
    ASSERT_TRUE(d.tap(kPause));
    d.step(20);
    ASSERT_TRUE(d.tap(kExit));
    d.step(20);
    EXPECT_FALSE(d.panelShown("EnergyDialogue"));
    EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), 0);
    EXPECT_TRUE(d.gm().uiManager->loading->activeSelf());
}

TEST(LevelHud, BackKeyOpensTheLeaveDialogUntilTheVerdict) {
    LevelDriver d;
    d.start(timed(20));
    d.h.engine->input.pressBack();
    d.step(20);
    EXPECT_TRUE(d.panelShown("EnergyDialogue"));
    EXPECT_EQ(eng::timeScale(), 0.f);
    ASSERT_TRUE(d.tap(kStay));
    d.step(20);
    EXPECT_FALSE(d.panelShown("EnergyDialogue"));
    EXPECT_EQ(eng::timeScale(), 1.f);
    // Nobody is served, so the 20 seconds run out and the verdict follows; from then on the back
    // key must not open the dialog.
    ASSERT_TRUE(d.runUntil([&] { return d.gm().isGameCompleted; }));
    d.h.engine->input.pressBack();
    d.step(20);
    EXPECT_FALSE(d.panelShown("EnergyDialogue"));
}

TEST(LevelHud, BoughtTimeShowsZeroUntilTheNextTick) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("TotalGemsOfTheGame", 100);
    d.start(timed(10));
    ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }));
    ASSERT_TRUE(d.tap("Dialogs/WarningOverlay/WarningDialogue/Buy"));
    d.step(12);
    // Buying adds 40 seconds, but the label is not rewritten before the next tick: it still reads
    // 0 after 12 frames, and the first tick then shows 39.
    EXPECT_EQ(clockText(d), "0");
    d.run(1);
    EXPECT_EQ(clockText(d), "39");
}
