/*
 * Stores level progress, keys, energy or boost counters, opens the menu and its level map, and
 * checks what the map draws, loads and writes back. Drawing is not passive: a draw adds newly won
 * keys to the stored total, picks the current level, moves achievement rows and may open the
 * target screen. So the tests store their data before openMap, or call playAnimationsOfLevel to
 * draw again after a change. Taps on level and restaurant buttons then go through checks of
 * energy, remaining jobs and keys, ending in a loaded job, a message or a switch of map.
 */
#include <gtest/gtest.h>

#include "frontend/localization_manager.h"
#include "frontend/menu_fixture.h"
#include "progression/achievement_manager.h"
#include "services/ads_utility.h"
#include "services/service_log.h"

using namespace menu_test;
using State = Level::State;

namespace {

// One stored state and the map expected from it. The progress step is a plain function pointer, so
// its lambda can't capture and reaches the store through the fixture's static helpers.
struct MapCase {
    const char* name;
    void (*progress)();
    int keys;  // stored keys before the draw (-1: none stored)
    struct Expect {
        int level;
        State state;
        // The number of the next job, one more than the jobs won: after all three it reads 4.
        int jobCounter;
        int stars;
    };
    std::vector<Expect> expect;
    int keysAfter;
};
// Lets a failing case print its name instead of its raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

// Counts the star images that are switched on. A missing or hidden star parent counts as no stars,
// whatever its children hold.
int starsShown(Level& l) {
    int n = 0;
    if (!l.starParent || !l.starParent->activeSelf()) return 0;
    for (size_t i = 0; i < 3; ++i)
        if (l.starParent->child(i)->getComponent<eng::Image>()->enabled()) ++n;
    return n;
}

class MapStates : public MenuFixture, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapStates, DrawsEachButtonFromStoredProgress) {
    const MapCase& c = GetParam();
    // Progress and keys have to be in place before the map opens, since that first draw is what is
    // being checked.
    c.progress();
    if (c.keys >= 0) set(GC::keyValue, c.keys);
    openMenu();
    openMap();
    for (auto& e : c.expect) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        EXPECT_EQ(level(e.level).state(), e.state);
        EXPECT_EQ(level(e.level).subLevelNumbers, e.jobCounter);
        EXPECT_EQ(starsShown(level(e.level)), e.stars);
    }
    EXPECT_EQ(get(GC::keyValue), c.keysAfter);
}

