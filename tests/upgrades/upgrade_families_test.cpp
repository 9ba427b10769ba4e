// The dish, side-item, machine and coins upgrade families, each checked row by row against
// its design table through the upgrade window: gate, step prices, the dialog's pairs and what
// a purchase writes.
#include <gtest/gtest.h>

#include <string>

#include "core/products_game.h"
#include "frontend/menu_fixture.h"
#include "platform/files.h"
#include "services/m_offer_service.h"
#include "services/service_log.h"
#include "upgrades/coins_upgrades.h"
#include "upgrades/dish_upgrades.h"
#include "upgrades/machine_upgrades.h"
#include "upgrades/side_upgrades.h"

using namespace menu_test;
using T = ItemsEconomy::Tuning;

namespace {

// Far above what any single row costs; the dearest item takes 6500 + 17500 = 24000 for both steps.
constexpr int kWallet = 1000000;

// Opens the upgrade window on a full wallet, with the flags of levels 1 to 12 set. Items gated at
// a later level therefore start locked, and a test that buys one has to set its level flag first.
struct FamilyTest : MenuFixture {
    void SetUp() override {
        MenuFixture::SetUp();
        for (int n = 1; n <= 12; ++n) set(GC::key(GC::levelNumber, n), 1);
        set(GC::totalCoins, kWallet);
        // The flags and the wallet are stored before the menu opens, so that the menu starts from
        // them.
        openMenu();
        eco().initializeData(12, 1);
        map().commonDataOfTargetScreen();
        map().clickOnUpgradeButton();
        h.step(2);
    }
    // Finds the item by its object name anywhere in the scene and prints the name if it is not
    // there.
    UpgradeItems& item(const std::string& name) {
        auto* o = h.scene().findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<UpgradeItems>();
    }
    // Opens the buy dialog and pays; the dialog's advantage numbers as shown before paying.
    std::pair<std::string, std::string> buy(const std::string& name) {
        upgrades().clickOnItemForUpgrade(item(name).gameObject());
        // The two texts are copied before the OK click, as the purchase changes the numbers behind
        // them.
        std::pair<std::string, std::string> shown{upgrades().textAdvantageOfDialogue[0]->text,
                                                  upgrades().textAdvantageOfDialogue[1]->text};
        upgrades().clickOnOkButton();
        // Gives the window some frames to finish the purchase before a test looks at the result.
        h.step(20);
        return shown;
    }
    int coins() { return eco().SET_GET_TOTAL_COINS_OF_GAME(); }
    // The gate closed: the item is locked and names the level shown.
    void expectGate(const std::string& name, int gate, int shown) {
        set(GC::key(GC::levelNumber, gate), 0);
        // The refresh makes the item take up the changed level flag. The second one below leaves
        // the item unlocked, which the purchases that follow rely on.
        item(name).updateStatusOfUpgrade();
        EXPECT_FALSE(item(name).isUnlocked);
        EXPECT_EQ(item(name).unlockLevelNumber, shown);
        set(GC::key(GC::levelNumber, gate), 1);
        item(name).updateStatusOfUpgrade();
        EXPECT_TRUE(item(name).isUnlocked);
    }
    // The picture name the product catalogue currently gives for an ingredient, which the tests
    // compare before and after a purchase.
    std::string look(std::string_view ingredient) { return ProductsGame::instance()->getSprite(ingredient); }
};

// A row of a price table: gate, level shown, step-flag prefix, step prices, the coins each
// step adds to the served price, and the dialog's first quantity.
struct PriceRow {
    const char* name;
    // gate is the level whose flag opens the item, shown the number the locked item displays. They
    // can differ either way: Fries_L_Upgrade has 4 and 3, TemporaMeatUpgrade 160 and 161.
    int gate, shown;
    // GC::key joins this with a step number, so each step has a stored flag of its own.
    const char* prefix;
    int price1, price2;
    // The economy value that the two steps raise.
    T property;
    // Each amount comes on top of the one before: 2 and 4 leave the price 6 higher.
    int added1, added2;
    // Four for DosaUpgrade and JalaibiUpgrade; the other rows keep the default.
    int quantityFrom = 1;
};

// GoogleTest finds this by name and prints the row's name in messages instead of its raw bytes.
void PrintTo(const PriceRow& r, std::ostream* os) { *os << r.name; }

// Supplies the last part of each test's name. A CoinsRow keeps its name inside its price member,
// so the requires check picks that path, and rows with a name of their own take the other.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    if constexpr (requires { info.param.price; }) return info.param.price.name;
    else return info.param.name;
}

