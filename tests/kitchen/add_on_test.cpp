// Add-on trays and bun trays: unlocking, looks and prices by upgrade step, and their copies.
#include <map>
#include <string>
#include <vector>

#include "kitchen/serving/bun.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen_fixture.h"

using namespace kitchen_test;

namespace {

// A reference to the shared store, so a test can change prices as well as read them: a price
// method called with an argument sets the price, and without one returns it.
ItemsEconomy& eco() { return kitchen::economy(); }

// In the expected plate names the number after d is the dish's upgrade step and the one after o is
// the add-on's own step.
struct LooksCase {
    const char* name;
    std::string tray;
    std::vector<std::string> keys;  // stored as 1
    std::string plateLook, trayLook;
};
// GoogleTest finds this overload by argument type and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const LooksCase& c, std::ostream* os) { *os << c.name; }

class AddOnLooks : public KitchenFixture, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(AddOnLooks, DishStepPicksTheArrayAndOwnStepTheElement) {
    unlockAllAddOns();
    // Steps have to be stored before build, because the trays choose their looks and prices while
    // the level starts.
    for (auto& k : GetParam().keys) eng::prefs().setInt(k, 1);
    build(2);
    auto& a = get<AddOn>(GetParam().tray);
    // Two steps meet here: the dish step selects one of the arrays and the add-on's own step the
    // element in it. With patty step 1 and ketchup step 2 that is plated_ketchup_d1_o2, while the
    // tray's sprite follows the own step alone and becomes tray_ketchup_2.
    EXPECT_EQ(*a.looks().plateImage, GetParam().plateLook);
    EXPECT_EQ(obj(GetParam().tray).getComponent<eng::Image>()->sprite, GetParam().trayLook);
    // Every copy shows the plate look.
    tap(GetParam().tray);
    ASSERT_TRUE(a.cloneObject);
    EXPECT_EQ(a.cloneObject->getComponent<eng::Image>()->sprite, GetParam().plateLook);
    // The copy must not be a raycast target, or it could catch taps meant for what lies beneath
    // it.
    EXPECT_FALSE(a.cloneObject->getComponent<eng::Image>()->raycastTarget);
}

// The highest stored step wins and does not need the lower one: patty step 2 alone and steps 1 and
// 2 together both give d2. Lettuce stays at d0 under a patty step because it does not belong to
// that dish.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddOnLooks,
    ::testing::Values(
        LooksCase{"TomatoNothingBought", kTomato, {}, "plated_tomato_d0_o0", "tray_tomato"},
        LooksCase{"KetchupPatty1Ketchup2", kKetchup, {"UPGRADED_MEAT_PATTY_1", "UNLOCK_KITCHUP_2"},
                  "plated_ketchup_d1_o2", "tray_ketchup_2"},
        LooksCase{"KetchupOnlyPattyStep2", kKetchup, {"UPGRADED_MEAT_PATTY_2"}, "plated_ketchup_d2_o0",
                  "tray_ketchup"},
        LooksCase{"KetchupBothPattySteps", kKetchup, {"UPGRADED_MEAT_PATTY_1", "UPGRADED_MEAT_PATTY_2"},
                  "plated_ketchup_d2_o0", "tray_ketchup"},
        LooksCase{"FishSauceFish1Sauce1", kFishSauce, {"UPGRADED_MEAT_FISH_1", "UNLOCK_SAUCE_1"},
                  "plated_fish_sauce_d1_o1", "tray_fish_sauce_1"},
        LooksCase{"LettuceOwnStep2", kLettuce, {"UNLOCK_LETTUCE_2"}, "plated_lettuce_d0_o2",
                  "tray_lettuce_2"},
        LooksCase{"PattyStepsDoNotReachFishAddOns", kLettuce, {"UPGRADED_MEAT_PATTY_2"},
                  "plated_lettuce_d0_o0", "tray_lettuce"}),
    [](const auto& info) { return std::string(info.param.name); });

