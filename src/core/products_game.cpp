/*
 * Decides which product a set of ingredient names on a plate makes, and looks up ingredient lists,
 * pictures and restaurants. Each combo method passes its dish's tier table to matchCombo, which
 * tries the tiers in order with comboTierMatches and returns the first id that fits, or the
 * garbage id. The lists compared against are copies the catalogue makes of its own fields, once in
 * the constructor and again in ProductsGame::start, which runs after awake has claimed the single
 * instance.
 */
#include "core/products_game.h"

#include <algorithm>

#include "core/product_data.h"

// With V-T, patty and tomato_salad on the plate, A1 as an open tier needs 3 names but the count
// stops at 2, so it fails; A2 reaches 3 and matches. An open tier does not ask for every name of
// its list, so a plate with fewer names can match it too.
bool comboTierMatches(std::span<const std::string> plate, std::span<const std::string> tier,
                      int length) {
    // Refused first, because a negative length would turn into a huge size_t in the next line.
    if (length < 0 && length != kOpenTier) return false;
    const size_t needed = length == kOpenTier ? plate.size() : static_cast<size_t>(length);
    // Also keeps the loop below inside the plate, as it reads positions up to needed.
    if (plate.size() < needed) return false;
    // Count the leading positions whose name belongs to the tier; only the first `needed`
    // positions are looked at.
    size_t counterOfItemServing = 0;
    while (counterOfItemServing < needed &&
           std::find(tier.begin(), tier.end(), plate[counterOfItemServing]) != tier.end())
        ++counterOfItemServing;
    return counterOfItemServing == needed;
}

namespace {

// Its size, 8, is the number of products per restaurant that restaurantOfProduct divides by.
constexpr std::array<std::string_view, 8> kBaseIds{"A1", "A2", "A3", "B1", "B2", "B3", "C1", "D1"};

constexpr std::array<std::string_view, kProductCount> kProductIds{
    "A1",   "A2",   "A3",   "B1",   "B2",   "B3",   "C1",   "D1",   "A1_0", "A2_0",
    "A3_0", "B1_0", "B2_0", "B3_0", "C1_0", "D1_0", "A1_1", "A2_1", "A3_1", "B1_1",
    "B2_1", "B3_1", "C1_1", "D1_1", "A1_2", "A2_2", "A3_2", "B1_2", "B2_2", "B3_2",
    "C1_2", "D1_2", "A1_3", "A2_3", "A3_3", "B1_3", "B2_3", "B3_3", "C1_3", "D1_3",
    "A1_4", "A2_4", "A3_4", "B1_4", "B2_4", "B3_4", "C1_4", "D1_4"};

// Tiers of each dish in the order tried: the open tiers favour the smaller combination,
// poori and pratha count their names from the richest combination down.
template <size_t N>
using Tiers = std::array<ComboTier, N>;
// The smaller open tier has to come first: A2 contains every name of A1, so tried first it would
// claim a plain bun with patty. The last tier has a fixed length, so a fifth name on the plate is
// not looked at.
constexpr Tiers<3> kSteakTiers{{{"A1", kOpenTier}, {"A2", kOpenTier}, {"A3", 4}}};
constexpr Tiers<3> kShashlikTiers{{{"A1_0", kOpenTier}, {"A2_0", kOpenTier}, {"A3_0", 4}}};
constexpr Tiers<3> kDosaTiers{{{"A1_1", kOpenTier}, {"A2_1", kOpenTier}, {"A3_1", 4}}};
constexpr Tiers<3> kJalaibiTiers{{{"A1_2", kOpenTier}, {"A2_2", kOpenTier}, {"A3_2", 4}}};
constexpr Tiers<3> kShawarmaTiers{{{"A1_3", kOpenTier}, {"A2_3", kOpenTier}, {"A3_3", 4}}};
constexpr Tiers<3> kSkewersTiers{{{"A1_4", kOpenTier}, {"A2_4", kOpenTier}, {"A3_4", 4}}};
constexpr Tiers<3> kFishTiers{{{"B1", kOpenTier}, {"B2", kOpenTier}, {"B3", 4}}};
constexpr Tiers<3> kChiniesRiceTiers{{{"B1_0", kOpenTier}, {"B2_0", kOpenTier}, {"B3_0", 4}}};
constexpr Tiers<3> kMandiTiers{{{"B1_3", kOpenTier}, {"B2_3", kOpenTier}, {"B3_3", 4}}};
constexpr Tiers<3> kTemporaTiers{{{"B1_4", kOpenTier}, {"B2_4", kOpenTier}, {"B3_4", 4}}};
// Fixed lengths look at the leading names only, so the richest must come first: a full plate of
// five would also pass B1_1 on its first three names.
constexpr Tiers<3> kPooriTiers{{{"B3_1", 5}, {"B2_1", 4}, {"B1_1", 3}}};
constexpr Tiers<3> kPrathaTiers{{{"B3_2", 5}, {"B2_2", 4}, {"B1_2", 3}}};

// A static object, so that getIngridientsList can return a reference for an unknown id too.
const IngredientList& emptyList() {
    static const IngredientList empty;
    return empty;
}

}  // namespace

