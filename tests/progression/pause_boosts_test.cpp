// The boosts on a level's pause screen: armed there, they work once play goes on; bought there,
// the pause screen comes back; one already working can't be taken back for free.
#include <gtest/gtest.h>

#include "core/level_driver.h"
#include "progression/boosts.h"
#include "progression/power_up.h"
#include "progression/tutorial.h"

using namespace level_test;

namespace {

constexpr const char* kPause = "Dialogs/PauseOverlay/PauseDialogue";
const std::string kNoBurn = std::string(kPause) + "/Boosts/NoBurnBoost";

// Starts level 12 with the no-burn boost unlocked and its free first use spent, so a test controls
// just its stock and the gems.
struct PauseRig {
    LevelDriver d;
    // Unlock, first use and stock are stored before start so that the level begins with them; gems
    // are added once it runs.
    explicit PauseRig(int stock, int gems = 0) {
        d.h.step();
        eng::prefs().setInt("LevelNumber10", 1);
        eng::prefs().setInt("noBurnStoveBoostFirstUse", 1);
        eng::prefs().setInt("TotalNumberOFNoBurnBoosts", stock);
        Job j;
        j.coins = 100;
        j.customerTime = 600;
        j.customers.assign(3, {"A1"});
        d.start(j, 12);
        d.eco().SET_GET_TOTAL_GEMS_OF_GAME(gems);
        d.step(2);
    }
    // The steps give the pause screen time to open before anything on it is tapped. A failed
    // ASSERT leaves only this helper, not the calling test.
    void pause() {
        ASSERT_TRUE(d.tap("GamePlayUI/PauseButton"));
        d.step(20);
    }
    void resume() {
        ASSERT_TRUE(d.tap(std::string(kPause) + "/Continue"));
        d.step(20);
    }
    // Checks the whole parent chain, because a dialog can be active itself while its overlay is
    // hidden. A path that isn't found counts as not shown.
    bool shown(const std::string& path) {
        auto* g = d.h.engine->world.find(path);
        return g && g->activeInHierarchy();
    }
    int stock() { return d.pref("TotalNumberOFNoBurnBoosts"); }
};

}  // namespace

TEST(PauseBoosts, ArmedOnThePauseScreenItWorksWhenPlayGoesOn) {
    PauseRig rig(2);
    rig.pause();
    ASSERT_TRUE(rig.d.tap(kNoBurn));
    EXPECT_EQ(rig.d.pref("isAutoOnOfStove"), 1);
    // Stock is paid on arming, 2 to 1, though the effect waits until play goes on.
    EXPECT_EQ(rig.stock(), 1);
    EXPECT_FALSE(rig.d.gm().powerUps->isBurntSave) << "not before play goes on";
    rig.resume();
    EXPECT_TRUE(rig.d.gm().powerUps->isBurntSave);
    EXPECT_EQ(rig.d.pref("noBurnBoostCounter"), 1);

    // Paused again: the working boost shows armed and can't be handed back.
    rig.pause();
    // A refund would bring the stock back to 2 and clear the flag, giving away a boost that has
    // already worked.
    ASSERT_TRUE(rig.d.tap(kNoBurn));
    EXPECT_EQ(rig.stock(), 1);
    EXPECT_EQ(rig.d.pref("isAutoOnOfStove"), 1);
}

TEST(PauseBoosts, ArmedAndTakenBackBeforePlayGoesOnCostsNothing) {
    PauseRig rig(2);
    rig.pause();
    ASSERT_TRUE(rig.d.tap(kNoBurn));
    // The second tap undoes the first: stock goes 2, 1, 2, and resuming finds nothing armed.
    ASSERT_TRUE(rig.d.tap(kNoBurn));
    EXPECT_EQ(rig.stock(), 2);
    EXPECT_EQ(rig.d.pref("isAutoOnOfStove"), 0);
    rig.resume();
    EXPECT_FALSE(rig.d.gm().powerUps->isBurntSave);
}

TEST(PauseBoosts, BuyingOneReturnsToThePauseScreen) {
    struct Case {
        const char* name;
        int gems;
        bool bought;
    };
    for (const Case& c : {Case{"Enough", 100, true}, Case{"TooFew", 1, false}}) {
        // With no stock a tap can't arm the boost, so it has to open the purchase dialog.
        PauseRig rig(0, c.gems);
        rig.pause();
        ASSERT_TRUE(rig.d.tap(kNoBurn)) << c.name;
        rig.d.step(20);
        EXPECT_TRUE(rig.shown("Dialogs/BoostOverlay/BoostDialog")) << c.name;
        EXPECT_FALSE(rig.shown(kPause)) << c.name << ": the pause screen makes way";
        // The dialog offers a different button for each case, so the one to tap depends on whether
        // the gems suffice.
        const std::string ok = c.bought ? "Dialogs/BoostOverlay/BoostDialog/BuyButton"
                                        : "Dialogs/BoostOverlay/BoostDialog/GetGemsButton";
        ASSERT_TRUE(rig.d.tap(ok)) << c.name;
        // Longer than the other waits, as one dialog closes and another takes its place.
        rig.d.step(30);
        EXPECT_FALSE(rig.shown("Dialogs/BoostOverlay")) << c.name;
        if (c.bought) {
            EXPECT_TRUE(rig.shown(kPause)) << c.name;
            EXPECT_EQ(rig.d.pref("isAutoOnOfStove"), 1) << c.name;
            // Only a drop is required, so the test doesn't depend on the boost's exact price.
            EXPECT_LT(rig.d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), c.gems) << c.name;
            // The gem count on the level screen must follow the purchase and not keep the old
            // total.
            EXPECT_EQ(rig.d.gm().textForGems->text, std::to_string(rig.d.eco().SET_GET_TOTAL_GEMS_OF_GAME()))
                << c.name;
        } else {
            // Too few gems lead to the shop instead of back to the pause screen, and nothing is
            // armed.
            EXPECT_TRUE(rig.shown("Dialogs/ShopOverlay/ShopDialogue")) << c.name;
            EXPECT_EQ(rig.d.pref("isAutoOnOfStove"), 0) << c.name;
        }
    }
}

TEST(PauseBoosts, AFirstUnlockedBoostIsPointedAtOverThePauseScreen) {
    LevelDriver d;
    d.h.step();
    // Unlocks the boost but leaves its first use unset, which is what calls for the pointing hand.
    eng::prefs().setInt("LevelNumber10", 1);
    Job j;
    j.coins = 100;
    j.customerTime = 600;
    j.customers.assign(3, {"A1"});
    d.start(j, 12);
    ASSERT_TRUE(d.tap("GamePlayUI/PauseButton"));
    d.step(20);
    auto* t = Tutorial::instance();
    ASSERT_NE(t, nullptr);
    auto* button = d.h.engine->world.find(kNoBurn);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(t->handTarget(), button);
    // Pointing at the boost is enough to mark the first use; it needn't be tapped.
    EXPECT_EQ(d.pref("noBurnStoveBoostFirstUse"), 1);
    // Drawn after the dialogs, so it is seen over the pause screen.
    auto& roots = d.h.scene().roots();
    // Both start at 0, so the check below also fails if the hand is not among the roots.
    size_t hand = 0, dialogs = 0;
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i]->name == "TutorialHand") hand = i;
        if (roots[i]->name == "Dialogs") dialogs = i;
    }
    EXPECT_GT(hand, dialogs);
}