// Buys both steps of a price item: the dialog shows the price before and after what the
// purchase really adds, each step's flag is written and the price rises by that amount.
void checkPriceRow(FamilyTest& t, const PriceRow& r) {
    // Works on a fixture passed by reference so that the dish, side and coins suites can share it.
    // For KababUpgrade the price goes from p to p + 2 and then p + 6, while the wallet loses 3300
    // and then 11000.
    SCOPED_TRACE(r.name);
    // Comes first because it also leaves the gate open; without that, rows beyond level 12 could
    // not be bought.
    t.expectGate(r.name, r.gate, r.shown);
    auto& it = t.item(r.name);
    // The starting price is read here and not listed in the table, so the checks below are about
    // the change alone.
    const int p = t.eco().tuning(r.property);
    EXPECT_EQ(it.unlockedNumber, 1);
    EXPECT_EQ(it.priceOfUpgrade, r.price1);
    EXPECT_EQ(it.quantityFrom, r.quantityFrom);
    EXPECT_EQ(it.quantityTo, 1);
    const int before = t.coins();
    auto shown = t.buy(r.name);
    EXPECT_EQ(shown.first, std::to_string(p));
    EXPECT_EQ(shown.second, std::to_string(p + r.added1));
    EXPECT_EQ(t.coins(), before - r.price1);
    EXPECT_EQ(t.get(GC::key(r.prefix, 1)), 1);
    // The first purchase must not touch the flag of the second step.
    EXPECT_EQ(t.get(GC::key(r.prefix, 2)), 0);
    EXPECT_EQ(t.eco().tuning(r.property), p + r.added1);
    EXPECT_EQ(it.unlockedNumber, 2);
    EXPECT_EQ(it.priceOfUpgrade, r.price2);
    shown = t.buy(r.name);
    EXPECT_EQ(shown.first, std::to_string(p + r.added1));
    EXPECT_EQ(shown.second, std::to_string(p + r.added1 + r.added2));
    EXPECT_EQ(t.coins(), before - r.price1 - r.price2);
    EXPECT_EQ(t.get(GC::key(r.prefix, 2)), 1);
    EXPECT_EQ(t.eco().tuning(r.property), p + r.added1 + r.added2);
    EXPECT_TRUE(it.isUpgradedComplete);
    // unlockedNumber is the step on sale next, so it ends one past the last: 3 after two steps.
    EXPECT_EQ(it.unlockedNumber, 3);
}

// ---------------------------------------------------------------- dishes

const PriceRow kDishRows[] = {
    {"Chinies_Rice_Upgrade", 21, 21, "UPGRADED_CHINIES_RICE_", 350, 750, T::PRICE_OF_CHINIES_RICE, 2, 2},
    {"DosaUpgrade", 1, 1, "UPGRADED_DOSA_", 2500, 4000, T::PRICE_OF_DOSA, 2, 2, 4},
    {"FishUpgrade", 1, 1, "UPGRADED_MEAT_FISH_", 300, 800, T::PRICE_OF_FISH, 2, 2},
    {"KababUpgrade", 81, 81, "UPGRADED_KABAB_", 3300, 11000, T::PRICE_OF_KABAB, 2, 4},
    {"KheerUpgrade", 86, 86, "UPGRADE_KHEER_", 3000, 9500, T::PRICE_OF_KHEER, 2, 4},
    {"MandiMeatUpgrade", 1, 1, "UPGRADED_MANDI_MEAT_", 3300, 12500, T::PRICE_OF_MANDI_MEAT, 2, 2},
    {"MandiRiceUpgrade", 1, 1, "UPGRADED_MANDI_RICE_", 3100, 14500, T::PRICE_OF_MANDI_RICE, 2, 2},
    {"SteakUpgrade", 1, 1, "UPGRADED_MEAT_PATTY_", 300, 800, T::PRICE_OF_PATTY, 2, 2},
    {"TemporaMeatUpgrade", 160, 161, "UPGRADED_TEMPORA_MEAT_", 3300, 12500, T::PRICE_OF_TEMPORA_MEAT, 2, 2},
    {"TemporaRiceUpgrade", 160, 161, "UPGRADED_TEMPORA_RICE_", 3100, 14500, T::PRICE_OF_TEMPORA_RICE, 2, 2},
    {"GulabJamanUpgrade", 90, 90, "UNLOCK_GULAB_JAMAN_", 3300, 10000, T::PRICE_OF_GULAB_JAMAN, 4, 2},
    {"JalaibiUpgrade", 81, 81, "UPGRADED_JALAIBI_", 3300, 11500, T::PRICE_OF_JALAIBI, 2, 2, 4},
    {"BhajiUpgrade", 1, 1, "UPGRADED_BHAJI_", 2000, 3000, T::PRICE_OF_BHAJI, 2, 4},
    {"PooriUpgrade", 1, 1, "UPGRADED_POORI_", 2000, 3000, T::PRICE_OF_POORI, 4, 4},
    {"SkewerMeatUpgrade", 160, 161, "UPGRADED_SKEWER_MEAT_", 3500, 14550, T::PRICE_OF_SKEWER_MEAT, 2, 2},
    {"SkewerNoodlesUpgrade", 160, 161, "UPGRADED_SKEWER_NOODLES_", 3300, 9900, T::PRICE_OF_SKEWER_NOODLES, 2, 2},
    {"PrathaUpgrade", 81, 81, "UPGRADED_PRATHA_", 4000, 11500, T::PRICE_OF_PRATHA, 4, 4},
    {"ShashlikUpgrade", 21, 21, "UPGRADED_MEAT_SHASHLIK_", 350, 750, T::PRICE_OF_SHASHLIK, 2, 2},
    {"shawarmaBreadUpgrade", 1, 1, "UPGRADED_SHAWARMA_BREAD_", 3300, 9900, T::PRICE_OF_SHAWARMA_BREAD, 2, 2},
    {"shawarmaMeatUpgrade", 1, 1, "UPGRADED_SHAWARMA_MEAT_", 3500, 14550, T::PRICE_OF_SHAWARMA_MEAT, 2, 2},
};

