/*
 * Sends the player to the shop from three different menu dialogs and checks that closing the shop
 * leaves a screen that can be tapped. One test body runs every case: it prepares the stored state,
 * opens the menu, performs the taps that lead to the shop, closes the shop, and asks the world
 * what lies under a known button. The cases differ only in their three callbacks, which receive
 * the running fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frontend/menu_fixture.h"
#include "progression/boosts.h"

using namespace menu_test;

namespace {

// A menu dialog that sends the player to the shop for lack of gems. Once the shop closes,
// nothing of that dialog may be left catching taps: the button named by `answers` must be
// the topmost thing under its own centre again.
struct HandOverCase {
    const char* name;
    // Runs before openMenu, so it may only write stored values; no scene object can be looked up
    // yet.
    std::function<void(MenuFixture&)> prepare;    // stored state, before the menu opens
    std::function<void(MenuFixture&)> handOver;   // the taps that end in the shop
    // Returns a path rather than an object, and is called after the shop has closed, so the button
    // is looked up in its final state.
    std::function<std::string(MenuFixture&)> answers;
};
// GoogleTest finds this overload by argument lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class ShopHandOver : public MenuFixture, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(ShopHandOver, ClosingTheShopLeavesAWorkingScreen) {
    const HandOverCase& c = GetParam();
    c.prepare(*this);
    openMenu();
    c.handOver(*this);
    h.step(30);
    ASSERT_TRUE(active("Popups/ShopOverlay/ShopDialog"));
    tap("Popups/ShopOverlay/ShopDialog/Close");
    h.step(30);
    EXPECT_FALSE(active("Popups/ShopOverlay"));
    // Looks at every child of Popups whose name ends in "Overlay", so a new dialog is covered too
    // if it keeps that ending.
    for (auto& child : h.engine->world.find("Popups")->children()) {
        if (child->name.ends_with("Overlay")) {
            EXPECT_FALSE(child->activeInHierarchy()) << child->name;
        }
    }
    const std::string path = c.answers(*this);
    auto& button = obj(path);
    // Compares addresses: the hit must be this very button. An overlay left above it would be
    // returned instead, even if nothing of it could be seen.
    EXPECT_EQ(h.engine->world.hitTest(button.position()), &button) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ShopHandOver,
    ::testing::Values(
        HandOverCase{"EnergyBuyWithTooFewGems",
                     [](MenuFixture&) {
                         MenuFixture::set(GC::firstTimeGiveAssets, 1);
                         MenuFixture::set(GC::totalEnergy, 2);
                     },
                     [](MenuFixture& f) {
                         f.tap("TopBar/Energy");
                         f.h.step(30);
                         f.tap("Popups/EnergyOverlay/EnergyDialog/BuyButton");
                     },
                     [](MenuFixture&) { return std::string("MainScreen/PlayButton"); }},
        HandOverCase{"BoostGetGems",
                     [](MenuFixture&) {
                         // With levels 1 to 14 won, level 15 can be tapped on the map.
                         MenuFixture::winLevels(14);
                         MenuFixture::set(GC::doubleCoinsBoostFirstUse, 1);
                         eng::prefs().setInt(GC::totalGems, 34);
                     },
                     [](MenuFixture& f) {
                         f.openMap();
                         f.tap(f.levelPath(15));
                         f.h.step(30);
                         // An ASSERT here leaves only this lambda, not the test. The test body
                         // goes on to its own check that the shop is open.
                         ASSERT_TRUE(f.active("Popups/TargetOverlay"));
                         ASSERT_TRUE(f.h.engine->tap(*f.h.scene().findDeep("DoubleCoinsBoost")));
                         f.h.step(30);
                         auto& boosts = *f.h.scene().findDeep("Boosts")->getComponent<BoostsManager>();
                         // The OK button acts according to okStatus. It must be 2 here for the
                         // click to lead to the shop, so the state is checked before the click.
                         ASSERT_EQ(boosts.okStatus, 2);
                         boosts.clickOnOkButton();
                     },
                     [](MenuFixture& f) { return f.levelPath(15); }},
        HandOverCase{"BonusPlayWithFourGems",
                     [](MenuFixture&) {
                         MenuFixture::set(GC::key(GC::levelNumber, 35), 1);  // the bonus button shows
                         MenuFixture::set(GC::key(GC::levelNumber, 41), 1);
                         MenuFixture::set(GC::gemsForBunusLevelPlay, 1);
                         // Four gems are too few for this bonus level, so its play button leads to
                         // the shop instead of the level.
                         eng::prefs().setInt(GC::totalGems, 4);
                     },
                     [](MenuFixture& f) {
                         f.openMap();
                         f.tap("LevelMap/BonusButton");
                         f.h.step(30);
                         f.tap("Popups/BonusOverlay/BonusDialog/BonusLevel1");
                         f.h.step(30);
                         f.tap("Popups/ObjectiveOverlay/ObjectiveScreen/PlayButton");
                     },
                     [](MenuFixture&) { return std::string("LevelMap/BonusButton"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
