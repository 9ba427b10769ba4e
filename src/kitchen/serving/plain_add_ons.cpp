#include "kitchen/serving/plain_add_ons.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/kitchen_services.h"

namespace add_on_kinds {
namespace {
ItemsEconomy& eco() { return kitchen::economy(); }
using GC = GameConstants;
constexpr std::string_view kNoDish{};
}  // namespace

// Class, dish key (empty: always the level-2 plate looks), own key, price, bare copy.
const AddOnSpec kAdOn1{"AdOn1", GC::meatPattyUpgraded, GC::unlockTomato,
                       [] { return eco().PRICE_OF_VEGITABLE_TOMATO_SALAD(); }};
const AddOnSpec kAdOn1_1{"AdOn1_1", GC::meatShashlikUpgraded, GC::unlockOnionSalad,
                         [] { return eco().PRICE_OF_ONION_MIX_SALAD(); }};
const AddOnSpec kAdOn1_2{"AdOn1_2", kNoDish, GC::upgradeDosaSalad,
                         [] { return eco().PRICE_OF_DOSA_SALAD(); }};
const AddOnSpec kAdOn1_3{"AdOn1_3", kNoDish, GC::upgradeKheer,
                         [] { return eco().PRICE_OF_KHEER(); }};
const AddOnSpec kAdOn1_4{"AdOn1_4", kNoDish, GC::upgradeShawarmaSauce,
                         [] { return eco().PRICE_OF_SHAWARMA_SAUCE(); }};
const AddOnSpec kAdOn1_5{"AdOn1_5", kNoDish, GC::upgradeNoodlesSauce,
                         [] { return eco().PRICE_OF_SKEWER_SAUCE(); }};
const AddOnSpec kAdOn2{"AdOn2", GC::meatFishUpgraded, GC::unlockLettuce,
                       [] { return eco().PRICE_OF_VEGITABLE_LETTUCE_SALAD(); }};
const AddOnSpec kAdOn2_1{"AdOn2_1", GC::chiniesRiceUpgraded, GC::unlockChiniesRiceSauce,
                         [] { return eco().PRICE_OF_CHINIES_RICE_SAUCE(); }};
const AddOnSpec kAdOn2_2{"AdOn2_2", kNoDish, GC::upgradePooriSauce,
                         [] { return eco().PRICE_OF_POORI_SAUCE(); }};
const AddOnSpec kAdOn2_3{"AdOn2_3", kNoDish, GC::upgradePrathaSald,
                         [] { return eco().PRICE_OF_PRATHA_SALAD(); }};
const AddOnSpec kAdOn2_4{"AdOn2_4", kNoDish, GC::upgradeMandiSalad,
                         [] { return eco().PRICE_OF_MANDI_SALAD(); }};
const AddOnSpec kAdOn2_5{"AdOn2_5", kNoDish, GC::upgradeTemporaBrokely,
                         [] { return eco().PRICE_OF_TEMPORA_BROKELY(); }};
const AddOnSpec kAdOn3{"AdOn3", GC::meatPattyUpgraded, GC::unlockKitchup,
                       [] { return eco().PRICE_OF_KITCHUP(); }};
const AddOnSpec kAdOn3_1{"AdOn3_1", GC::meatShashlikUpgraded, GC::unlockBBQSauce,
                         [] { return eco().PRICE_OF_BBQ_SAUCE(); }};
const AddOnSpec kAdOn3_2{"AdOn3_2", kNoDish, GC::unlockDosaSauce,
                         [] { return eco().PRICE_OF_DOSA_SAUCE(); }};
const AddOnSpec kAdOn3_3{"AdOn3_3", kNoDish, GC::unlockGulabJaman,
                         [] { return eco().PRICE_OF_GULAB_JAMAN(); }};
const AddOnSpec kAdOn3_5{"AdOn3_5", kNoDish, GC::unlockNoodlesHerbs,
                         [] { return eco().PRICE_OF_NOODLES_HERBS(); }};
const AddOnSpec kAdOn4{"AdOn4", GC::meatFishUpgraded, GC::unlockSauce,
                       [] { return eco().PRICE_OF_SAUCE(); }};
const AddOnSpec kAdOn4_1{"AdOn4_1", GC::chiniesRiceUpgraded, GC::unlockChinies_Rice_Salad,
                         [] { return eco().PRICE_OF_CHINIES_RICE_SALAD(); }};
const AddOnSpec kAdOn4_5{"AdOn4_5", kNoDish, GC::upgradeTemporaSauce,
                         [] { return eco().PRICE_OF_TEMPORA_SAUCE(); }, true};
}  // namespace add_on_kinds