// Joins the fixture with GoogleTest's parameter interface. The suite is instantiated twice, for
// the dishes here and for the side items further down.
class PriceRows : public FamilyTest, public ::testing::WithParamInterface<PriceRow> {};

TEST_P(PriceRows, SellTheirTwoStepsAsTheTableSays) { checkPriceRow(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Dishes, PriceRows, ::testing::ValuesIn(kDishRows), rowName<PriceRow>);

// These two items add a different amount at each step, so the dialog has to use the amount of the
// step being sold: 2 then 4 for the kabab, 4 first for the gulab jaman.
TEST_F(FamilyTest, KababAndGulabJamanDialogsShowWhatThePurchaseAdds) {
    set(GC::key(GC::levelNumber, 81), 1);
    set(GC::key(GC::levelNumber, 90), 1);
    const int kabab = eco().PRICE_OF_KABAB();
    auto shown = buy("KababUpgrade");
    EXPECT_EQ(shown.second, std::to_string(kabab + 2));
    shown = buy("KababUpgrade");
    // The second dialog starts from the price already raised, not from the original one.
    EXPECT_EQ(shown.first, std::to_string(kabab + 2));
    EXPECT_EQ(shown.second, std::to_string(kabab + 6));
    EXPECT_EQ(eco().PRICE_OF_KABAB(), kabab + 6);
    const int jaman = eco().PRICE_OF_GULAB_JAMAN();
    shown = buy("GulabJamanUpgrade");
    EXPECT_EQ(shown.second, std::to_string(jaman + 4));
    EXPECT_EQ(eco().PRICE_OF_GULAB_JAMAN(), jaman + 4);
}

TEST_F(FamilyTest, DishStepsHandTheirLooksToTheOrderBubbles) {
    EXPECT_EQ(look("patty"), "patty");
    buy("SteakUpgrade");
    // The order picture follows the number of steps bought, from the plain name to _1 and then _2.
    EXPECT_EQ(look("patty"), "order_patty_1");
    buy("SteakUpgrade");
    EXPECT_EQ(look("patty"), "order_patty_2");
    // The fish bun takes the long plate only once both fish steps are bought.
    buy("FishUpgrade");
    // One fish step is not enough to change the plate.
    EXPECT_EQ(look("V-P"), "V-P");
    buy("FishUpgrade");
    EXPECT_EQ(look("V-P"), "order_fish_plate_long");
    // The bread's steps also dress the meat served in it; the meat's own steps do not.
    buy("shawarmaMeatUpgrade");
    // Bought first on purpose: the meat's own step leaves both its picture and the shared flag as
    // they were, so the change after the bread purchase can only come from the bread.
    EXPECT_EQ(look("shawarma_meat"), "shawarma_meat");
    EXPECT_EQ(get(GC::key(GC::ShawarmaMeatwithbreadUpgraded, 1)), 0);
    buy("shawarmaBreadUpgrade");
    EXPECT_EQ(look("shawarma_bread"), "order_shawarma_bread_1");
    EXPECT_EQ(look("shawarma_meat"), "order_shawarma_meat_1");
    EXPECT_EQ(get(GC::key(GC::ShawarmaMeatwithbreadUpgraded, 1)), 1);
}

TEST_F(FamilyTest, LockedDishLeavesTheOrderPictureAlone) {
    set(GC::key(GC::ShawarmaMeatwithbreadUpgraded, 0), 0);
    set(GC::key(GC::levelNumber, 21), 0);
    set(GC::key(GC::chiniesRiceUpgraded, 1), 1);
    // The first step's flag is stored but level 21 is closed, so this refresh must not hand the
    // step's picture on.
    item("Chinies_Rice_Upgrade").updateStatusOfUpgrade();
    EXPECT_EQ(look("chinese_rice"), "chinese_rice");
    set(GC::key(GC::levelNumber, 21), 1);
    // The same refresh with the gate open does hand it on, so the lock alone made the difference.
    item("Chinies_Rice_Upgrade").updateStatusOfUpgrade();
    EXPECT_EQ(look("chinese_rice"), "order_chinese_rice_1");
}

// The cupcake steps raise the stock an empty tray refills to; the dialog shows that stock.
TEST_F(FamilyTest, CupcakeSellsThreeStepsThatRaiseTheTrayRefill) {
    // Unlike the two-step rows this item has three steps, so it is followed in a loop of its own
    // and ends with unlockedNumber at 4.
    auto& cup = item("CupCakeUpgrade");
    const int before = coins();
    const int prices[] = {500, 800, 950};
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(cup.unlockedNumber, step);
        EXPECT_EQ(cup.priceOfUpgrade, prices[step - 1]);
        auto shown = buy("CupCakeUpgrade");
        // Index 0 of the table is the refill before any purchase, so step 1 shows entry 0 and then
        // entry 1.
        EXPECT_EQ(shown.first, std::to_string(kCupCakeRefillByStep[static_cast<size_t>(step - 1)]));
        EXPECT_EQ(shown.second, std::to_string(kCupCakeRefillByStep[static_cast<size_t>(step)]));
        EXPECT_EQ(get(GC::key(GC::cupCakeUpgraded, step)), 1);
    }
    EXPECT_EQ(coins(), before - 500 - 800 - 950);
    EXPECT_TRUE(cup.isUpgradedComplete);
    EXPECT_EQ(cup.unlockedNumber, 4);
    // Pins the refill sizes themselves, since the loop only compares the dialog with the same
    // table. The extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ((std::array{kCupCakeRefillByStep[1], kCupCakeRefillByStep[2], kCupCakeRefillByStep[3]}),
              (std::array{15, 23, 30}));
}

