// The campaign as the kitchen bot plays it: a sample of jobs in every restaurant, and the
// level table against the kitchens (every product a level orders has stations that make it).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/items_economy.h"
#include "core/game_manager.h"
#include "core/level_job.h"
#include "kitchen/serving/holder_slot.h"
#include "scenes/campaign.h"
#include "scenes/gameplay_scene.h"
#include "scenes/kitchen_bot.h"
#include "support/harness.h"

namespace {

// A restaurant's first or last level, a job of it and its kitchen's upgrade
// flags, read from a scratch start of the restaurant.
struct ScratchStart {
    int level = 0, job = 1;  // the last level's last job, else the first
    std::vector<UpgradeKey> keys;
};
ScratchStart scratchStart(int restaurant, bool last) {
    testing_support::Harness scratch;
    ensureLevelServices();
    scratch.step();
    ScratchStart out;
    out.level = last ? lastLevelOf(restaurant) : firstLevelOf(restaurant);
    if (out.level <= 0) return out;
    if (last) out.job = ItemsEconomy::instance()->levelTable().jobCount(out.level);
    out.keys = kitchenUpgradeKeys(*scratch.engine, restaurant);
    return out;
}

struct SampleCase {
    const char* name;
    int restaurant;
    bool last;  // the last job of its last level, else the first job of its first level
};
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class CampaignSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(CampaignSample, TheBotWinsTheJob) {
    const auto& c = GetParam();
    const auto start = scratchStart(c.restaurant, c.last);
    ASSERT_GT(start.level, 0) << "the level table has no level of restaurant " << c.restaurant;
    testing_support::Harness h;
    const JobResult r = playJob(*h.engine, start.level, start.job, start.keys);
    EXPECT_TRUE(r.won()) << reportLine(r) << "; last taps: " << r.lastTaps;
    EXPECT_GE(r.margin(), 0) << reportLine(r);
}

INSTANTIATE_TEST_SUITE_P(
    Restaurants, CampaignSample,
    ::testing::Values(SampleCase{"Restaurant0First", 0, false}, SampleCase{"Restaurant0Last", 0, true},
                      SampleCase{"Restaurant1First", 1, false}, SampleCase{"Restaurant1Last", 1, true},
                      SampleCase{"Restaurant2First", 2, false}, SampleCase{"Restaurant2Last", 2, true},
                      SampleCase{"Restaurant3First", 3, false}, SampleCase{"Restaurant3Last", 3, true},
                      SampleCase{"Restaurant4First", 4, false}, SampleCase{"Restaurant4Last", 4, true},
                      SampleCase{"Restaurant5First", 5, false}, SampleCase{"Restaurant5Last", 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A maker's upgrade is owned like a station's: none on a restaurant's first third, both steps
// on its last third, so the maker fills three bowls and works two seconds faster.
struct OwnedMakerCase {
    const char* name;
    int restaurant;
    bool lastLevel;
    const char* bowl;  // the maker's holder kind
    ItemsEconomy::Tuning timer;
    int openBowls;
    int secondsOff;
};
void PrintTo(const OwnedMakerCase& c, std::ostream* os) { *os << c.name; }

class CampaignUpgrades : public ::testing::TestWithParam<OwnedMakerCase> {};

TEST_P(CampaignUpgrades, TheMakersStepsAreOwnedLikeTheStations) {
    const auto& c = GetParam();
    const auto start = scratchStart(c.restaurant, c.lastLevel);
    const int level = start.level;
    testing_support::Harness h;
    ensureLevelServices();
    ownUpgrades(*h.engine, start.keys, level);
    startLevelDirect(level, 1);
    h.step(3);
    // Played as the campaign plays it (the level waits on the first taps); the bowls open
    // half a second in.
    KitchenBot bot(*h.engine);
    bot.play(3.0);
    auto* gm = currentGameManager();
    ASSERT_TRUE(gm);
    std::vector<HolderSlot*> slots;
    gm->gplays[static_cast<size_t>(c.restaurant)]->getComponentsInChildren<HolderSlot>(slots, true);
    std::erase_if(slots, [&](auto* s) { return s->spec().className != c.bowl; });
    ASSERT_FALSE(slots.empty()) << c.bowl;
    const auto open = std::count_if(slots.begin(), slots.end(), [](auto* s) { return !s->isLocked; });
    EXPECT_EQ(open, c.openBowls) << "level " << level;
    const auto& row = ItemsEconomy::tuningTable()[static_cast<size_t>(c.timer)];
    EXPECT_EQ(ItemsEconomy::instance()->tuning(c.timer), row.defaultValue - c.secondsOff) << row.key;
}

using Tuning = ItemsEconomy::Tuning;
INSTANTIATE_TEST_SUITE_P(
    Makers, CampaignUpgrades,
    ::testing::Values(OwnedMakerCase{"HummusFirstLevel", 4, false, "HummusHolder", Tuning::TIMER_OF_HUMMUS, 1, 0},
                      OwnedMakerCase{"HummusLastLevel", 4, true, "HummusHolder", Tuning::TIMER_OF_HUMMUS, 3, 2},
                      OwnedMakerCase{"SweetStrawberryFirstLevel", 5, false, "SweetStrawberryHolder",
                                     Tuning::TIMER_OF_SWEET_STRAWBERRY, 1, 0},
                      OwnedMakerCase{"SweetStrawberryLastLevel", 5, true, "SweetStrawberryHolder",
                                     Tuning::TIMER_OF_SWEET_STRAWBERRY, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A level must not order what its kitchen cannot make with what is open on it: every product
// of every job's customers is one the started level's kitchen can serve.
class KitchenMenus : public ::testing::TestWithParam<int> {
protected:
    testing_support::Harness h;
};

TEST_P(KitchenMenus, EveryOrderedProductHasAnOpenStationThatMakesIt) {
    const int restaurant = GetParam();
    ensureLevelServices();
    h.step();
    const auto& table = ItemsEconomy::instance()->levelTable();
    const int first = firstLevelOf(restaurant), last = lastLevelOf(restaurant);
    ASSERT_GT(first, 0);
    for (int level = first; level <= last; ++level) {
        startLevelDirect(level, 1);
        h.step(3);
        h.run(0.5);
        KitchenBot bot(*h.engine);
        const std::set<std::string> servable = bot.servableProducts();
        ASSERT_FALSE(level == first && servable.empty()) << "restaurant " << restaurant << " places no station";
        for (int job = 1; job <= table.jobCount(level); ++job) {
            LevelJobFields f;
            ASSERT_TRUE(table.initializeData(level, job, f)) << "level " << level << " job " << job;
            for (auto& customer : f.levelDataList)
                for (auto& product : customer)
                    EXPECT_TRUE(servable.count(product))
                        << "level " << level << " job " << job << " orders " << product
                        << ", which no open station of restaurant " << restaurant << " makes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, KitchenMenus, ::testing::Range(0, 6),
                         [](const auto& info) { return "Restaurant" + std::to_string(info.param); });

}  // namespace