// The fields are filled before the two lists are built, since the lists copy them.
ProductCatalogue::ProductCatalogue() {
    for (const auto& d : ingredientListDesign())
        this->*d.field = IngredientList(d.names.begin(), d.names.end());
    for (const auto& d : orderSpriteDesign())
        this->*d.field = OrderSprite{std::string(d.name), std::string(d.name)};
    buildListOfIngridients();
    loadSprites();
}

// Copies the fields as they are now; a field changed later shows up in lookups after this runs
// again. Clearing first keeps a second run from doubling the entries and shifting nothing else.
void ProductCatalogue::buildListOfIngridients() {
    listOfIngridients.clear();
    listOfIngridients.reserve(kProductCount);
    for (const auto& d : ingredientListDesign()) listOfIngridients.push_back(this->*d.field);
}

void ProductCatalogue::loadSprites() {
    spriteLists.clear();
    spriteLists.reserve(kOrderSpriteCount);
    for (const auto& d : orderSpriteDesign()) spriteLists.push_back(this->*d.field);
}

// The reference points into listOfIngridients and is no longer valid once the list is rebuilt.
const IngredientList& ProductCatalogue::getIngridientsList(std::string_view id) const {
    const int i = indexOfProduct(id);
    if (i < 0 || static_cast<size_t>(i) >= listOfIngridients.size()) return emptyList();
    return listOfIngridients[static_cast<size_t>(i)];
}

std::string ProductCatalogue::getSprite(std::string_view ingredientName) const {
    for (const auto& s : spriteLists)
        if (s.name == ingredientName) return s.look;
    // An unknown name gives an empty string, not a fault.
    return {};
}

// On an empty plate an open tier has nothing to check and matches, so most dishes give their first
// id, while poori and pratha, with fixed lengths only, give kGarbageId.
std::string ProductCatalogue::matchCombo(std::span<const std::string> names,
                                         std::span<const ComboTier> tiers) const {
    for (const auto& t : tiers)
        if (comboTierMatches(names, getIngridientsList(t.id), t.length)) return std::string(t.id);
    return std::string(kGarbageId);
}

std::string ProductCatalogue::steakComboId(std::span<const std::string> n) const {
    return matchCombo(n, kSteakTiers);
}
std::string ProductCatalogue::shashlikComboId(std::span<const std::string> n) const {
    return matchCombo(n, kShashlikTiers);
}
std::string ProductCatalogue::fishComboId(std::span<const std::string> n) const {
    return matchCombo(n, kFishTiers);
}
std::string ProductCatalogue::chiniesRiceComboId(std::span<const std::string> n) const {
    return matchCombo(n, kChiniesRiceTiers);
}
std::string ProductCatalogue::pooriComboId(std::span<const std::string> n) const {
    return matchCombo(n, kPooriTiers);
}
std::string ProductCatalogue::dosaComboId(std::span<const std::string> n) const {
    return matchCombo(n, kDosaTiers);
}
std::string ProductCatalogue::jalaibiComboId(std::span<const std::string> n) const {
    return matchCombo(n, kJalaibiTiers);
}
std::string ProductCatalogue::prathaComboId(std::span<const std::string> n) const {
    return matchCombo(n, kPrathaTiers);
}
std::string ProductCatalogue::shawarmaComboId(std::span<const std::string> n) const {
    return matchCombo(n, kShawarmaTiers);
}
std::string ProductCatalogue::mandiComboId2(std::span<const std::string> n) const {
    return matchCombo(n, kMandiTiers);
}
std::string ProductCatalogue::skewersComboId(std::span<const std::string> n) const {
    return matchCombo(n, kSkewersTiers);
}
std::string ProductCatalogue::temporaComboId2(std::span<const std::string> n) const {
    return matchCombo(n, kTemporaTiers);
}

const std::array<std::string_view, kProductCount>& ProductCatalogue::productIds() {
    return kProductIds;
}

int ProductCatalogue::indexOfProduct(std::string_view id) {
    for (size_t i = 0; i < kProductIds.size(); ++i)
        if (kProductIds[i] == id) return static_cast<int>(i);
    return -1;
}

// B2_1 is at index 20, and 20 / 8 gives restaurant 2.
int ProductCatalogue::restaurantOfProduct(std::string_view id) {
    const int i = indexOfProduct(id);
    // Needed before the division: -1 / 8 is 0 in C++, which would pass an unknown id off as
    // restaurant 0.
    if (i < 0) return -1;
    return i / static_cast<int>(kBaseIds.size());
}

void ProductsGame::awake() {
    registered_ = eng::SingleInstance<ProductsGame>::claim(*this);
}

void ProductsGame::start() {
    // Without a successful claim in awake, the lists stay as the constructor built them.
    if (!registered_) return;
    buildListOfIngridients();
    loadSprites();
}