// ---------------------------------------------------------------- side items

const PriceRow kSideRows[] = {
    {"Fries_L_Upgrade", 4, 3, "UNLOCK_LETTUCE_", 400, 700, T::PRICE_OF_VEGITABLE_LETTUCE_SALAD, 1, 1},
    {"TomatoUpgrade", 3, 2, "UNLOCK_TOMATO_", 500, 800, T::PRICE_OF_VEGITABLE_TOMATO_SALAD, 1, 1},
    {"KitchupUpgrade", 5, 4, "UNLOCK_KITCHUP_", 500, 900, T::PRICE_OF_KITCHUP, 1, 1},
    {"Sauce_R_Upgrade", 7, 6, "UNLOCK_SAUCE_", 600, 1000, T::PRICE_OF_SAUCE, 1, 1},
    {"Onion_Mix_Salad_Upgrade", 23, 22, "UNLOCK_ONION_SALAD_", 400, 700, T::PRICE_OF_ONION_MIX_SALAD, 1, 1},
    {"Chinies_Rice_Sauce_Upgrade", 24, 23, "UNLOCK_CHINIES_RICE_SAUCE", 500, 900, T::PRICE_OF_CHINIES_RICE_SAUCE, 1, 1},
    {"BBQSauceUpgrade", 25, 24, "UNLOCK_BBQ_SAUCE_", 600, 1000, T::PRICE_OF_BBQ_SAUCE, 1, 1},
    {"Chinies_Rice_Salad_Upgrade", 27, 26, "UNLOCK_CHINIES_RICE_SALAD_", 500, 800, T::PRICE_OF_CHINIES_RICE_SALAD, 1, 1},
    {"DosaSaladUpgrade", 1, 1, "UPGRADE_DOSA_SALAD_", 1700, 2500, T::PRICE_OF_DOSA_SALAD, 2, 4},
    {"DosaSauceUpgrade", 1, 1, "UNLOCK_DOSA_SAUCE_", 1500, 2000, T::PRICE_OF_DOSA_SAUCE, 4, 2},
    {"PooriSaladUpgrade", 1, 1, "UNLOCK_POORI_SALAD_", 2000, 5000, T::PRICE_OF_POORI_SALAD, 2, 4},
    {"PooriSauceUpgrade", 1, 1, "UNLOCK_PORI_SAUCE_", 1700, 2500, T::PRICE_OF_POORI_SAUCE, 4, 2},
    {"PrathaSauceUpgrade", 87, 87, "UNLOCK_PRATHA_SAUCE_", 3600, 9000, T::PRICE_OF_PRATHA_SAUCE, 4, 2},
    {"PrathaSaladUpgrade", 92, 92, "UNLOCK_PRATHA_SALAD_", 3200, 10800, T::PRICE_OF_PRATHA_SALAD, 2, 4},
    {"ShawarmaSouceUpgrade", 123, 124, "UPGRADE_SHAWARMA_SAUCE_", 2700, 13550, T::PRICE_OF_SHAWARMA_SAUCE, 2, 4},
    {"ShawarmaFriesUpgrade", 124, 125, "UNLOCK_SHAWARMA_FRIES_", 2400, 11500, T::PRICE_OF_SHAWARMA_FRIES, 2, 4},
    {"MandiSaladUpgrade", 125, 126, "UNLOCK_MANDI_SALAD_", 2800, 12250, T::PRICE_OF_MANDI_SALAD, 1, 1},
    {"MandiSouceUpgrade", 127, 128, "UNLOCK_MANDI_SAUCE_", 2900, 12250, T::PRICE_OF_MANDI_SAUCE, 1, 1},
    {"SkewerSouceUpgrade", 163, 164, "UPGRADE_NOODLES_SAUCE_", 2700, 13550, T::PRICE_OF_SKEWER_SAUCE, 2, 4},
    {"SkewerSaladUpgrade", 164, 165, "UNLOCK_NOODLES_HERBS_", 2400, 11500, T::PRICE_OF_NOODLES_HERBS, 2, 4},
    {"TemporaSaladUpgrade", 165, 166, "UNLOCK_TEMPORA_BROKELY_", 2800, 12250, T::PRICE_OF_TEMPORA_BROKELY, 1, 1},
    {"TemporaSouceUpgrade", 167, 168, "UNLOCK_TEMPORA_SAUCE_", 2900, 12250, T::PRICE_OF_TEMPORA_SAUCE, 1, 1},
};

// Runs the PriceRows test again over the side-item table; the Sides prefix keeps its test names
// apart from those of the dishes.
INSTANTIATE_TEST_SUITE_P(Sides, PriceRows, ::testing::ValuesIn(kSideRows), rowName<PriceRow>);

TEST_F(FamilyTest, ShawarmaFriesStepsAlsoOpenTheFriesPlates) {
    set(GC::key(GC::levelNumber, 124), 1);
    // A fries step also writes the plate flag of the same number. The plate's second flag stays 0
    // until the second step is bought.
    buy("ShawarmaFriesUpgrade");
    EXPECT_EQ(get(GC::key(GC::unlockShawarmaFries, 1)), 1);
    EXPECT_EQ(get(GC::key(GC::unlockShawarmaPlate, 1)), 1);
    EXPECT_EQ(get(GC::key(GC::unlockShawarmaPlate, 2)), 0);
}