// An add-on tray of any kind, with distinct looks, on the kitchen's worktop.
template <class Kind>
Kind& extraTray(KitchenFixture& f, const std::string& name) {
    auto& o = f.obj("Kitchen/Trays").addChild(name);
    o.addComponent<eng::Image>("tray", true);
    auto& effect = o.addChild("UnlockEffect");
    // Starts switched off, so finding it active later proves that upgradeItem turned it on.
    effect.setActive(false);
    auto& a = o.addComponent<Kind>();
    a.unlockParticles = eng::Ref<eng::GameObject>(&effect);
    auto looks = a.looks();
    auto fill = [](std::vector<std::string>& v, const std::string& stem) {
        v = {stem + "0", stem + "1", stem + "2"};
    };
    // looks() hands out pointers to the tray's own arrays, so writing through them changes the
    // component even though looks is a local copy. The cast is valid because those arrays belong
    // to a non-const component. Each name tells its source: dish2_1 is the second element of the
    // third array.
    fill(*const_cast<std::vector<std::string>*>(looks.plateByDishLevel[0]), "dish0_");
    fill(*const_cast<std::vector<std::string>*>(looks.plateByDishLevel[1]), "dish1_");
    fill(*const_cast<std::vector<std::string>*>(looks.plateByDishLevel[2]), "dish2_");
    fill(*const_cast<std::vector<std::string>*>(looks.raw), "raw_");
    return a;
}

TEST_F(KitchenFixture, AddOnsWithoutADishAlwaysTakeTheLevel2Looks) {
    eng::prefs().setInt("UPGRADE_DOSA_SALAD_1", 1);
    eng::prefs().setInt("UPGRADED_DOSA_1", 1);  // the dosa's own step changes nothing here
    eng::prefs().setInt("UNLOCK_CHINIES_RICE_SAUCE1", 1);  // no underscore before the step
    build(2);
    auto& salad = extraTray<AdOn1_2>(*this, "DosaSalad");
    // The tray is added after build, so the test has to call upgradeItem itself. The default
    // unlock must be set first, since a tray with neither a key nor this flag gets hidden.
    salad.byDefaultUnlock = true;
    salad.upgradeItem();
    EXPECT_EQ(salad.vegiPlateImage, "dish2_1");
    EXPECT_EQ(salad.gameObject().getComponent<eng::Image>()->sprite, "raw_1");
    EXPECT_EQ(salad.priceOfItem, eco().PRICE_OF_DOSA_SALAD());
    auto& riceSauce = extraTray<AdOn2_1>(*this, "RiceSauce");
    riceSauce.byDefaultUnlock = true;
    riceSauce.upgradeItem();
    EXPECT_EQ(riceSauce.ownLevel(), 1);
    // Own step 1 picks the second element, as for the salad, but here from the first array instead
    // of the third.
    EXPECT_EQ(riceSauce.saucePlateImage, "dish0_1");
}

TEST_F(KitchenFixture, AddOnPricesAreReadAtLevelStart) {
    unlockAllAddOns();
    // Changed before build, because the tray copies the price at level start; the plate then
    // totals the patty's price plus 7.
    eco().PRICE_OF_KITCHUP(7);
    build(2);
    EXPECT_EQ(get<AddOn>(kKetchup).priceOfItem, 7);
    pattyOnPlate();
    tap(kKetchup);
    EXPECT_EQ(get<PattyPlate>(pattyPlate(1)).priceOfItems, eco().PRICE_OF_PATTY() + 7);
}

TEST_F(KitchenFixture, UnlockEffectComesOncePerTrayEver) {
    build(2);
    auto& tray = extraTray<AdOn1_2>(*this, "DosaSalad");
    auto& locked = extraTray<AdOn3_2>(*this, "DosaSauce");
    tray.byDefaultUnlock = true;
    tray.upgradeItem();
    locked.upgradeItem();
    EXPECT_TRUE(tray.gameObject().activeSelf());
    EXPECT_TRUE(tray.unlockParticles->activeSelf());
    EXPECT_FALSE(locked.gameObject().activeSelf()) << "no key, not by default: hidden";
    // This stored key, made from the tray's name, remembers that the effect has been shown and is
    // what holds back a repeat.
    EXPECT_EQ(eng::prefs().getInt("UnlockItemWithName_DosaSaladParticles"), 1);
    auto upgradeSounds = [] {
        const auto& s = kitchen::trace().sounds;
        return std::count(s.begin(), s.end(), "upgradeItem");
    };
    // Two trays were upgraded but one sound is expected, since the locked tray stays silent.
    EXPECT_EQ(upgradeSounds(), 1);
    // Switched off by hand, so that the second upgradeItem would be caught if it lit the effect
    // again.
    tray.unlockParticles->setActive(false);
    tray.upgradeItem();  // a second fan-out in the same level
    EXPECT_EQ(upgradeSounds(), 1);
    EXPECT_FALSE(tray.unlockParticles->activeSelf());
}

