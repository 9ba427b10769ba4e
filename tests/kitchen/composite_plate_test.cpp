// Side plates, two-part plates and the poori and pratha plates behind the plate dispatcher:
// which plate takes which item, the id and price after each placement, the hand-overs of the
// side plates, readiness for serving, and add-ons kept off plates on their way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/harness.h"

namespace {

// Drives the plate dispatcher without customers or stoves. SetUp builds a small scene and wires
// the managers to each other, plate() registers plates in the PlateManager's arrays, and cooked()
// and addOn() make loose items. A test hands those items to placeCookingItemInPlate, adAdOn or
// adAdOn3, or taps a plate with onClick, then reads the item's parent, the plate's flags, its id
// and its price. The pointers are null until SetUp has loaded the scene, and they refer to objects
// the scene owns, so nothing here deletes them.
struct PlateRig : ::testing::Test {
    testing_support::Harness h;
    GameManager* gm = nullptr;
    PlateManager* pm = nullptr;
    eng::GameObject* root = nullptr;
    eng::GameObject* loose = nullptr;
    // Shared by cooked() and addOn() so that two items of one ingredient still get different
    // object names: the first meat is mandi_meat1, and a rice made next is mandi_rice2.
    int made = 0;

    void SetUp() override {
        // The trace lives outside the fixture, so it is emptied here before a test reads
        // tutorialIds from it.
        kitchen::trace().clear();
        // The builder fills in gm, pm, root and loose through the captured this, so they can be
        // used only once the scene has been loaded below.
        h.engine->world.registerScene("Plates", [this](eng::Scene& s) {
            auto& services = s.createRoot("Services");
            services.addComponent<ItemsEconomy>();
            services.addComponent<ProductsGame>();
            auto& lvl = s.createRoot("Level");
            gm = &lvl.addComponent<GameManager>();
            // A starting level only. The tests of level-bound hints overwrite it before the
            // placement or tap that should log the hint.
            gm->levelNumber = 2;
            auto& cm = s.createRoot("Customers").addComponent<CustomerManager>();
            // The two managers refer to each other, so both must exist before either reference can
            // be set.
            cm.gameManager = eng::Ref<GameManager>(gm);
            gm->customerManager = eng::Ref<CustomerManager>(&cm);
            // The level object is switched off after its wiring. The tests still reach the
            // GameManager through gm and the references.
            lvl.setActive(false);
            root = &s.createRoot("Kitchen");
            pm = &root->addChild("Plates").addComponent<PlateManager>();
            pm->gameManager = eng::Ref<GameManager>(gm);
            gm->plateManager = eng::Ref<PlateManager>(pm);
            // plate() looks this object up by name to set each plate's trash, so the name must
            // stay the same in both places.
            root->addChild("Bin");
            loose = &root->addChild("Loose");
        });
        h.engine->world.loadSceneNow("Plates");
        h.step();
    }

    // Builds a plate of type P with the parts it refers to and appends it to the given dispatcher
    // array. Call order matters: the tests expect the first suitable plate in the array to take an
    // item, so the first call makes the preferred plate.
    template <class P>
    P& plate(std::vector<eng::Ref<P>>& array, const std::string& ingredient = "") {
        // Numbers run per array, so a mandi and a tempora plate in one test both get a Home1 and a
        // Slot1. That does no harm because each plate holds direct references to its own objects.
        const std::string n = std::to_string(array.size() + 1);
        auto& home = root->addChild("Home" + n);
        auto& slot = root->addChild("Slot" + n);
        auto& o = slot.addChild(std::string(typeid(P).name()) + n);
        o.addComponent<eng::Image>("plate", true);
        // Tests read isPlaying() on this component to tell whether a tap made the plate wobble.
        o.addComponent<ItemAnimation>();
        // Placed items become children of this object and not of the plate itself. on() compares
        // against it, and sibling indices count within it.
        auto& items = o.addChild("Items");
        auto& at = o.addChild("ItemsAt");
        auto& p = o.addComponent<P>();
        p.plateManager = eng::Ref<PlateManager>(pm);
        p.originalPosition = eng::Ref<eng::GameObject>(&home);
        p.positionOfItems = eng::Ref<eng::GameObject>(&at);
        p.parentOfItems = eng::Ref<eng::GameObject>(&items);
        p.trash = eng::Ref<eng::GameObject>(root->find("Bin"));
        p.nameOfItem = ingredient;
        p.isClickable = true;
        // The dispatcher is given plates only through its arrays, so a plate is registered last,
        // when its fields are filled in.
        array.push_back(eng::Ref<P>(&p));
        return p;
    }