TEST_F(FamilyTest, SideOrderPicturesFollowTheDishTheyAreServedWith) {
    // The patty's step-2 flag alone picks the step-2 set.
    set(GC::key(GC::meatPattyUpgraded, 2), 1);
    // The number after d is the patty's step and the last one the tomato's own. Here that is 2 and
    // 0, even though the patty's first flag was never set.
    item("TomatoUpgrade").updateStatusOfUpgrade();
    EXPECT_EQ(look("tomato_salad"), "order_tomato_salad_d2_0");
    set(GC::key(GC::meatPattyUpgraded, 2), 0);
    set(GC::key(GC::meatPattyUpgraded, 1), 1);
    buy("TomatoUpgrade");
    // The patty is now at step 1 and one tomato step has been bought, hence d1_1.
    EXPECT_EQ(look("tomato_salad"), "order_tomato_salad_d1_1");
    // A side of its own set.
    buy("DosaSaladUpgrade");
    EXPECT_EQ(look("dosa_salad"), "order_dosa_salad_1");
}

TEST_F(FamilyTest, DeferredSidesShowTheirPictureAtTheNextRebuild) {
    set(GC::key(GC::levelNumber, 125), 1);
    // The purchase stores the new picture in the catalogue entry, but getSprite keeps answering
    // with the old one until some item's refresh rebuilds the lookup. Both states are checked in
    // turn.
    buy("MandiSaladUpgrade");
    auto* catalogue = ProductsGame::instance();
    EXPECT_EQ(catalogue->mandiSalad.look, "order_mandi_salad_1");
    EXPECT_EQ(look("mandi_salad"), "mandi_salad");
    item("DosaSaladUpgrade").updateStatusOfUpgrade();  // any rebuilding refresh
    EXPECT_EQ(look("mandi_salad"), "order_mandi_salad_1");
}

TEST_F(FamilyTest, OnlyTheStepTwoFlagStoredShowsFinished) {
    // One item from each family: side, dish, machine and coins.
    for (const char* name : {"TomatoUpgrade", "SteakUpgrade", "Lassi_Chatti_Upgrade", "GlassCoinsUpgrade"}) {
        SCOPED_TRACE(name);
        auto& it = item(name);
        // The cast gives access to the design's flag prefix and yields null for an item that is
        // not a StepUpgrade, which the ASSERT stops on.
        const auto* step = dynamic_cast<StepUpgrade*>(&it);
        ASSERT_NE(step, nullptr);
        set(GC::key(step->design().prefix, 2), 1);
        it.updateStatusOfUpgrade();
        EXPECT_TRUE(it.isUpgradedComplete);
        EXPECT_EQ(it.unlockedNumber, 3);
        // The refresh reads the flags without filling the gap: the missing first flag stays 0
        // although the item counts as finished.
        EXPECT_EQ(get(GC::key(step->design().prefix, 1)), 0);
    }
}

// ---------------------------------------------------------------- makers and machines

struct MachineRow {
    // Like a PriceRow, but without amounts, because each step of these machines takes exactly one
    // second off the timer.
    const char* name;
    int gate, shown;
    const char* prefix;
    int price1, price2;
    // The economy value that goes down with each step, where a price goes up.
    T timer;
};

void PrintTo(const MachineRow& r, std::ostream* os) { *os << r.name; }

const MachineRow kMachineRows[] = {
    {"Lassi_Chatti_Upgrade", 1, 1, "UNLOCK_LASSI_GLASSES_", 2500, 4000, T::TIMER_OF_CHATTI_LASSI},
    {"TandoorUpgrade", 84, 84, "UPGRADE_TANDOOR_", 4800, 14500, T::TIMER_OF_TANDOOR},
    {"GolGappy_MakerUpgrade", 1, 1, "UPGRADE_GOL_GAPPY_MAKER_", 2500, 4000, T::TIMER_OF_GOL_GAPPY_MAKING},
    {"PieMakerUpgrade", 21, 21, "UPGRADE_PIE_MAKER_", 400, 1100, T::TIMER_OF_PIE_MAKING},
    {"CakeMakerUpgrade", 1, 1, "UPGRADE_CAKE_MAKER_", 300, 1100, T::TIMER_OF_CAKE_MAKING},
    {"JuicerMachineUpgrade", 1, 1, "UNLOCK_JUICE_GLASSES_", 350, 1100, T::TIMER_OF_JUICER},
    {"SodaMachineUpgrade", 21, 21, "UNLOCK_JUICE_GLASSES_SODA_", 400, 1000, T::TIMER_OF_SODA_MACHINE},
    {"JuiceSugerCaneMachineUpgrade", 81, 81, "UNLOCK_JUICE_SUGER_CANE_GLASSES_", 5000, 13500,
     T::TIMER_OF_JUICE_SUGER_CANE_MACHINE},
    {"HummusMakerUpgrade", 1, 1, "UPGRADE_HUMMUS_MAKING_", 4300, 14000, T::TIMER_OF_HUMMUS},
    {"SweetStrawberryMakerUpgrade", 160, 161, "UPGRADE_SWEET_STRAWBERRY_MAKING_", 4300, 14000,
     T::TIMER_OF_SWEET_STRAWBERRY},
    {"ThaiJuiceUpgrade", 160, 161, "UNLOCK_THAI_JUICE_", 6500, 17500, T::TIMER_OF_THAI_JUICE_MACHINE},
    {"TurkishTeaUpgrade", 1, 1, "UNLOCK_COFFEE_CUP_", 6500, 17500, T::TIMER_OF_COFFEE_MACHINE},
};