TEST_F(KitchenFixture, LevelUnlockedTraysShowAndOthersStayHidden) {
    unlock("TomatoSalad");
    build(3);
    EXPECT_TRUE(obj(kTomato).activeSelf());
    EXPECT_FALSE(obj(kKetchup).activeSelf());
    EXPECT_FALSE(obj(kLettuce).activeSelf());
}

TEST_F(KitchenFixture, ATrayThatTakesNoTapsMakesNoCopy) {
    unlockAllAddOns();
    build(2);
    pattyOnPlate();
    gm->vegitableManager->disableTouch();
    // Taken as a baseline because the trace counts up; a refused tap must not switch off the
    // tutorial hint either.
    const int hintsOff = kitchen::trace().offTutorialCalls;
    tap(kTomato);
    EXPECT_FALSE(get<AddOn>(kTomato).cloneObject);
    EXPECT_EQ(kitchen::trace().offTutorialCalls, hintsOff);
    gm->vegitableManager->enableTouch();
    tap(kTomato);
    // The patty dish brings two entries and the tomato adds the third, so the refused tap left
    // nothing behind.
    EXPECT_EQ(get<PattyPlate>(pattyPlate(1)).orderNames.size(), 3u);
}

TEST_F(KitchenFixture, AutoAddPutsTheSaladOnWithoutATap) {
    unlockAllAddOns();
    build(2);
    pattyOnPlate();
    // Blocking taps shows that the automatic route does not depend on the trays being touchable.
    gm->vegitableManager->disableTouch();
    gm->vegitableManager->adAdOn1InPlateAuto();
    EXPECT_TRUE(get<PattyPlate>(pattyPlate(1)).isAdOn1Added);
}

TEST_F(KitchenFixture, ABareCopyLeavesTheTraysChildrenBehind) {
    build(2);
    auto& sauce = extraTray<AdOn4_5>(*this, "TemporaSauce");
    sauce.byDefaultUnlock = true;
    sauce.upgradeItem();
    sauce.onClick();
    ASSERT_TRUE(sauce.cloneObject);
    // The copy starts with the tray's children, such as UnlockEffect, and these must be marked
    // destroyed. No frame has run since the click, so the destroyed objects can still be
    // inspected.
    for (auto& c : sauce.cloneObject->children()) EXPECT_TRUE(c->isDestroyed());
    EXPECT_TRUE(sauce.cloneObject->isDestroyed()) << "no tempora plate in this kitchen";
}

// ---- buns

struct BunCase {
    const char* name;
    std::vector<std::string> steps;  // "UPGRADED_MEAT_PATTY_" steps stored as 1
    int price;                       // 0: the store's unchanged price
    std::string look;
};
void PrintTo(const BunCase& c, std::ostream* os) { *os << c.name; }
class PattyBunUpgrade : public KitchenFixture, public ::testing::WithParamInterface<BunCase> {};

TEST_P(PattyBunUpgrade, TheHighestStepSetsPriceAndLook) {
    for (auto& s : GetParam().steps) eng::prefs().setInt("UPGRADED_MEAT_PATTY_" + s, 1);
    // Read before build, so that the case without a step is compared with a price no upgrade could
    // have touched.
    const int before = eco().PRICE_OF_PATTY_BUN();
    build(2);
    pattyOnPlate();
    tap(kPattyBun);
    auto& plate = get<PattyPlate>(pattyPlate(1));
    ASSERT_EQ(plate.orderNames.size(), 3u);
    EXPECT_EQ(plate.orderNames.back(), "V-T");
    auto* bun = plate.parentOfItems->child(0);  // under everything
    ASSERT_NE(bun->getComponent<PattyBun>(), nullptr);
    EXPECT_EQ(bun->getComponent<PattyBun>()->priceOfItem, GetParam().price ? GetParam().price : before);
    EXPECT_EQ(bun->getComponent<eng::Image>()->sprite, GetParam().look);
}

