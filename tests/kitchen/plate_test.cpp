// Plates of the first kitchen: what a plate's names, id and price become with each
// placement, where the dispatcher puts things, the double tap, auto-serve and the flights.
#include <string>
#include <vector>

#include "kitchen/serving/bun.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen_fixture.h"

using namespace kitchen_test;

namespace {

ItemsEconomy& eco() { return kitchen::economy(); }

// One tap and the state expected right after it. The number of names includes the plate's own, so
// a main item alone makes it 2.
struct Step {
    std::string tap;  // tray path; "cook:patty" / "cook:fish": a cooked item off stove 1
    std::string id;   // the first plate's id afterwards
    int names;        // and its number of names
    int (*price)();   // what the step adds; nullptr: nothing
};

// A plate's path and the taps made in order on one kitchen, so each step starts from what the
// earlier ones left.
struct PlacementCase {
    const char* name;
    std::string plate;
    std::vector<Step> steps;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// KitchenFixture is already a test class, so the parameter comes in through WithParamInterface.
// Plain TEST_F tests can then go on using the same fixture.
class PlatePlacements : public KitchenFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlatePlacements, IdAndPriceFollowEachPlacement) {
    // Unlocks are stored before build(), because the kitchen takes its open trays and plates from
    // them.
    unlockAllAddOns();
    build(2);
    // Fetched by the base type, so the same test body serves patty plates and fish plates.
    auto& plate = get<DishPlate>(GetParam().plate);
    int price = 0;
    for (const auto& s : GetParam().steps) {
        if (s.tap == "cook:patty" || s.tap == "cook:fish") {
            // A main item needs three moves: the tray tap puts it on the stove, 4.2 seconds let it
            // cook, and the stove tap sends it to a plate.
            tap(s.tap == "cook:patty" ? kPattyTray : kFishTray);
            run(4.2);
            tap(s.tap == "cook:patty" ? pattyStove(1) : fishStove(1));
        } else {
            tap(s.tap);
        }
        h.step();
        // The expected price is a running total, and a null price leaves it unchanged. After
        // patty, tomato and ketchup it is the sum of those three prices.
        if (s.price) price += s.price();
        EXPECT_EQ(plate.idOfProduct, s.id) << "after " << s.tap;
        EXPECT_EQ(static_cast<int>(plate.orderNames.size()), s.names) << "after " << s.tap;
        EXPECT_EQ(plate.priceOfItems, price) << "after " << s.tap;
        EXPECT_EQ(plate.priceOfServingItem, price) << "after " << s.tap;
    }
}

// Prices are passed as functions because the rows are built before any test has set up its
// kitchen. They are read from the economy only when a step is checked.
int pattyPrice() { return eco().PRICE_OF_PATTY(); }
int fishPrice() { return eco().PRICE_OF_FISH(); }
int tomatoPrice() { return eco().PRICE_OF_VEGITABLE_TOMATO_SALAD(); }
int ketchupPrice() { return eco().PRICE_OF_KITCHUP(); }
int lettucePrice() { return eco().PRICE_OF_VEGITABLE_LETTUCE_SALAD(); }
int fishSaucePrice() { return eco().PRICE_OF_SAUCE(); }

// The id depends on what lies on the plate, not on the order of taps. Patty gives A1, ketchup
// alone on top gives "Garbage", and the tomato then completes A3. A burger takes two buns at no
// charge, so the third leaves the count at 5. Before the main item arrives even the plate's own
// name is absent, hence the jump from 0 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatePlacements,
    ::testing::Values(
        PlacementCase{"BurgerThroughItsThreeTiers",
                      pattyPlate(1),
                      {{"cook:patty", "A1", 2, pattyPrice},
                       {kTomato, "A2", 3, tomatoPrice},
                       {kKetchup, "A3", 4, ketchupPrice}}},
        PlacementCase{"KetchupBeforeTomato",
                      pattyPlate(1),
                      {{"cook:patty", "A1", 2, pattyPrice},
                       {kKetchup, "Garbage", 3, ketchupPrice},
                       {kTomato, "A3", 4, tomatoPrice}}},
        PlacementCase{"SecondKetchupFindsNoPlate",
                      pattyPlate(1),
                      {{"cook:patty", "A1", 2, pattyPrice},
                       {kKetchup, "Garbage", 3, ketchupPrice},
                       {kKetchup, "Garbage", 3, nullptr}}},
        PlacementCase{"BunsJoinTheBurgerForFree",
                      pattyPlate(1),
                      {{"cook:patty", "A1", 2, pattyPrice},
                       {kPattyBun, "A1", 3, nullptr},
                       {kPattyBun, "A1", 4, nullptr},
                       {kTomato, "A2", 5, tomatoPrice},
                       {kPattyBun, "A2", 5, nullptr}}},
        PlacementCase{"FishSauceBeforeLettuce",
                      fishPlate(1),
                      {{"cook:fish", "B1", 2, fishPrice},
                       {kFishSauce, "Garbage", 3, fishSaucePrice},
                       {kLettuce, "B3", 4, lettucePrice},
                       {kSausageBun, "B3", 5, nullptr}}},
        PlacementCase{"AddOnsBeforeTheMainItemGoNowhere",
                      pattyPlate(1),
                      {{kTomato, "", 0, nullptr},
                       {kKetchup, "", 0, nullptr},
                       {kPattyBun, "", 0, nullptr},
                       {"cook:patty", "A1", 2, pattyPrice}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenFixture, RejectedClonesAreDestroyedAndNoHintIsSent) {
    unlockAllAddOns();
    build(5);
    tap(kTomato);
    tap(kPattyBun);
    // A step passes before the copies are counted, so that clones rejected by the taps are gone
    // from the scene.
    h.step();
    EXPECT_EQ(copiesOf("TomatoSaladCopy"), 0);
    EXPECT_EQ(copiesOf("PattyBunTrayCopy"), 0);
    EXPECT_TRUE(kitchen::trace().tutorialIds.empty()) << "no \"A3\" for a salad no plate took";
}

TEST_F(KitchenFixture, FirstLevelHintsGoOutOnlyWhenAPlateTakesTheThing) {
    unlockAllAddOns();
    build(3);
    pattyOnPlate();
    const auto& ids = kitchen::trace().tutorialIds;
    // "A1" (cooked) on the stove, then "A2" from the dispatcher before the plate's own "A1".
    ASSERT_GE(ids.size(), 3u);
    // The size is unsigned, so subtracting 2 from a shorter list would wrap around. The assertion
    // above rules that out.
    EXPECT_EQ(ids[ids.size() - 2], "A2");
    EXPECT_EQ(ids.back(), "A1");
}

TEST_F(KitchenFixture, AddOnGoesToTheNextPlateThatLacksIt) {
    unlockAllAddOns();
    // The step number is one lower than the plate it opens: step 1 opens plate 2, and likewise the
    // second patty stove.
    eng::prefs().setInt("UNLOCK_PLATE_1", 1);
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);
    build(2);
    // Each tap fills one free stove, so both patties cook during the same wait.
    tap(kPattyTray);
    tap(kPattyTray);
    run(4.2);
    tap(pattyStove(1));
    tap(pattyStove(2));
    // The first ketchup goes to plate 1, the second to plate 2 because plate 1 already has it, and
    // the third is destroyed.
    tap(kKetchup);
    tap(kKetchup);
    tap(kKetchup);
    h.step();
    auto& p1 = get<PattyPlate>(pattyPlate(1));
    auto& p2 = get<PattyPlate>(pattyPlate(2));
    EXPECT_TRUE(p1.isAdOn3Added);
    EXPECT_TRUE(p2.isAdOn3Added);
    // The three names are the plate, the patty and the ketchup.
    EXPECT_EQ(p1.orderNames.size(), 3u);
    EXPECT_EQ(p2.orderNames.size(), 3u);
    EXPECT_EQ(copiesOf("KetchupCopy"), 2) << "the third found no plate";
}

TEST_F(KitchenFixture, AFullKitchenLeavesTheCookedPattyOnItsStoveUntilAPlateIsFree) {
    build(2);
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    ASSERT_TRUE(plate.isMainItemPlaced);
    tap(kPattyTray);
    run(4.2);
    // The patty is done, but the tap must leave it on the stove because the only open plate still
    // holds the first one.
    tap(pattyStove(1));
    EXPECT_NE(itemOn(pattyStove(1)), nullptr) << "the only plate is taken";
    waitingCustomer({"A1"});
    tap(pattyPlate(1));
    // Covers the flight, the landing and the plate's return, which take about 0.9 seconds
    // together.
    run(1.0);
    EXPECT_FALSE(plate.isMainItemPlaced) << "served and reset";
    // The same tap that was refused before now moves the patty, so the refusal must not have
    // changed the item or its stove.
    tap(pattyStove(1));
    EXPECT_EQ(itemOn(pattyStove(1)), nullptr);
    EXPECT_TRUE(plate.isMainItemPlaced);
}

TEST_F(KitchenFixture, ServedPlateComesBackEmptyAndTakesTapsAfterItsScaleBack) {
    build(2);
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    auto& c = waitingCustomer({"A1"});
    // Read before the plate flies, to compare with where it stands after landing.
    const auto home = obj("Kitchen/Plates/PattyPlateHome1").position();
    tap(pattyPlate(1));
    EXPECT_TRUE(plate.isSentToCustomer);
    // The order is marked as filled at the tap, not at the landing, so no other plate can be sent
    // for it meanwhile.
    EXPECT_EQ(c.orderID[0], "Garbage_Customer");
    run(0.55);  // 0.4 s flight and the 0.11 s landing
    EXPECT_EQ(c.rewardOfItems, pattyPrice());
    EXPECT_EQ(plate.priceOfItems, 0);
    EXPECT_TRUE(plate.orderNames.empty());
    EXPECT_EQ(plate.idOfProduct, "");
    EXPECT_FALSE(plate.isSentToCustomer);
    EXPECT_EQ(plate.gameObject().position(), home);
    EXPECT_FALSE(plate.gameObject().activeSelf()) << "scaling back";
    // Brings the time since the tap to 0.9 seconds, when the scaling back is over and the plate is
    // active again.
    run(0.35);
    EXPECT_TRUE(plate.gameObject().activeSelf());
    EXPECT_TRUE(plate.gameObject().getComponent<eng::Image>()->raycastTarget);
    EXPECT_EQ(plate.parentOfItems->childCount(), 0u);
    EXPECT_EQ(gm->_dishesServed, 1);
}

// ---- the double tap that throws a plate nobody wants

struct DoubleTapCase {
    const char* name;
    double gap;
    bool thrown;
};
void PrintTo(const DoubleTapCase& c, std::ostream* os) { *os << c.name; }

class PlateDoubleTap : public KitchenFixture, public ::testing::WithParamInterface<DoubleTapCase> {};

// No customer is waiting, so each tap matches nobody and counts toward a throw. The two cases put
// the second tap at 0.4 and at 0.6 seconds, on either side of the half-second limit.
TEST_P(PlateDoubleTap, ASecondUnmatchedTapWithinHalfASecondThrowsThePlate) {
    build(2);
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    // Drops the sounds of cooking and placing, so only those caused by the taps are counted.
    kitchen::trace().clear();
    tap(pattyPlate(1));
    run(GetParam().gap);
    tap(pattyPlate(1));
    // Gives the flight to the bin time to end, since the checks below expect the plate already
    // emptied and counted.
    run(0.35);
    EXPECT_EQ(gm->_trashedCount, GetParam().thrown ? 1 : 0);
    EXPECT_EQ(plate.isMainItemPlaced, !GetParam().thrown);
    const auto& sounds = kitchen::trace().sounds;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "trash"), GetParam().thrown ? 1 : 0);
    // The third tap comes 0.35 seconds after the second and is therefore inside the limit.
    if (!GetParam().thrown) {
        // The second tap counted as a first one again: a third soon after throws.
        tap(pattyPlate(1));
        run(0.35);
        EXPECT_EQ(gm->_trashedCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateDoubleTap,
                         ::testing::Values(DoubleTapCase{"Within0_4s", 0.4, true},
                                           DoubleTapCase{"After0_6s", 0.6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenFixture, APlateFlyingToTheBinTakesNothingMore) {
    unlockAllAddOns();
    eng::prefs().setInt("UNLOCK_PLATE_1", 1);
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);
    build(2);
    tap(kPattyTray);
    tap(kPattyTray);
    run(4.2);
    tap(pattyStove(1));
    tap(pattyStove(2));
    auto& p1 = get<PattyPlate>(pattyPlate(1));
    auto& p2 = get<PattyPlate>(pattyPlate(2));
    tap(pattyPlate(1));
    tap(pattyPlate(1));  // thrown: on its way to the bin
    // Without this check the test could pass with a plate that had already landed and been
    // emptied.
    ASSERT_TRUE(p1.isOnWayToBin());
    // Plate 1 still holds its patty while it flies, so having a main item is not enough to be
    // given an add-on.
    tap(kPattyBun);
    tap(kTomato);
    tap(pattyPlate(1));  // nor is it tapped, served or thrown again
    // Plate, patty, bun and salad make four names.
    EXPECT_EQ(p2.orderNames.size(), 4u) << "the salad and the bun went to the next plate";
    run(0.35);
    // Exactly one, so the third tap during the flight did not throw the plate again.
    EXPECT_EQ(gm->_trashedCount, 1);
    EXPECT_FALSE(p1.isMainItemPlaced);
    EXPECT_TRUE(p1.orderNames.empty());
}

TEST_F(KitchenFixture, APlateFlyingToACustomerIsNeitherThrownNorServedTwice) {
    build(2);
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    auto& first = waitingCustomer({"A1"});
    // This customer tempts the plate twice: with an open order for the same dish, and with an
    // empty order that would equal the id of a spent plate.
    auto& second = waitingCustomer({"A1", ""});
    tap(pattyPlate(1));
    ASSERT_TRUE(plate.isSentToCustomer);
    // Taps during the flight: the id is already spent, so each would count toward a throw.
    tap(pattyPlate(1));
    run(0.1);
    tap(pattyPlate(1));
    // Besides the taps, the manager's click handler and the auto-serve offer are called directly,
    // so each of these ways to serve or throw is tried while the plate is in the air.
    gm->plateManager->clickedOnPlate(plate.gameObject());
    plate.isAutoServeOn = true;
    gm->plateManager->serveReadyItems();
    // Runs to a full second after the first tap, well past the flight and the landing.
    run(0.9);
    EXPECT_EQ(gm->_trashedCount, 0);
    EXPECT_EQ(first.rewardOfItems, pattyPrice());
    EXPECT_EQ(second.rewardOfItems, 0);
    EXPECT_EQ(second.orderID[1], "") << "the empty id of a spent plate matched nothing";
    EXPECT_EQ(gm->_dishesServed, 1);
}

TEST_F(KitchenFixture, TapsOnEmptyAndLockedPlates) {
    build(2);
    auto& plate = get<PattyPlate>(pattyPlate(1));
    // The same two quick taps would throw a filled plate. On an empty one they must not even raise
    // the counter.
    tap(pattyPlate(1));
    tap(pattyPlate(1));
    run(0.4);
    EXPECT_EQ(gm->_trashedCount, 0) << "an empty plate only wiggles";
    EXPECT_EQ(plate.doubleTap, 0);
    auto& locked = get<PattyPlate>(pattyPlate(2));
    // Called directly because the locked plate is hidden and a tap could not reach it.
    locked.onClick();
    EXPECT_EQ(locked.doubleTap, 0);
    EXPECT_FALSE(obj(pattyPlate(2)).activeInHierarchy()) << "a locked plate waits hidden";
    EXPECT_TRUE(obj("Kitchen/Plates/PattyPlateLock2").activeSelf());
}

TEST_F(KitchenFixture, PlatesOpenByTheirUpgradeSteps) {
    eng::prefs().setInt("UNLOCK_PLATE_1", 1);
    // Steps are independent of each other: step 2 opens fish plate 3 while fish plate 2 stays
    // locked.
    eng::prefs().setInt("UNLOCK_FISH_PLATE_2", 1);
    build(2);
    EXPECT_FALSE(get<PattyPlate>(pattyPlate(2)).isLocked);
    EXPECT_TRUE(obj(pattyPlate(2)).activeInHierarchy());
    EXPECT_FALSE(obj("Kitchen/Plates/PattyPlateLock2").activeSelf());
    EXPECT_TRUE(get<PattyPlate>(pattyPlate(3)).isLocked);
    EXPECT_TRUE(get<FishPlate>(fishPlate(2)).isLocked);
    EXPECT_FALSE(get<FishPlate>(fishPlate(3)).isLocked);
}

// ---- auto-serve

TEST_F(KitchenFixture, AutoServeOffersAPlateHalfASecondAfterItsLastPlacement) {
    unlockAllAddOns();
    build(2);
    auto& c = waitingCustomer({"A2"});
    gm->plateManager->autoServePowerUpisActive();
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    run(0.3);
    tap(kTomato);  // restarts the wait
    // Now 0.7 seconds have passed since the patty but only 0.4 since the tomato. A wait that was
    // not restarted would have run out at 0.5.
    run(0.4);
    EXPECT_FALSE(plate.isSentToCustomer);
    // Takes the time since the tomato to 0.55 seconds, just past the half second.
    run(0.15);
    EXPECT_TRUE(plate.isSentToCustomer);
    run(0.6);
    EXPECT_EQ(c.rewardOfItems, pattyPrice() + tomatoPrice());
}

TEST_F(KitchenFixture, AutoServeWaitsForTheCustomerWhoWantsThePlate) {
    build(2);
    gm->plateManager->autoServePowerUpisActive();
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    // The offer falls due after half a second and finds no customer, so the plate must keep its
    // dish.
    run(1);
    EXPECT_TRUE(plate.isMainItemPlaced) << "nobody wants it yet";
    EXPECT_EQ(plate.doubleTap, 0) << "an offer is no tap";
    waitingCustomer({"A1"});
    // A new offer waits the full half second again: nothing has happened at 0.45 seconds, and the
    // plate is on its way at 0.55.
    gm->plateManager->serveReadyItems();
    run(0.45);
    EXPECT_FALSE(plate.isSentToCustomer);
    run(0.1);
    EXPECT_TRUE(plate.isSentToCustomer);
}

// A cooked item tapped while the plate is scaling back after a serve lands on it; under
// auto-serve, where taps on plates do nothing, the plate must offer that dish once it is back.
TEST_F(KitchenFixture, AutoServeOffersADishThatLandedWhileItsPlateWasComingBack) {
    build(2);
    gm->plateManager->autoServePowerUpisActive();
    pattyOnPlate();
    auto& plate = get<PattyPlate>(pattyPlate(1));
    // A second patty is made ready on the stove while the first waits on the plate for a customer.
    tap(kPattyTray);
    run(4.5);
    ASSERT_NE(itemOn(pattyStove(1)), nullptr);
    auto& first = waitingCustomer({"A1"});
    // Both customers want the same dish, so the second one can only be paid for by the patty that
    // lands later.
    auto& second = waitingCustomer({"A1"});
    gm->plateManager->serveReadyItems();
    run(1.1);  // offered after 0.5 s, flown and landed
    ASSERT_EQ(first.rewardOfItems, pattyPrice());
    ASSERT_FALSE(plate.gameObject().activeSelf()) << "scaling back";
    // The plate is inactive at this moment, yet it must accept the patty.
    tap(pattyStove(1));
    ASSERT_TRUE(plate.isMainItemPlaced);
    // Lets the plate finish scaling back. Only from then on can the half-second wait for its new
    // dish be expected to run.
    run(0.35);
    ASSERT_TRUE(plate.gameObject().activeSelf());
    run(0.55);
    EXPECT_TRUE(plate.isSentToCustomer) << "the dish is offered once the plate is back";
    // Covers the 0.4 second flight and the 0.11 second landing.
    run(0.6);
    EXPECT_EQ(second.rewardOfItems, pattyPrice());
}

// Without auto-serve the same taps on an empty plate count for nothing. Here they throw it, and
// the trash count goes up although it held no dish.
TEST_F(KitchenFixture, UnderAutoServeTwoQuickTapsThrowEvenAnEmptyPlate) {
    build(2);
    gm->plateManager->autoServePowerUpisActive();
    tap(pattyPlate(1));
    run(0.2);
    tap(pattyPlate(1));
    run(0.35);
    EXPECT_EQ(gm->_trashedCount, 1);
    // After the bin the plate still has to scale back before it is active again.
    run(0.35);
    EXPECT_TRUE(obj(pattyPlate(1)).activeSelf()) << "back, empty";
}

// ---- the fish's long plate

struct LongPlateCase {
    const char* name;
    // The preference that is set to 1 before the kitchen is built. Each case sets only its own
    // step, so step 2 is tested without step 1.
    const char* key;
    bool longPlates;
};
void PrintTo(const LongPlateCase& c, std::ostream* os) { *os << c.name; }
class FishLongPlate : public KitchenFixture, public ::testing::WithParamInterface<LongPlateCase> {};

TEST_P(FishLongPlate, OnlyTheFishsSecondStepLengthensEveryFishPlate) {
    eng::prefs().setInt(GetParam().key, 1);
    build(2);
    // Only the first fish plate is open here, but the locked ones must show the same sprite.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(get<FishPlate>(fishPlate(i)).defaultPlate->sprite,
                  GetParam().longPlates ? "plate_fish_long" : "plate_fish");
}

INSTANTIATE_TEST_SUITE_P(Cases, FishLongPlate,
                         ::testing::Values(LongPlateCase{"Step1", "UPGRADED_MEAT_FISH_1", false},
                                           LongPlateCase{"Step2", "UPGRADED_MEAT_FISH_2", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