class MachineRows : public FamilyTest, public ::testing::WithParamInterface<MachineRow> {};

// Buys both steps and follows the timer: starting from t, the dialog shows t to t - 1, then t - 1
// to t - 2. Quantities go up by one at the same time, from 1 to 2 and then 2 to 3.
TEST_P(MachineRows, SellTheirTwoStepsAsTheTableSays) {
    const MachineRow& r = GetParam();
    // Also leaves the gate open for the purchases in the loop.
    expectGate(r.name, r.gate, r.shown);
    auto& it = item(r.name);
    // Read once before buying, so both steps are measured from the same start.
    const int t = eco().tuning(r.timer);
    const int before = coins();
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(it.priceOfUpgrade, step == 1 ? r.price1 : r.price2);
        EXPECT_EQ(it.quantityFrom, step);
        EXPECT_EQ(it.quantityTo, step + 1);
        auto shown = buy(r.name);
        EXPECT_EQ(shown.first, std::to_string(t - step + 1));
        EXPECT_EQ(shown.second, std::to_string(t - step));
        EXPECT_EQ(get(GC::key(r.prefix, step)), 1);
        EXPECT_EQ(eco().tuning(r.timer), t - step);
    }
    EXPECT_EQ(coins(), before - r.price1 - r.price2);
    EXPECT_TRUE(it.isUpgradedComplete);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineRows, ::testing::ValuesIn(kMachineRows), rowName<MachineRow>);

TEST_F(FamilyTest, HummusMakerCountsItsItemsPerRunFromOne) {
    buy("HummusMakerUpgrade");
    // The count stands for 1 before any purchase, so the first step stores 2 and the second 3.
    EXPECT_EQ(get(GC::upgradeHummusMakingCount), 2);
    buy("HummusMakerUpgrade");
    EXPECT_EQ(get(GC::upgradeHummusMakingCount), 3);
    EXPECT_EQ(get(GC::hummasUpdateCounter), 0);  // the coins item keeps its own count
}

TEST_F(FamilyTest, MachineStepsDressTheOrderPictureAndTheCoinsButton) {
    auto& coinsItem = item("LassiGlassCoinsUpgrade");
    // A copy, not a reference, as the purchase below replaces the item's list and the test
    // compares the two.
    const auto own = coinsItem.upgradeImages;
    buy("Lassi_Chatti_Upgrade");
    EXPECT_EQ(look("lassi"), "order_lassi_1");
    // All three places of the coins item's list get the same machine picture, so its own steps do
    // not change what it shows.
    EXPECT_EQ(coinsItem.upgradeImages, std::vector<std::string>(3, "order_lassi_1"));
    EXPECT_EQ(coinsItem.pictureImage()->sprite, "order_lassi_1");
    EXPECT_NE(own, coinsItem.upgradeImages);
    // Buying the machine writes no coins flag, and the coins step no machine flag.
    EXPECT_EQ(get(std::string(GC::coinsUpgraded) + "UNLOCK_LASSI_GLASSES_1"), 0);
    buy("LassiGlassCoinsUpgrade");
    EXPECT_EQ(get(GC::key(GC::unlockLassiGlasses, 2)), 0);
    // The machine's second step still reaches the coins item after that item has had a purchase of
    // its own.
    buy("Lassi_Chatti_Upgrade");
    EXPECT_EQ(coinsItem.pictureImage()->sprite, "order_lassi_2");
}

TEST_F(FamilyTest, LockedCoinsItemKeepsItsBoxWhenTheMachineHandsAPicture) {
    auto& nan = item("NanCoinsUpgrade");
    // The gate of this item is level 84 and the fixture sets only 1 to 12. Were it unlocked, the
    // check below would say nothing about locked items.
    ASSERT_FALSE(nan.isUnlocked);
    // Calls the handover directly, without buying the tandoor. Casting to a reference throws if
    // the item is not a CoinsUpgrade, so a wrong type cannot pass unnoticed.
    dynamic_cast<CoinsUpgrade&>(nan).changeNanUpgradeImages("order_nan_1");
    EXPECT_EQ(nan.pictureImage()->sprite, nan.boxImage);
}

TEST_F(FamilyTest, CakeMakerTutorialPriceIsTheWalletLessTen) {
    eco().initializeData(7, 1);
    map().levelNumber = 7;
    // Takes away everything but 250 coins, so the price at level 7 comes to 250 - 10 = 240 and can
    // be paid.
    eco().SUBTRACT_TOTAL_COINS_OF_GAME(coins() - 250);
    auto& cake = item("CakeMakerUpgrade");
    EXPECT_EQ(cake.newPrice(), 240);
    EXPECT_TRUE(cake.marker()->activeSelf());
    // Changing the map's level is enough to bring back the table price of 300, which is now more
    // than the wallet holds.
    map().levelNumber = 8;
    EXPECT_EQ(cake.newPrice(), 300);
}