// Stars equal the jobs won on a level, but its key counts once, so one, two or three jobs all
// leave 1 key. Winning a single job already completes level 1 and makes level 2 current. Level 11
// is a gate needing 10 keys: with 9 it is reached but ShortOfKeys, and ten won levels open it.
INSTANTIATE_TEST_SUITE_P(
    LevelMap, MapStates,
    ::testing::Values(
        MapCase{"FreshInstall", [] {}, -1,
                {{1, State::Current, 1, 0}, {2, State::Locked, 1, 0}, {11, State::Locked, 1, 0}}, 0},
        MapCase{"OneJobWon", [] { MenuFixture::winLevel(1, 1); }, -1,
                {{1, State::Completed, 2, 1}, {2, State::Current, 1, 0}}, 1},
        MapCase{"TwoJobsWon", [] { MenuFixture::winLevel(1, 2); }, -1, {{1, State::Completed, 3, 2}}, 1},
        MapCase{"AllJobsWon", [] { MenuFixture::winLevel(1, 3); }, -1, {{1, State::Completed, 4, 3}}, 1},
        MapCase{"KeyAlreadyCounted",
                [] {
                    // The key is already marked as added and the total is 1, so the draw must
                    // leave it at 1 and not make it 2.
                    MenuFixture::winLevel(1);
                    MenuFixture::set(GC::key(GC::keyGot, "isAdded of", 1), 1);
                },
                1, {{1, State::Completed, 2, 1}}, 1},
        MapCase{"ReachedButShortOfKeys", [] { MenuFixture::set(GC::key(GC::levelNumber, 11), 1); }, 9,
                {{11, State::ShortOfKeys, 1, 0}}, 9},
        MapCase{"KeysOpenTheGate", [] { MenuFixture::winLevels(10); }, -1,
                {{10, State::Completed, 2, 1}, {11, State::Current, 1, 0}}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

using LevelMapTest = MenuFixture;

TEST_F(LevelMapTest, CountsAWonKeyOnceOverTwoDraws) {
    winLevel(1);
    winLevel(2);
    openMenu();
    openMap();
    EXPECT_EQ(get(GC::keyValue), 2);
    // Opening the map has already added both keys; two more draws must find them marked and add
    // nothing.
    map().playAnimationsOfLevel();
    map().playAnimationsOfLevel();
    EXPECT_EQ(get(GC::keyValue), 2);
    EXPECT_EQ(map().newEateryText[0]->text, "2");
}

TEST_F(LevelMapTest, KeyStatusShowsHeldKeysOverTheGateCappedAtTheGate) {
    winLevels(3);
    openMenu();
    openMap();
    EXPECT_EQ(level(11).keyStatus->text, "3/10");
    set(GC::keyValue, 25);
    map().playAnimationsOfLevel();
    // The shown number is the smaller of keys held and keys needed, so 25 held still reads 10.
    EXPECT_EQ(level(11).keyStatus->text, "10/10");
}

TEST_F(LevelMapTest, PickingTheCurrentLevelLoadsItsNextJob) {
    winLevel(1);
    winLevel(2, 2);
    openMenu();
    openMap();
    // The index counts from zero, so 2 is the button of level 3, the first level without a win.
    EXPECT_EQ(map().currentIndex(), 2);
    EXPECT_EQ(eco().levelNumber, 3);
    // Tapping level 2 replaces the level 3 job the map had loaded by itself.
    tap(levelPath(2));
    EXPECT_EQ(eco().levelNumber, 2);
    EXPECT_EQ(eco().subLevelNumber, 2);  // the third job
    EXPECT_TRUE(active("Popups/TargetOverlay/TargetScreen"));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(get(GC::bunusLevelCheck, -1), 0);
}

TEST_F(LevelMapTest, AFinishedLevelOpensTheNoJobDialogAndNeverReadsAFourthJob) {
    winLevel(1, 3);
    openMenu();
    openMap();
    // Level 5 serves as a marker: if the tap loaded any job of level 1, the number would change.
    eco().initializeData(5, 1);
    tap(levelPath(1));
    EXPECT_TRUE(active("Popups/NoJobOverlay/NoJobDialog"));
    EXPECT_FALSE(active("Popups/TargetOverlay/TargetScreen"));
    EXPECT_EQ(eco().levelNumber, 5);  // nothing was loaded

    // Asked for job 4 directly, the map loads the level's last job instead.
    map().loadJob(1, 4);
    EXPECT_EQ(eco().levelNumber, 1);
    // Jobs are counted from zero here, so 2 is the third and last one.
    EXPECT_EQ(eco().subLevelNumber, 2);
}

TEST_F(LevelMapTest, EveryLevelCompletedFallsBackToTheLastJobOfTheSecondButton) {
    winLevels(200);
    // winLevels records one job per level; this raises each to three, so no level has a job left.
    for (int n = 1; n <= 200; ++n) set(GC::key(GC::levelNumber, GC::subLevels, n), 3);
    openMenu();
    openMap();
    // With no current level to find, the index stays at 1, which is the button of level 2.
    EXPECT_EQ(map().currentIndex(), 1);
    EXPECT_EQ(eco().levelNumber, 2);
    EXPECT_EQ(eco().subLevelNumber, 2);
}

TEST_F(LevelMapTest, AfterARestaurantsLastLevelTheNextRestaurantsMapShowsItsFirstLevel) {
    winLevels(20);
    openMenu();
    openMap();
    // Worlds count from zero and hold 20 levels each, so level 21 is the first one of world 1.
    EXPECT_EQ(map().worldNumber, 1);
    EXPECT_TRUE(active("LevelMap/World1"));
    EXPECT_FALSE(active("LevelMap/World0"));
    EXPECT_EQ(level(21).state(), State::Current);
    EXPECT_EQ(eco().levelNumber, 21);
}

TEST_F(LevelMapTest, NoEnergyShowsTheMessageAndSchedulesOneNotificationUntilALevelStarts) {
    openMenu();
    openMap();
    // Subtracting the whole total empties the energy, whatever amount the menu started with.
    eco().SUBTRACT_TOTAL_ENERGY_OF_GAME(eco().SET_GET_TOTAL_ENERGY_OF_GAME());
    tap(levelPath(1));
    // The second tap shows the message again but must not schedule a second notification.
    tap(levelPath(1));
    EXPECT_TRUE(active("Popups/InfoOverlay/InfoDialog"));
    EXPECT_FALSE(active("Popups/TargetOverlay/TargetScreen"));
    EXPECT_NE(map().informationDialogueText->text.find("energy"), std::string::npos);
    std::vector<LocalNotifications::Pending> energy;  // the menu's daily reminders aside
    // Filtered by id as well as by text, so a daily reminder with the same words isn't counted.
    for (auto& p : LocalNotifications::pending())
        if (p.id != DailyNotification::kId && p.message == Level::kEnergyNotificationText) energy.push_back(p);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_EQ(energy[0].delaySeconds, 3600);
    EXPECT_EQ(energy[0].message, Level::kEnergyNotificationText);
    EXPECT_EQ(get(GC::isNotificationForEnergySet), 1);

    // One unit is enough to start a level, and starting it clears the flag so that a later
    // shortage can schedule again.
    eco().SET_GET_TOTAL_ENERGY_OF_GAME(1);
    tap(levelPath(1));
    EXPECT_EQ(get(GC::isNotificationForEnergySet), 0);
    EXPECT_TRUE(active("Popups/TargetOverlay/TargetScreen"));
}

TEST_F(LevelMapTest, ReplayFlagOpensTheTargetScreenOnlyWithEnergy) {
    set(GC::shouldTargetScreenOn, 1);
    openMenu();
    eco().SUBTRACT_TOTAL_ENERGY_OF_GAME(eco().SET_GET_TOTAL_ENERGY_OF_GAME());
    openMap();
    EXPECT_FALSE(active("Popups/TargetOverlay/TargetScreen"));
    // The request survives a draw without energy, so the next draw with energy can still honour
    // it.
    EXPECT_EQ(get(GC::shouldTargetScreenOn), 1);
    eco().SET_GET_TOTAL_ENERGY_OF_GAME(2);
    map().playAnimationsOfLevel();
    EXPECT_TRUE(active("Popups/TargetOverlay/TargetScreen"));
    // Used up once the screen opens, or each later draw would open it again.
    EXPECT_EQ(get(GC::shouldTargetScreenOn), 0);
}

// A stored boost counter and the achievement row, given by index, that it should move when the map
// data is set up.
struct BoostCounterCase {
    std::string_view counter;
    int value;
    int row;
    int status, stage;
    float bar;
};
void PrintTo(const BoostCounterCase& c, std::ostream* os) { *os << c.counter << " = " << c.value; }

class BoostCounterAchievements : public MenuFixture, public ::testing::WithParamInterface<BoostCounterCase> {};

// Only opening the menu is needed to move the rows; the map itself stays closed.
TEST_P(BoostCounterAchievements, MoveOnlyAtExactThresholds) {
    const auto& c = GetParam();
    set(c.counter, c.value);
    openMenu();
    auto& row = achievementManager::instance()->data.achievements[static_cast<size_t>(c.row)];
    EXPECT_EQ(row.status, c.status);
    EXPECT_EQ(row.stage, c.stage);
    EXPECT_FLOAT_EQ(row.bar_filling, c.bar);
}

// A row moves only when its counter equals a threshold. The counts 3, 8, 15 and 25 fill the bar by
// a quarter each, and the last sets status 2. A count of 4 or 30 lies past a threshold, so the row
// keeps its zeros.
INSTANTIATE_TEST_SUITE_P(LevelMap, BoostCounterAchievements,
                         ::testing::Values(BoostCounterCase{GC::noBurnBoostCounter, 3, 7, 1, 1, 0.25f},
                                           BoostCounterCase{GC::instantCookingBoostCounter, 8, 6, 1, 2, 0.5f},
                                           BoostCounterCase{GC::doubleCoinsBoostCounter, 15, 8, 1, 3, 0.75f},
                                           BoostCounterCase{GC::noAngryBoostCounter, 25, 9, 2, 3, 1.0f},
                                           BoostCounterCase{GC::noBurnBoostCounter, 4, 7, 0, 0, 0},
                                           BoostCounterCase{GC::noAngryBoostCounter, 30, 9, 0, 0, 0}),
                         [](const auto& info) {
                             // The value is part of the name because two counters appear twice,
                             // and test names within a suite must be unique.
                             return std::string(info.param.counter) + std::to_string(info.param.value);
                         });

TEST_F(LevelMapTest, ADoneAchievementRowIsNeverLowered) {
    openMenu();
    auto& row = achievementManager::instance()->data.achievements[7];
    row.status = 2;
    row.stage = 3;
    // A count of 3 would normally set status 1 and stage 1, which would take a finished row
    // backwards.
    map().updateAchievementData(3, 7);
    EXPECT_EQ(row.status, 2);
    EXPECT_EQ(row.stage, 3);
}

}  // namespace

namespace {

using WorldsTest = MenuFixture;

TEST_F(WorldsTest, RestaurantButtonsShowOnceTheirFirstLevelIsReached) {
    // Twenty wins reach level 21, the first of Restaurant1, but not level 41, so Restaurant2 stays
    // hidden.
    winLevels(20);
    openMenu();
    openMap();
    EXPECT_TRUE(active("LevelMap/Restaurants/Restaurant0"));
    EXPECT_TRUE(active("LevelMap/Restaurants/Restaurant1"));
    EXPECT_FALSE(active("LevelMap/Restaurants/Restaurant2"));
}

TEST_F(WorldsTest, ShortOfKeysExplainsWithTheRestaurantWordingElseSwitchesAfterTheBar) {
    winLevels(40);
    openMenu();
    openMap();
    // The third world needs 40 keys. Storing 39 after the map is drawn leaves its button visible
    // but one key short.
    ASSERT_EQ(map().worldNumber, 2);
    set(GC::keyValue, 39);
    tap("LevelMap/Restaurants/Restaurant2");
    EXPECT_TRUE(active("Popups/InfoOverlay/InfoDialog"));
    EXPECT_EQ(map().requireKeysToPlay, 1);
    // The wording is looked up and not written out here, so the test holds in whichever language
    // is active.
    EXPECT_NE(map().informationDialogueText->text.find(LocalizationManager::lookup("openWorld")), std::string::npos);

    tap("LevelMap/Restaurants/Restaurant0");
    EXPECT_TRUE(active("Loading/Restaurant0"));
    EXPECT_FALSE(active("Loading/Restaurant2"));
    h.run(4.5);
    // The old map stays up while the loading bar runs; the switch comes between 4.5 and 5.5
    // seconds.
    EXPECT_TRUE(active("LevelMap/World2"));
    h.run(1.0);
    EXPECT_TRUE(active("LevelMap/World0"));
    EXPECT_FALSE(active("LevelMap/World2"));
    EXPECT_FALSE(active("Loading"));
    EXPECT_EQ(map().worldNumber, 0);
}

}  // namespace
