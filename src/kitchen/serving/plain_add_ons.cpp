/*
 * Holds the data row of each plain add-on: its class name, the stored-key prefixes of its dish and
 * of itself, and its price. The classes generated in the header return these rows from spec(), so
 * the add-ons differ by data and not by code. A new add-on needs a line in the header's macro list
 * as well as a row here, and PlateManager needs a routing row for it, or its copies find no plate.
 */
#include "kitchen/serving/plain_add_ons.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/kitchen_services.h"

namespace add_on_kinds {
namespace {
// Fetched through a call inside each price function, so the economy is looked up when a price is
// asked for and not while these constants are being built.
ItemsEconomy& eco() { return kitchen::economy(); }
using GC = GameConstants;
}  // namespace

// An empty dish key: the copy always shows the level-2 plate looks.
const AddOnSpec kAdOn1{
    .className = "AdOn1",
    .dishKeyPrefix = GC::meatPattyUpgraded,
    .ownKeyPrefix = GC::unlockTomato,
    .price = [] { return eco().PRICE_OF_VEGITABLE_TOMATO_SALAD(); },
};
// Shares its dish key with kAdOn3_1, as both go on the shashlik plates; the own key keeps their
// upgrades apart.
const AddOnSpec kAdOn1_1{
    .className = "AdOn1_1",
    .dishKeyPrefix = GC::meatShashlikUpgraded,
    .ownKeyPrefix = GC::unlockOnionSalad,
    .price = [] { return eco().PRICE_OF_ONION_MIX_SALAD(); },
};
// Names no dish key, so the field keeps its default from AddOnSpec. The initializers must stay in
// the order in which the struct declares its fields.
const AddOnSpec kAdOn1_2{
    .className = "AdOn1_2",
    .ownKeyPrefix = GC::upgradeDosaSalad,
    .price = [] { return eco().PRICE_OF_DOSA_SALAD(); },
};
// Goes on the jalaibi plates, as kAdOn3_3 does, each with its own acceptance test in
// PlateManager::adAdOn3.
const AddOnSpec kAdOn1_3{
    .className = "AdOn1_3",
    .ownKeyPrefix = GC::upgradeKheer,
    .price = [] { return eco().PRICE_OF_KHEER(); },
};
const AddOnSpec kAdOn1_4{
    .className = "AdOn1_4",
    .ownKeyPrefix = GC::upgradeShawarmaSauce,
    .price = [] { return eco().PRICE_OF_SHAWARMA_SAUCE(); },
};
// Its key speaks of noodles and its price of skewers, but both belong to one dish: the copy goes
// on a skewer plate that already has its meat.
const AddOnSpec kAdOn1_5{
    .className = "AdOn1_5",
    .ownKeyPrefix = GC::upgradeNoodlesSauce,
    .price = [] { return eco().PRICE_OF_SKEWER_SAUCE(); },
};
// Pairs with kAdOn4 on the fish plates, hence the same dish key.
const AddOnSpec kAdOn2{
    .className = "AdOn2",
    .dishKeyPrefix = GC::meatFishUpgraded,
    .ownKeyPrefix = GC::unlockLettuce,
    .price = [] { return eco().PRICE_OF_VEGITABLE_LETTUCE_SALAD(); },
};
// Pairs with kAdOn4_1 on the rice plates. The sauce goes through adAdOn3 of the manager and the
// salad through adAdOn, so the two rows stand in different routing lists.
const AddOnSpec kAdOn2_1{
    .className = "AdOn2_1",
    .dishKeyPrefix = GC::chiniesRiceUpgraded,
    .ownKeyPrefix = GC::unlockChiniesRiceSauce,
    .price = [] { return eco().PRICE_OF_CHINIES_RICE_SAUCE(); },
};
const AddOnSpec kAdOn2_2{
    .className = "AdOn2_2",
    .ownKeyPrefix = GC::upgradePooriSauce,
    .price = [] { return eco().PRICE_OF_POORI_SAUCE(); },
};
const AddOnSpec kAdOn2_3{
    .className = "AdOn2_3",
    .ownKeyPrefix = GC::upgradePrathaSald,
    .price = [] { return eco().PRICE_OF_PRATHA_SALAD(); },
};
const AddOnSpec kAdOn2_4{
    .className = "AdOn2_4",
    .ownKeyPrefix = GC::upgradeMandiSalad,
    .price = [] { return eco().PRICE_OF_MANDI_SALAD(); },
};
const AddOnSpec kAdOn2_5{
    .className = "AdOn2_5",
    .ownKeyPrefix = GC::upgradeTemporaBrokely,
    .price = [] { return eco().PRICE_OF_TEMPORA_BROKELY(); },
};
// Uses the same dish key as kAdOn1, since both lie on the patty plates.
const AddOnSpec kAdOn3{
    .className = "AdOn3",
    .dishKeyPrefix = GC::meatPattyUpgraded,
    .ownKeyPrefix = GC::unlockKitchup,
    .price = [] { return eco().PRICE_OF_KITCHUP(); },
};
const AddOnSpec kAdOn3_1{
    .className = "AdOn3_1",
    .dishKeyPrefix = GC::meatShashlikUpgraded,
    .ownKeyPrefix = GC::unlockBBQSauce,
    .price = [] { return eco().PRICE_OF_BBQ_SAUCE(); },
};
const AddOnSpec kAdOn3_2{
    .className = "AdOn3_2",
    .ownKeyPrefix = GC::unlockDosaSauce,
    .price = [] { return eco().PRICE_OF_DOSA_SAUCE(); },
};
const AddOnSpec kAdOn3_3{
    .className = "AdOn3_3",
    .ownKeyPrefix = GC::unlockGulabJaman,
    .price = [] { return eco().PRICE_OF_GULAB_JAMAN(); },
};
const AddOnSpec kAdOn3_5{
    .className = "AdOn3_5",
    .ownKeyPrefix = GC::unlockNoodlesHerbs,
    .price = [] { return eco().PRICE_OF_NOODLES_HERBS(); },
};
const AddOnSpec kAdOn4{
    .className = "AdOn4",
    .dishKeyPrefix = GC::meatFishUpgraded,
    .ownKeyPrefix = GC::unlockSauce,
    .price = [] { return eco().PRICE_OF_SAUCE(); },
};
const AddOnSpec kAdOn4_1{
    .className = "AdOn4_1",
    .dishKeyPrefix = GC::chiniesRiceUpgraded,
    .ownKeyPrefix = GC::unlockChinies_Rice_Salad,
    .price = [] { return eco().PRICE_OF_CHINIES_RICE_SALAD(); },
};
// The one row that sets bareCopy; the others leave it at the struct's default.
const AddOnSpec kAdOn4_5{
    .className = "AdOn4_5",
    .ownKeyPrefix = GC::upgradeTemporaSauce,
    .price = [] { return eco().PRICE_OF_TEMPORA_SAUCE(); },
    .bareCopy = true,
};
}  // namespace add_on_kinds