TEST_F(FamilyTest, IceCreamMachineTakesTwoSecondsAStepAndSaysSo) {
    // No kitchen has an ice-cream machine, so the window does not sell it.
    EXPECT_EQ(h.scene().findDeep("IceCreamMachineUpgrade"), nullptr);
    // The test adds an item of its own under the window, so the class is still covered.
    auto& o = h.scene().findDeep("UpgradeWindow")->addChild("IceCreamMachineUpgrade");
    auto& ice = o.addComponent<IceCreamMachineUpgrade>();
    // The refresh fills in price, quantities and advantage, which the loop reads before its first
    // purchase.
    ice.updateStatusOfUpgrade();
    const int t = eco().TIMER_OF_ICE_CREAM();
    const int prices[] = {400, 800, 1030};
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(ice.priceOfUpgrade, prices[step - 1]);
        EXPECT_EQ(ice.quantityFrom, step);
        EXPECT_EQ(ice.quantityTo, step + 1);
        EXPECT_EQ(ice.advantageFrom - ice.advantageTo, 2);
        // Buys without the dialog, as this item was added by hand and is not one of those the
        // window built.
        ice.upgradeClickedItem();
        EXPECT_EQ(get(GC::key(GC::unlockIceCreamGlasses, step)), 1);
    }
    // Three steps of two seconds each make six.
    EXPECT_EQ(eco().TIMER_OF_ICE_CREAM(), t - 6);
    EXPECT_TRUE(ice.isUpgradedComplete);
    EXPECT_EQ(ice.unlockedNumber, 4);
}

// ---------------------------------------------------------------- coins

struct CoinsRow {
    // The price part is checked by checkPriceRow exactly like a dish or a side item.
    PriceRow price;
    // The flag prefix of the machine this coins item belongs to.
    const char* machinePrefix;
};

void PrintTo(const CoinsRow& r, std::ostream* os) { *os << r.price.name; }

const CoinsRow kCoinsRows[] = {
    {{"LassiGlassCoinsUpgrade", 1, 1, "UPGRADED_COINS_UNLOCK_LASSI_GLASSES_", 3000, 5800, T::PRICE_OF_LASSI_GLASS, 4, 4},
     "UNLOCK_LASSI_GLASSES_"},
    {{"NanCoinsUpgrade", 84, 84, "UPGRADED_COINS_UPGRADE_TANDOOR_", 4000, 12000, T::PRICE_OF_NAN, 4, 4},
     "UPGRADE_TANDOOR_"},
    {{"SugerCaneJuiceCoinsUpgrade", 81, 81, "UPGRADED_COINS_UNLOCK_JUICE_SUGER_CANE_GLASSES_", 3600, 10500,
      T::PRICE_OF_JUICE_SUGER_CANE, 4, 4},
     "UNLOCK_JUICE_SUGER_CANE_GLASSES_"},
    {{"GlassCoinsUpgrade", 1, 1, "UPGRADED_COINS_UNLOCK_JUICE_GLASSES_", 600, 900, T::PRICE_OF_COLD_DRINK, 2, 2},
     "UNLOCK_JUICE_GLASSES_"},
    {{"SodaGlassCoinsUpgrade", 21, 21, "UPGRADED_COINS_UNLOCK_JUICE_GLASSES_SODA_", 600, 900,
      T::PRICE_OF_SODA_COLD_DRINK, 2, 2},
     "UNLOCK_JUICE_GLASSES_SODA_"},
    {{"GolGappyCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_GOL_GAPPY_MAKER_", 3000, 5800, T::PRICE_OF_GOL_GAPPY, 4,
      4},
     "UPGRADE_GOL_GAPPY_MAKER_"},
    {{"PieCoinsUpgrade", 21, 21, "UPGRADED_COINS_UPGRADE_PIE_MAKER_", 600, 900, T::PRICE_OF_PIE, 2, 2},
     "UPGRADE_PIE_MAKER_"},
    {{"CakeCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_CAKE_MAKER_", 600, 900, T::PRICE_OF_CAKE, 2, 2},
     "UPGRADE_CAKE_MAKER_"},
    {{"HummusCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_HUMMUS_MAKING_", 3000, 15000, T::PRICE_OF_HUMMUS, 2, 2},
     "UPGRADE_HUMMUS_MAKING_"},
    {{"SweetStrawberryCoinsUpgrade", 1, 1, "UPGRADED_COINS_UPGRADE_SWEET_STRAWBERRY_MAKING_", 3000, 15000,
      T::PRICE_OF_SWEET_STRAWBERRY, 2, 2},
     "UPGRADE_SWEET_STRAWBERRY_MAKING_"},
};

class CoinsRows : public FamilyTest, public ::testing::WithParamInterface<CoinsRow> {};

TEST_P(CoinsRows, SellTheirTwoStepsAsTheTableSaysUnderTheirMachinesKey) {
    const CoinsRow& r = GetParam();
    // A coins flag is the machine's key with the coins prefix in front: UPGRADED_COINS_ and
    // UPGRADE_TANDOOR_ together. The two sets of flags stay apart while the names show which
    // belong together.
    EXPECT_EQ(std::string(r.price.prefix), std::string(GC::coinsUpgraded) + r.machinePrefix);
    checkPriceRow(*this, r.price);
}

INSTANTIATE_TEST_SUITE_P(Coins, CoinsRows, ::testing::ValuesIn(kCoinsRows), rowName<CoinsRow>);