    // A cooked item of a kind, as a stove leaves it.
    template <class K>
    eng::GameObject& cooked(const std::string& ingredient, int price, const std::string& tag = "") {
        auto& o = loose->addChild(ingredient + std::to_string(++made));
        o.tag = tag;
        o.addComponent<eng::Image>("cooked_" + ingredient, true);
        // The picture has to be child 0. Some kinds show their plated look on this child and
        // others on their own image, and the tests read it with child(0).
        o.addChild("Picture").addComponent<eng::Image>("picture_" + ingredient);
        auto& k = o.addComponent<K>();
        k.nameOfItem = ingredient;
        k.priceOfItem = price;
        // The sprite name is derived from the ingredient, so a test can check for plated_poori and
        // know which item's look was applied.
        k.plateCookingItemImage = "plated_" + ingredient;
        // Set by hand so that a test can place the item at once, with no cooking time to run.
        k.isCooked = true;
        return o;
    }
    // An add-on copy as its tray hands it on.
    template <class A>
    eng::GameObject& addOn(const std::string& ingredient, int price, const std::string& tag = "") {
        auto& o = loose->addChild(ingredient + std::to_string(++made));
        o.tag = tag;
        o.addComponent<eng::Image>("copy_" + ingredient);
        auto& a = o.addComponent<A>();
        a.nameOfItem = ingredient;
        a.priceOfItem = price;
        return o;
    }

