// The dosa and Little India kitchens as their tables build them: the dishes that pass through
// a side plate, a cutter or a mixer come out as the product a customer orders, by taps alone.
#include <string>

#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/stations/stove.h"
#include "kitchen_fixture.h"

using namespace kitchen_test;

namespace {

// Builds the scene path of the nth plate from its stem, slot and plate numbered alike:
// plate("PooriPlate", 1) gives "Kitchen/Plates/PooriPlateSlot1/PooriPlate1".
std::string plate(const std::string& stem, int n) {
    const std::string k = std::to_string(n);
    return "Kitchen/Plates/" + stem + "Slot" + k + "/" + stem + k;
}

struct RegionalKitchen : KitchenFixture {
    // Puts a raw item on its first stove and waits until it has cooked.
    void cook(const std::string& tray, const std::string& stovePath) {
        tap("Kitchen/Trays/" + tray);
        auto& s = get<Stove>(stovePath);
        ASSERT_TRUE(s.itemOnStove) << tray << " found no stove";
        // Steps at most 1200 frames, 20 seconds at 60 a second, and stops at the first frame with
        // cooked food. The tap below must follow the wait, since a stove ignores taps while its
        // food still cooks.
        for (int i = 0; i < 20 * 60 && !s.hasDoneCook; ++i) h.step();
        ASSERT_TRUE(s.hasDoneCook) << tray << " never cooked";
        tap(stovePath);
    }
    std::string idOf(const std::string& platePath) { return get<Plate>(platePath).idOfProduct; }
};

TEST_F(RegionalKitchen, ACutOnionOnItsPlateMakesThePooriItsSecondTierAndTheSauceItsThird) {
    unlock("PooriSalad");
    unlock("PooriSauce");
    build(61, 2);
    const std::string poori = plate("PooriPlate", 1);
    cook("PooriTray", "Kitchen/Stoves/PooriStove1");
    cook("BhajiTray", "Kitchen/Stoves/BhajiStove1");
    // B1_1 needs both items: each cook call ends by tapping the stove, which sends the poori and
    // then the bhaji to the plate.
    EXPECT_EQ(idOf(poori), "B1_1");

    tap("Kitchen/Trays/PooriSalad");
    // The tray tap only starts the cutter. The portion lies on the onion plate by 5.2 seconds, and
    // the poori changes tier only when that plate is tapped in turn.
    run(5.2);
    auto& onion = get<OnionPlate>("Kitchen/OnionPlates/OnionPlateSlot1/OnionPlate1");
    ASSERT_TRUE(onion.onionInPlate) << "the cut portion waits on the first onion plate";
    tap("Kitchen/OnionPlates/OnionPlateSlot1/OnionPlate1");
    EXPECT_EQ(idOf(poori), "B2_1");
    EXPECT_FALSE(onion.onionInPlate);

    tap("Kitchen/Trays/PooriSauce");
    EXPECT_EQ(idOf(poori), "B3_1");
}

TEST_F(RegionalKitchen, OnionPlatesHideUntilTheirCutterOpens) {
    build(41, 2);
    EXPECT_FALSE(obj("Kitchen/OnionPlates").activeSelf());
}

TEST_F(RegionalKitchen, AJalebiSoaksInItsSheeraBowlBeforeItsPlateAndTakesBothSweets) {
    unlock("Kheer");
    unlock("GulabJaman");
    build(95, 3);
    cook("JalaibiTray", "Kitchen/Stoves/JalaibiStove1");
    auto& bowl = get<SheeraPlate>(plate("SheeraBowl", 1));
    // The closing tap in cook moved the jalebi from its stove to the bowl, not to its plate; a
    // second tap, on the bowl, is needed before the plate has a product.
    ASSERT_TRUE(bowl.jalaibiInPlate);
    EXPECT_EQ(bowl.jalaibiInPlate->getComponent<eng::Image>()->sprite, "india_sheera_jalaibi");
    tap(plate("SheeraBowl", 1));
    const std::string jalaibi = plate("JalaibiPlate", 1);
    EXPECT_EQ(idOf(jalaibi), "A1_2");
    tap("Kitchen/Trays/Kheer");
    EXPECT_EQ(idOf(jalaibi), "A2_2");
    tap("Kitchen/Trays/GulabJaman");
    EXPECT_EQ(idOf(jalaibi), "A3_2");
}

TEST_F(RegionalKitchen, TheMixedSauceReachesTheParathaAfterItsMix) {
    unlock("PrathaSauce");
    build(95, 3);
    const std::string pratha = plate("PrathaPlate", 1);
    cook("PrathaTray", "Kitchen/Stoves/PrathaStove1");
    cook("KababTray", "Kitchen/Stoves/KababStove1");
    EXPECT_EQ(idOf(pratha), "B1_2");
    tap("Kitchen/Trays/PrathaSauce");
    EXPECT_TRUE(obj("Kitchen/Trays/PrathaSauce/Mixer").activeSelf()) << "the mixer shows while it works";
    // The product keeps its old id during the mix. Only after the 2.2 seconds below does it become
    // B2_2, with no further tap.
    EXPECT_EQ(idOf(pratha), "B1_2");
    run(2.2);
    EXPECT_EQ(idOf(pratha), "B2_2");
    EXPECT_FALSE(obj("Kitchen/Trays/PrathaSauce/Mixer").activeSelf());
}

}  // namespace