TEST_F(FamilyTest, HummusCoinsCountsItsPurchasesAndPicksItsPictures) {
    auto& hummus = item("HummusCoinsUpgrade");
    buy("HummusCoinsUpgrade");
    // This count starts at 0, so it equals the number of steps bought; the maker's count begins at
    // 1 and runs one ahead.
    EXPECT_EQ(get(GC::hummasUpdateCounter), 1);
    EXPECT_EQ(hummus.pictureImage()->sprite, "order_hummus_1");
    // The catalogue entry follows the step as well as the button's own picture.
    EXPECT_EQ(ProductsGame::instance()->hummus.look, "order_hummus_1");
    // Matches the logged text letter for letter, so its spelling has to stay the same in both
    // places.
    EXPECT_TRUE(logged("updata value>>>>1"));
    buy("HummusCoinsUpgrade");
    EXPECT_EQ(get(GC::hummasUpdateCounter), 2);
    EXPECT_EQ(ProductsGame::instance()->hummus.look, "order_hummus_2");
    EXPECT_EQ(get(GC::upgradeHummusMakingCount), 0);  // the maker keeps its own count
}

// ---------------------------------------------------------------- window

TEST_F(FamilyTest, ShortOfCoinsOpensTheShopAndWritesNothing) {
    // Leaves 299 coins, one short of the 300 that the first steak step costs.
    eco().SUBTRACT_TOTAL_COINS_OF_GAME(coins() - 299);
    const int price = eco().PRICE_OF_PATTY();
    // The OK click opens the shop instead of buying, so the wallet, the step flag, the price and
    // the picture must all be as before.
    buy("SteakUpgrade");
    EXPECT_EQ(coins(), 299);
    EXPECT_TRUE(active("Popups/ShopOverlay/ShopDialog"));
    EXPECT_EQ(get(GC::key(GC::meatPattyUpgraded, 1)), 0);
    EXPECT_EQ(eco().PRICE_OF_PATTY(), price);
    EXPECT_EQ(look("patty"), "patty");
}

TEST_F(FamilyTest, EveryRestaurantPageHoldsItsItemsOnTwoRacks) {
    size_t items = 0;
    // Counts an item when its tableNumber equals the page's index, and requires its object to lie
    // somewhere under that page.
    for (size_t p = 0; p < upgrades().upgradeWindows.size(); ++p) {
        auto* page = upgrades().upgradeWindows[p].get();
        ASSERT_NE(page, nullptr);
        for (auto& ref : upgrades().upgradeItems) {
            auto* it = ref.get();
            if (it && it->tableNumber == static_cast<int>(p)) {
                ++items;
                EXPECT_NE(page->findDeep(it->gameObject().name), nullptr) << it->gameObject().name;
            }
        }
    }
    // Equal totals mean that no entry in the list is null and that each item's table number names
    // an existing page.
    EXPECT_EQ(items, upgrades().upgradeItems.size());
    EXPECT_EQ(upgrades().allRackWindows.size(), 2 * upgrades().upgradeWindows.size());
}

TEST_F(FamilyTest, RackArrowsSwitchRacksAndTheWindowReopensOnTheFirst) {
    tap("Popups/UpgradeWindow/Frame/Page0/Rack0/NextRack");
    EXPECT_FALSE(active("Popups/UpgradeWindow/Frame/Page0/Rack0"));
    EXPECT_TRUE(active("Popups/UpgradeWindow/Frame/Page0/Rack1/SteakUpgrade"));
    // Closes the window while the second rack is showing, so the check after reopening proves that
    // the choice of rack is not kept.
    tap("Popups/UpgradeWindow/Frame/ContinueButton");
    map().clickOnUpgradeButton();
    h.step(2);
    EXPECT_TRUE(active("Popups/UpgradeWindow/Frame/Page0/Rack0/SteakStoveUpgrade"));
    EXPECT_FALSE(active("Popups/UpgradeWindow/Frame/Page0/Rack1"));
}

TEST_F(FamilyTest, APurchaseReportsTheStepsBoughtAndTheItemsRestaurant) {
    // Empties the log so that just the events of this purchase are looked at.
    ServiceLog::clear();
    buy("DosaUpgrade");
    std::vector<eng::Json> sent;
    // Other events may be logged by the same purchase, so the list is narrowed by event name,
    // spelled here as it is sent.
    for (auto& e : ServiceLog::find("analytics", "logEvent"))
        if (e.value("event", "") == "item_updrade") sent.push_back(e);
    ASSERT_EQ(sent.size(), 1u);
    // The item's name is the parameter's key, and its value joins the number of steps bought so
    // far with the restaurant's number.
    EXPECT_EQ(sent[0]["params"]["DosaUpgrade"], "Upgrade:1,TableNo:2");
}

TEST_F(FamilyTest, OutOfRangeOfferFactorOnANewItemIsClamped) {
    // The offer is written before the menu is opened again, so that the new items are built with
    // it in place. Its factor of -3 lies outside the accepted range.
    eng::files::writeAtomic(mOfferService::writerPath(),
                            R"({"Items":[{"product":"SteakUpgrade","priceFactor":-3,"finishedTime":9999999999999}]})");
    openMenu();
    map().clickOnUpgradeButton();
    h.step(2);
    // The clamped factor leaves the table price of the first step; multiplying by -3 would have
    // given a negative one.
    EXPECT_EQ(item("SteakUpgrade").newPrice(), 300);
}

}  // namespace