    // True when the plate has taken the item, which shows as the item being moved under the
    // plate's item container.
    static bool on(const Plate& p, const eng::GameObject& item) {
        return item.parent() == p.parentOfItems.get();
    }
    // Reads the flag through a reference to the destroyed object, so the tests call it straight
    // after the hand-over, with no engine step in between.
    static bool gone(const eng::GameObject& item) { return item.isDestroyed(); }
};

// ---- cooked items: which plate takes which part

TEST_F(PlateRig, TwoPartsComeInEitherOrderAndTheSecondMeatGoesToTheNextPlate) {
    auto& p1 = plate(pm->mandiPlates);
    auto& p2 = plate(pm->mandiPlates);
    auto& meat1 = cooked<MandiMeat>("mandi_meat", 12, "mandiMeat");
    // Both plates are empty, so array order decides and p1 gets the meat.
    pm->placeCookingItemInPlate(meat1);
    EXPECT_TRUE(on(p1, meat1)) << "meat may wait on a plate without rice";
    EXPECT_TRUE(p1.isMeatPlaced);
    EXPECT_FALSE(p1.isMainItemPlaced);
    auto& rice = cooked<MandiRice>("mandi_rice", 8, "mandiRice");
    pm->placeCookingItemInPlate(rice);
    EXPECT_TRUE(on(p1, rice));
    EXPECT_TRUE(p1.isRicePlaced);
    EXPECT_EQ(p1.orderNames, (std::vector<std::string>{"mandi_meat", "mandi_rice"}))
        << "the plate's own name is never listed";
    EXPECT_TRUE(p1.isReadyToServe());
    auto& meat2 = cooked<MandiMeat>("mandi_meat", 12, "mandiMeat");
    pm->placeCookingItemInPlate(meat2);
    EXPECT_TRUE(on(p2, meat2)) << "next unlocked plate without meat, rice or not";
    auto& meat3 = cooked<MandiMeat>("mandi_meat", 12, "mandiMeat");
    // Both plates hold meat now. A cooked item that finds no place is left alone, whereas an
    // add-on that finds none is destroyed.
    pm->placeCookingItemInPlate(meat3);
    EXPECT_EQ(meat3.parent(), loose) << "no plate: the meat stays where it is";
    EXPECT_FALSE(gone(meat3));
}

TEST_F(PlateRig, ShawarmaMeatWaitsForABreadAndSkewerMeatDoesNot) {
    auto& s1 = plate(pm->shawarmaPlates);
    auto& s2 = plate(pm->shawarmaPlates);
    auto& meat = cooked<ShawarmaMeat>("shawarma_meat", 10, "shawarmaMeat");
    pm->placeCookingItemInPlate(meat);
    EXPECT_EQ(meat.parent(), loose);
    s2.isLocked = false;
    // Both plates are empty and unlocked, and the bread goes to the first of them.
    pm->placeCookingItemInPlate(cooked<ShawarmaBread>("shawarma_bread", 6, "shawarmaBread"));
    ASSERT_TRUE(s1.isBreadPlaced);
    // The same object is offered again: the earlier refusal left it fit for placing.
    pm->placeCookingItemInPlate(meat);
    EXPECT_TRUE(on(s1, meat));

    auto& k = plate(pm->skewerPlates);
    auto& skewer = cooked<SkewerMeat>("skewer_meat", 10, "skewerMeat");
    pm->placeCookingItemInPlate(skewer);
    EXPECT_TRUE(on(k, skewer)) << "placed without noodles";
}

TEST_F(PlateRig, BreadAndSideComeInEitherOrderAndLockedPlatesAreSkipped) {
    auto& locked = plate(pm->pooriPlates, "poori_plate");
    locked.isLocked = true;
    auto& p = plate(pm->pooriPlates, "poori_plate");
    auto& bhaji = cooked<Bhaji>("bhaji", 5);
    // The locked plate comes first in the array, so landing on p shows that the search passed over
    // it.
    pm->placeCookingItemInPlate(bhaji);
    EXPECT_TRUE(on(p, bhaji));
    EXPECT_TRUE(p.isBhajiPlaced);
    auto& poori = cooked<Poori>("poori", 7);
    pm->placeCookingItemInPlate(poori);
    EXPECT_TRUE(on(p, poori));
    // The plate's own name enters the list together with the poori and not with the first item,
    // which is why it stands second here.
    EXPECT_EQ(p.orderNames, (std::vector<std::string>{"bhaji", "poori_plate", "poori"}));
    EXPECT_EQ(p.idOfProduct, "B1_1") << "bhaji first gives the same dish";
    EXPECT_EQ(poori.siblingIndex(), 0) << "the poori is drawn below the bhaji";
    // The poori wears its plated look on its own image, while the bhaji wears it on its child
    // picture.
    EXPECT_EQ(poori.getComponent<eng::Image>()->sprite, "plated_poori");
    EXPECT_EQ(bhaji.child(0)->getComponent<eng::Image>()->sprite, "plated_bhaji");

    auto& r = plate(pm->prathaPlates, "pratha_plate");
    auto& kabab = cooked<Kabab>("kabab", 6);
    pm->placeCookingItemInPlate(kabab);
    EXPECT_TRUE(on(r, kabab));
    auto& pratha = cooked<Pratha>("pratha", 6);
    pm->placeCookingItemInPlate(pratha);
    EXPECT_EQ(pratha.child(0)->getComponent<eng::Image>()->sprite, "plated_pratha")
        << "the pratha shows its plate look on its picture";
}

// ---- id and price after each placement

struct Step {
    // A plain function pointer, so the lambdas in the table may capture nothing. They get the rig
    // as an argument because the table is built before any fixture exists.
    void (*place)(PlateRig&);
    const char* id;
    // The running total after the step, not the price of the item placed: mandi rice at 8 and meat
    // at 12 give 8 and then 20.
    int price;
};
struct AssemblyCase {
    const char* name;
    // Makes the one plate under test and returns it. The steps find it through the dispatcher's
    // array.
    Plate& (*build)(PlateRig&);
    std::vector<Step> steps;
};
// Lets GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const AssemblyCase& c, std::ostream* os) { *os << c.name; }

// Sends a cooked part through the same entry point a stove's item takes.
template <class K>
void cookedStep(PlateRig& r, const char* ingredient, int price, const char* tag) {
    r.pm->placeCookingItemInPlate(r.cooked<K>(ingredient, price, tag));
}
// The entry point for salads, herbs and broccoli. The number in the add-on's class does not tell
// which entry it needs: AdOn3_5 goes here, but AdOn1_5 goes through sauceStep.
template <class A>
void vegStep(PlateRig& r, const char* ingredient, int price, const char* tag = "") {
    r.pm->adAdOn(r.addOn<A>(ingredient, price, tag));
}
// Sauces have their own entry point, adAdOn3. A sauce step written with vegStep would test a
// different path.
template <class A>
void sauceStep(PlateRig& r, const char* ingredient, int price) {
    r.pm->adAdOn3(r.addOn<A>(ingredient, price));
}

// PlateRig already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class Assembly : public PlateRig, public ::testing::WithParamInterface<AssemblyCase> {};

// Each case has a single plate, so every step must land on it. The poori plate runs Garbage at 7,
// B1_1 at 12, B2_1 at 16 and B3_1 at 19, while the mandi plate has B1_3 from the rice alone.
TEST_P(Assembly, IdAndPriceFollowEveryPlacement) {
    Plate& p = GetParam().build(*this);
    int n = 0;
    for (const auto& s : GetParam().steps) {
        s.place(*this);
        ++n;
        // Checked with EXPECT so that the later steps still run, and the step number tells which
        // placement went wrong.
        EXPECT_EQ(p.idOfProduct, s.id) << "after placement " << n;
        EXPECT_EQ(p.priceOfServingItem, s.price) << "after placement " << n;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dishes, Assembly, ::testing::Values(
    AssemblyCase{"Mandi", [](PlateRig& r) -> Plate& { return r.plate(r.pm->mandiPlates); }, {
        {[](PlateRig& r) { cookedStep<MandiRice>(r, "mandi_rice", 8, "mandiRice"); }, "B1_3", 8},
        {[](PlateRig& r) { cookedStep<MandiMeat>(r, "mandi_meat", 12, "mandiMeat"); }, "B1_3", 20},
        {[](PlateRig& r) { vegStep<AdOn2_4>(r, "mandi_salad", 4); }, "B2_3", 24},
        {[](PlateRig& r) { sauceStep<AdOn4_4>(r, "mandi_sauce", 5); }, "B3_3", 29}}},
    AssemblyCase{"Tempora", [](PlateRig& r) -> Plate& { return r.plate(r.pm->temporaPlates); }, {
        {[](PlateRig& r) { cookedStep<TemporaRice>(r, "tempora_rice", 9, "temporaRice"); }, "B1_4", 9},
        {[](PlateRig& r) { cookedStep<TemporaMeat>(r, "tempora_meat", 11, "temporaMeat"); }, "B1_4", 20},
        {[](PlateRig& r) { vegStep<AdOn2_5>(r, "tempora_broccoli", 3); }, "B2_4", 23},
        {[](PlateRig& r) { sauceStep<AdOn4_5>(r, "tempora_sauce", 4); }, "B3_4", 27}}},
    AssemblyCase{"Skewer", [](PlateRig& r) -> Plate& { return r.plate(r.pm->skewerPlates); }, {
        {[](PlateRig& r) { cookedStep<SkewerNoodles>(r, "skewer_noodles", 7, "skewerNoodles"); }, "A1_4", 7},
        {[](PlateRig& r) { cookedStep<SkewerMeat>(r, "skewer_meat", 10, "skewerMeat"); }, "A1_4", 17},
        {[](PlateRig& r) { sauceStep<AdOn1_5>(r, "skewer_sauce", 3); }, "A2_4", 20},
        {[](PlateRig& r) { vegStep<AdOn3_5>(r, "skewer_herbs", 2, "adon3_5"); }, "A3_4", 22}}},
    AssemblyCase{"Poori", [](PlateRig& r) -> Plate& { return r.plate(r.pm->pooriPlates, "poori_plate"); }, {
        {[](PlateRig& r) { cookedStep<Poori>(r, "poori", 7, ""); }, "Garbage", 7},
        {[](PlateRig& r) { cookedStep<Bhaji>(r, "bhaji", 5, ""); }, "B1_1", 12},
        {[](PlateRig& r) { r.pm->clickedOnOnion(r.addOn<AdOn4_2>("poori_salad", 4)); }, "B2_1", 16},
        {[](PlateRig& r) { sauceStep<AdOn2_2>(r, "poori_sauce", 3); }, "B3_1", 19}}},
    AssemblyCase{"Pratha", [](PlateRig& r) -> Plate& { return r.plate(r.pm->prathaPlates, "pratha_plate"); }, {
        {[](PlateRig& r) { cookedStep<Pratha>(r, "pratha", 6, ""); }, "Garbage", 6},
        {[](PlateRig& r) { cookedStep<Kabab>(r, "kabab", 8, ""); }, "B1_2", 14},
        {[](PlateRig& r) { sauceStep<AdOn4_3>(r, "pratha_sauce", 3); }, "B2_2", 17},
        {[](PlateRig& r) { vegStep<AdOn2_3>(r, "pratha_salad", 2); }, "B3_2", 19}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PlateRig, ShawarmaAssemblesWithFriesFromItsSidePlate) {
    auto& s = plate(pm->shawarmaPlates);
    auto& fp = plate(pm->friesPlates);
    auto& fries = addOn<AdOn3_4>("shawarma_fries", 4, "adon3_4");
    // The fries go to their side plate first. Only a tap on that plate can move them to a
    // shawarma.
    pm->adAdOn(fries);
    ASSERT_TRUE(on(fp, fries));
    fp.onClick();
    EXPECT_TRUE(on(fp, fries)) << "no shawarma plate with meat: the fries stay";
    auto& bread = cooked<ShawarmaBread>("shawarma_bread", 6, "shawarmaBread");
    pm->placeCookingItemInPlate(bread);
    // Bread alone already has the dish's id, unlike a poori, which stays Garbage until its bhaji
    // comes.
    EXPECT_EQ(s.idOfProduct, "A1_3");
    auto& meat = cooked<ShawarmaMeat>("shawarma_meat", 10, "shawarmaMeat");
    pm->placeCookingItemInPlate(meat);
    // Bread 6 plus meat 10. The sauce at 3 and the fries at 4 later bring it to 23.
    EXPECT_EQ(s.priceOfServingItem, 16);
    EXPECT_EQ(meat.getComponent<eng::Image>()->sprite, "plated_shawarma_meat");
    // The meat's look holds the bread: the bread and the meat's own picture are hidden.
    EXPECT_FLOAT_EQ(bread.getComponent<eng::Image>()->color.a, 0);
    EXPECT_FLOAT_EQ(meat.child(0)->getComponent<eng::Image>()->color.a, 0);
    EXPECT_FLOAT_EQ(meat.getComponent<eng::Image>()->color.a, 1);
    auto& sauce = addOn<AdOn1_4>("shawarma_sauce", 3);
    pm->adAdOn3(sauce);
    EXPECT_EQ(s.idOfProduct, "A2_3");
    // The same tap that did nothing before now works, because the shawarma plate holds its meat.
    fp.onClick();
    EXPECT_TRUE(on(s, fries));
    EXPECT_FALSE(fp.isMainItemPlaced) << "the side plate is free at once";
    EXPECT_EQ(s.idOfProduct, "A3_3");
    EXPECT_EQ(s.priceOfServingItem, 23);
    // The sauce arrived before the fries yet ends above them, so the fries are inserted at index 2
    // and push the sauce from 2 to 3.
    EXPECT_EQ(fries.siblingIndex(), 2) << "above bread and meat, below the sauce";
    EXPECT_EQ(sauce.siblingIndex(), 3);
}

TEST_F(PlateRig, PrathaPiecesKeepOneDrawingOrderWhateverTheArrival) {
    for (bool sauceFirst : {true, false}) {
        // The plate of the first pass stays full, so the second pass adds its own. The new pieces
        // pass over the full plate and land on r.
        auto& r = plate(pm->prathaPlates, "pratha_plate");
        auto& kabab = cooked<Kabab>("kabab", 8);
        // The kabab is placed before the pratha in both passes, so the pratha has to move below a
        // piece that is already there.
        pm->placeCookingItemInPlate(kabab);
        auto& pratha = cooked<Pratha>("pratha", 6);
        pm->placeCookingItemInPlate(pratha);
        auto& sauce = addOn<AdOn4_3>("pratha_sauce", 3);
        auto& salad = addOn<AdOn2_3>("pratha_salad", 2);
        if (sauceFirst) {
            pm->adAdOn3(sauce);
            pm->adAdOn(salad);
        } else {
            pm->adAdOn(salad);
            pm->adAdOn3(sauce);
        }
        // Sibling indices mean something only under the right parent, so the test stops here if a
        // piece was not taken.
        ASSERT_TRUE(on(r, sauce) && on(r, salad));
        EXPECT_EQ(pratha.siblingIndex(), 0) << sauceFirst;
        EXPECT_EQ(sauce.siblingIndex(), 1) << sauceFirst;
        EXPECT_EQ(kabab.siblingIndex(), 2) << sauceFirst;
        EXPECT_EQ(salad.siblingIndex(), 3) << sauceFirst;
    }
}

// ---- add-on acceptance

TEST_F(PlateRig, EachAddOnWaitsForWhatItNeedsAndGoesOnOnce) {
    auto& m = plate(pm->mandiPlates);
    auto& earlySauce = addOn<AdOn4_4>("mandi_sauce", 5);
    pm->adAdOn3(earlySauce);
    EXPECT_TRUE(gone(earlySauce)) << "no plate with rice and meat";
    pm->placeCookingItemInPlate(cooked<MandiRice>("mandi_rice", 8, "mandiRice"));
    auto& salad = addOn<AdOn2_4>("mandi_salad", 4);
    pm->adAdOn(salad);
    EXPECT_TRUE(on(m, salad)) << "rice is enough for the salad";
    // The plate still has room for other parts but already has its salad, so the copy is destroyed
    // and not stacked.
    auto& salad2 = addOn<AdOn2_4>("mandi_salad", 4);
    pm->adAdOn(salad2);
    EXPECT_TRUE(gone(salad2));
    auto& sauce = addOn<AdOn4_4>("mandi_sauce", 5);
    pm->adAdOn3(sauce);
    EXPECT_TRUE(gone(sauce)) << "the sauce needs the meat too";

    // The same rule on another dish: the poori plate has its bread but no bhaji, so the sauce is
    // refused and its flag stays unset.
    auto& p = plate(pm->pooriPlates, "poori_plate");
    pm->placeCookingItemInPlate(cooked<Poori>("poori", 7));
    auto& pooriSauce = addOn<AdOn2_2>("poori_sauce", 3);
    pm->adAdOn3(pooriSauce);
    EXPECT_TRUE(gone(pooriSauce)) << "no plate with poori and bhaji";
    EXPECT_FALSE(p.isAdOn2Added);
}

struct FlyingCase {
    const char* name;
    bool toBin;  // else to a customer
};
void PrintTo(const FlyingCase& c, std::ostream* os) { *os << c.name; }
// Adds the case parameter to PlateRig, in the same way as Assembly does.
class FlyingPlate : public PlateRig, public ::testing::WithParamInterface<FlyingCase> {};

// A plate on its way out takes nothing more: a sauce tapped meanwhile must not ride along
// and vanish with the plate's reset.
TEST_P(FlyingPlate, TakesNoAddOns) {
    // Both plates get their two parts first. Otherwise the sauces would be refused for a missing
    // part and the test would prove nothing about plates on their way out.
    auto& m = plate(pm->mandiPlates);
    auto& t = plate(pm->temporaPlates);
    pm->placeCookingItemInPlate(cooked<MandiRice>("mandi_rice", 8, "mandiRice"));
    pm->placeCookingItemInPlate(cooked<MandiMeat>("mandi_meat", 12, "mandiMeat"));
    pm->placeCookingItemInPlate(cooked<TemporaRice>("tempora_rice", 8, "temporaRice"));
    pm->placeCookingItemInPlate(cooked<TemporaMeat>("tempora_meat", 12, "temporaMeat"));
    // The casts give both pointers the common type DishPlate*, which the braced list needs to have
    // one element type.
    for (DishPlate* p : {static_cast<DishPlate*>(&m), static_cast<DishPlate*>(&t)}) {
        if (GetParam().toBin) {
            // The first tap counts and the second starts the throw. No time runs between them.
            p->onClick();  // no customer wants it: each tap counts toward a throw
            p->onClick();
            ASSERT_TRUE(p->isOnWayToBin());
        } else {
            p->isSentToCustomer = true;  // as the matching marks a plate it sends off
        }
    }
    auto& mSauce = addOn<AdOn4_4>("mandi_sauce", 5);
    auto& tSauce = addOn<AdOn4_5>("tempora_sauce", 5);
    auto& mSalad = addOn<AdOn2_4>("mandi_salad", 4);
    auto& broccoli = addOn<AdOn2_5>("tempora_broccoli", 3);
    pm->adAdOn3(mSauce);
    pm->adAdOn3(tSauce);
    pm->adAdOn(mSalad);
    pm->adAdOn(broccoli);
    for (auto* a : {&mSauce, &tSauce, &mSalad, &broccoli}) EXPECT_TRUE(gone(*a)) << a->name;
    // The add-ons must also leave no mark: a set flag would mean that the plate had counted one it
    // never received.
    EXPECT_FALSE(m.isAdOn2Added);
    EXPECT_FALSE(t.isAdOn2Added);
}

INSTANTIATE_TEST_SUITE_P(Ways, FlyingPlate,
                         ::testing::Values(FlyingCase{"ToTheBin", true}, FlyingCase{"ToACustomer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- readiness

TEST_F(PlateRig, TwoPartPlateIsServedOnlyWithBothParts) {
    auto& m = plate(pm->mandiPlates);
    pm->placeCookingItemInPlate(cooked<MandiRice>("mandi_rice", 8, "mandiRice"));
    // With rice only, the tap is not counted at all, so doubleTap stays at 0.
    m.onClick();
    EXPECT_EQ(m.doubleTap, 0) << "an incomplete plate only wobbles";
    EXPECT_TRUE(m.gameObject().getComponent<ItemAnimation>()->isPlaying());
    pm->autoServePowerUpisActive();
    // Auto-serve is on, yet the plate with only rice must not be sent off by this call.
    pm->serveReadyItems();
    h.run(1);
    EXPECT_FALSE(m.isOnWayToBin());
    m.onClick();
    EXPECT_EQ(m.doubleTap, 1) << "under auto-serve a tap counts toward a throw";
    h.run(1);
    // One counted tap is short of the two that start a throw, so the plate is still in place and
    // takes the meat.
    pm->placeCookingItemInPlate(cooked<MandiMeat>("mandi_meat", 12, "mandiMeat"));
    EXPECT_TRUE(m.isReadyToServe());
}

TEST_F(PlateRig, PooriPlateIsTappableWithItsBreadAlone) {
    auto& p = plate(pm->pooriPlates, "poori_plate");
    pm->placeCookingItemInPlate(cooked<Poori>("poori", 7));
    // Bread alone is enough for this plate's tap to count, whereas a mandi plate with only rice
    // ignores it.
    p.onClick();
    EXPECT_EQ(p.doubleTap, 1) << "handed to the matching as Garbage: no customer takes it";
}

TEST_F(PlateRig, ResetClearsEveryPartAndAddOnFlag) {
    auto& m = plate(pm->mandiPlates);
    pm->placeCookingItemInPlate(cooked<MandiRice>("mandi_rice", 8, "mandiRice"));
    pm->placeCookingItemInPlate(cooked<MandiMeat>("mandi_meat", 12, "mandiMeat"));
    pm->adAdOn(addOn<AdOn2_4>("mandi_salad", 4));
    pm->adAdOn3(addOn<AdOn4_4>("mandi_sauce", 5));
    // Called directly, so the reset is tested without a customer or a flight.
    m.onServingAction();
    EXPECT_FALSE(m.isMainItemPlaced || m.isRicePlaced || m.isMeatPlaced || m.isMandiSaledPlaced ||
                 m.isAdOn2Added || m.isAdOn3Added);
    EXPECT_TRUE(m.orderNames.empty());
    // The flags are clear at once. Half a second passes before the plate is used again.
    h.run(0.5);
    auto& rice = cooked<MandiRice>("mandi_rice", 8, "mandiRice");
    pm->placeCookingItemInPlate(rice);
    EXPECT_TRUE(on(m, rice));
    // The first dish came to 29, so 8 shows that the old price was dropped. A price carried over
    // would read 37.
    EXPECT_EQ(m.priceOfServingItem, 8);
}

TEST_F(PlateRig, LevelHintsFollowTheirRows) {
    // Set before the placement, because the hint is logged while the item is being placed.
    gm->levelNumber = 124;
    plate(pm->mandiPlates);
    pm->placeCookingItemInPlate(cooked<MandiMeat>("mandi_meat", 12, "mandiMeat"));
    EXPECT_EQ(kitchen::trace().tutorialIds, (std::vector<std::string>{"B1_3", "B2_3"}))
        << "the meat's hint comes after the plate's step";
    // Drops the mandi hints so that the count below covers the poori plate alone.
    kitchen::trace().clear();
    gm->levelNumber = 47;
    plate(pm->pooriPlates, "poori_plate");
    pm->placeCookingItemInPlate(cooked<Poori>("poori", 7));
    pm->placeCookingItemInPlate(cooked<Bhaji>("bhaji", 5));
    pm->adAdOn3(addOn<AdOn2_2>("poori_sauce", 3));
    const auto& ids = kitchen::trace().tutorialIds;
    // Of the three placements, the poori logs no B2_1, the bhaji completes the plate and logs one,
    // and the sauce logs the second.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "B2_1"), 2)
        << "at the placement that completes the plate and at each add-on after it";
}

// ---- side plates

TEST_F(PlateRig, SideItemsGoToTheFirstFreeSidePlateOrAreDestroyed) {
    auto& o1 = plate(pm->onionPlates);
    auto& o2 = plate(pm->onionPlates);
    o2.isLocked = true;
    auto& a = addOn<AdOn4_2>("poori_salad", 4);
    pm->adAdOn(a);
    EXPECT_TRUE(on(o1, a));
    EXPECT_EQ(kitchen::trace().tutorialIds.back(), "B2_1");
    // The first plate is taken and the second is locked, so this one salad meets both reasons for
    // refusal.
    auto& b = addOn<AdOn4_2>("poori_salad", 4);
    pm->adAdOn(b);
    EXPECT_TRUE(gone(b)) << "every free onion plate is taken or locked";
}

TEST_F(PlateRig, OnionPlateHandsItsSaladToAReadyPooriPlateOnly) {
    auto& onion = plate(pm->onionPlates);
    auto& p = plate(pm->pooriPlates, "poori_plate");
    auto& salad = addOn<AdOn4_2>("poori_salad", 4);
    // The look the salad must switch to when it moves from the onion plate to the poori plate.
    salad.getComponent<AdOn4_2>()->vegiPlateImage = "salad_on_poori";
    pm->adAdOn(salad);
    pm->placeCookingItemInPlate(cooked<Poori>("poori", 7));
    // A tap that finds no ready poori plate must leave the onion plate occupied, or the salad
    // would be lost or covered by the next one.
    onion.onClick();
    EXPECT_TRUE(on(onion, salad)) << "the poori plate has no bhaji yet";
    EXPECT_TRUE(onion.isMainItemPlaced);
    pm->placeCookingItemInPlate(cooked<Bhaji>("bhaji", 5));
    onion.onClick();
    EXPECT_TRUE(on(p, salad));
    EXPECT_TRUE(p.isAdOn3Added);
    EXPECT_FALSE(onion.isMainItemPlaced);
    EXPECT_EQ(salad.getComponent<eng::Image>()->sprite, "salad_on_poori");
    // Indices start at 0, so the last of the children stands at childCount minus 1.
    EXPECT_EQ(salad.siblingIndex(), static_cast<int>(p.parentOfItems->childCount()) - 1)
        << "the salad is drawn last";
}

TEST_F(PlateRig, EmptyOnionPlateWobblesAndEmptyFriesPlateDoesNot) {
    auto& onion = plate(pm->onionPlates);
    auto& fries = plate(pm->friesPlates);
    onion.onClick();
    fries.onClick();
    EXPECT_TRUE(onion.gameObject().getComponent<ItemAnimation>()->isPlaying());
    EXPECT_FALSE(fries.gameObject().getComponent<ItemAnimation>()->isPlaying());
}

TEST_F(PlateRig, SheeraBowlPassesItsJalaibiOnWhenAJalaibiPlateIsFree) {
    auto& bowl = plate(pm->sheeraPlates);
    auto& jp = plate(pm->jalaibiPlates, "jalaibi_plate");
    // Setting the flag by hand is enough to make the plate count as taken, with no real jalaibi on
    // it.
    jp.isMainItemPlaced = true;  // taken
    auto& j = cooked<Jalaibi>("jalaibi", 6);
    j.getComponent<Jalaibi>()->sheeraBowl = "jalaibi_in_bowl";
    // The jalaibi goes to the bowl and not straight to a plate. It reaches the plate only through
    // a tap on the bowl.
    pm->placeCookingItemInPlate(j);
    ASSERT_TRUE(on(bowl, j));
    EXPECT_EQ(j.getComponent<eng::Image>()->sprite, "jalaibi_in_bowl");
    auto& j2 = cooked<Jalaibi>("jalaibi", 6);
    pm->placeCookingItemInPlate(j2);
    EXPECT_EQ(j2.parent(), loose) << "every bowl holds one: the jalaibi stays on its stove";
    // With the only jalaibi plate taken, the tap leaves both the jalaibi and the bowl as they
    // were.
    bowl.onClick();
    EXPECT_TRUE(on(bowl, j));
    jp.isMainItemPlaced = false;
    // The level is changed before the tap because the hand-over itself logs the hint checked
    // below.
    gm->levelNumber = 86;
    bowl.onClick();
    EXPECT_TRUE(on(jp, j));
    EXPECT_FALSE(bowl.isMainItemPlaced);
    EXPECT_EQ(kitchen::trace().tutorialIds.back(), "A1_2");
}

TEST_F(PlateRig, SidePlatesOpenByTheirKeys) {
    auto& onion = plate(pm->onionPlates);
    onion.isLocked = true;
    // This number is the ending of the stored key: plate 1 opens by UNLOCK_PLATE_ONION_1.
    onion.unlockedNumber = 1;
    onion.unlockImage = "onion_plate_open";
    auto& lock = root->addChild("Lock");
    onion.lockOfPlate = eng::Ref<eng::GameObject>(&lock);
    // The first call runs before the key is stored and must change nothing, which shows that the
    // key opens the plate and not the call alone.
    pm->upgradePlates();
    EXPECT_TRUE(onion.isLocked);
    kitchen::storeInt("UNLOCK_PLATE_ONION_1", 1);
    pm->upgradePlates();
    EXPECT_FALSE(onion.isLocked);
    // Opening has three visible effects that belong together: the plate is unlocked, its lock
    // object is hidden and its sprite changes to unlockImage.
    EXPECT_FALSE(lock.activeSelf());
    EXPECT_EQ(onion.gameObject().getComponent<eng::Image>()->sprite, "onion_plate_open");
}

}  // namespace