// Price and look both follow the highest step: steps 1 and 2 together give 8 and bun_patty_2,
// exactly as step 2 alone does.
INSTANTIATE_TEST_SUITE_P(Cases, PattyBunUpgrade,
                         ::testing::Values(BunCase{"NoStep", {}, 0, "bun_patty"},
                                           BunCase{"Step1", {"1"}, 5, "bun_patty_1"},
                                           BunCase{"Steps1And2", {"1", "2"}, 8, "bun_patty_2"},
                                           BunCase{"OnlyStep2", {"2"}, 8, "bun_patty_2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitchenFixture, SausageBunsGoUnderTheFishAtTheHotDogPrice) {
    build(2);
    tap(kFishTray);
    // Gives the fish time to cook before the tap on the stove moves it to the plate.
    run(4.2);
    tap(fishStove(1));
    tap(kSausageBun);
    // The second bun is accepted too: two entries from the fish plus two buns make the four
    // expected below.
    tap(kSausageBun);
    auto& plate = get<FishPlate>(fishPlate(1));
    ASSERT_EQ(plate.orderNames.size(), 4u) << "a fish plate takes buns until it is reset";
    EXPECT_EQ(plate.orderNames[2], "V-P");
    auto* bun = plate.parentOfItems->child(0)->getComponent<SausagesBun>();
    ASSERT_NE(bun, nullptr);
    EXPECT_EQ(bun->priceOfItem, eco().PRICE_OF_HOT_DOG());
    EXPECT_EQ(plate.idOfProduct, "B1");
}

TEST_F(KitchenFixture, ABunWithNoDishToGoUnderDisappears) {
    build(2);
    tap(kSausageBun);
    tap(kPattyBun);
    // One frame has to pass before counting, so that the copies that found no dish are really
    // gone.
    h.step();
    EXPECT_EQ(copiesOf("SausageBunTrayCopy"), 0);
    EXPECT_EQ(copiesOf("PattyBunTrayCopy"), 0);
    // A tray that is not clickable adds nothing even with a dish waiting, so the plate keeps the
    // patty's two entries.
    get<Bun>(kPattyBun).isClickable = false;
    pattyOnPlate();
    tap(kPattyBun);
    EXPECT_EQ(get<PattyPlate>(pattyPlate(1)).orderNames.size(), 2u);
}

}  // namespace

// Looks, frames and sprite sets come from design data; a set shorter than the step asks for
// keeps the look that was there.
TEST_F(KitchenFixture, ShortDesignArraysKeepTheCurrentLook) {
    eng::prefs().setInt("UPGRADED_MEAT_PATTY_2", 1);
    eng::prefs().setInt("UNLOCK_KITCHUP_2", 1);
    build(2);
    auto& tray = get<Patty>(kPattyTray);
    // Only as many elements as the source has are overwritten: one entry turns a, b, c into raw0,
    // b, c.
    tray.Upgraded0mages = {"raw0"};  // shorter than the three it fills
    tray.Upgraded1Images.clear();
    tray.upgraded2Images.clear();
    tray.cookingItemRawImages = {"tray0"};
    tray.cookingItemPlate.clear();
    tray.imagesTransforamtion = {"a", "b", "c"};
    tray.plateCookingItemImage = "plate_before";
    tray.upgradeItem();
    EXPECT_EQ(tray.imagesTransforamtion, (std::vector<std::string>{"raw0", "b", "c"}));
    EXPECT_EQ(tray.plateCookingItemImage, "plate_before");

    auto& ketchup = get<Sauce>(kKetchup);
    // The stored ketchup step 2 asks for the third element, which an array of one does not have,
    // so the plate look must stay as it was.
    ketchup.sauceUpgrade2PlateImage = {"only0"};
    ketchup.sauceRawImage.clear();
    ketchup.saucePlateImage = "kept";
    ketchup.byDefaultUnlock = true;
    ketchup.upgradeItem();
    EXPECT_EQ(ketchup.saucePlateImage, "kept");

    auto& s = stove(pattyStove(1));
    s.counterImages.clear();
    s.counterChildImages = {"fill0"};
    tap(kPattyTray);
    run(1);
    auto* copy = itemOn(pattyStove(1));
    // Emptied on the copy already on the stove, because that copy holds its own sprites and
    // changing the tray now would not reach it.
    copy->imagesTransforamtion.clear();  // no burnt sprite either
    const auto cookedLook = copy->gameObject().child(0)->getComponent<eng::Image>()->sprite;
    // Long enough to pass both cooking and burning. The burnt flag must be set even though there
    // is no sprite to show for it.
    run(3.2 + 9.2);
    EXPECT_TRUE(copy->isBurnt);
    EXPECT_EQ(copy->gameObject().child(0)->getComponent<eng::Image>()->sprite, cookedLook);

    auto& bun = get<PattyBun>(kPattyBun);
    bun.upgradedBunImage.clear();
    bun.bunImages = "bun_kept";
    bun.upgradeItem();
    EXPECT_EQ(bun.bunImages, "bun_kept");
}
