/*
 * Checks that plates of ingredient names and product ids agree in both directions, and that the
 * sprites drawn for those names exist. A table of plates goes through the catalogue's matchers by
 * member pointer, while another test feeds the catalogue's own ingredient lists back through the
 * same matchers. Further tests compare the ingredient names with the order sprites and with the
 * food JSON asset. Tests that need a catalogue object build their own, so a field changed in one
 * cannot reach another. The last test runs ProductsGame in a stepped scene to see which copy
 * survives.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/product_data.h"
#include "core/products_game.h"
#include "support/harness.h"

namespace {

using Names = std::vector<std::string>;
using ComboOp = std::string (ProductCatalogue::*)(std::span<const std::string>) const;

// One table row. The matcher is held as a member pointer, so a single test body serves every dish;
// the expected id is "Garbage" when no tier matches.
struct ComboCase {
    const char* what;
    ComboOp op;
    Names plate;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ComboCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ComboCase& c, std::ostream* os) {
    *os << c.what << ": " << testing::PrintToString(c.plate) << " -> " << c.expected;
}

// "bun on a burger" -> "BunOnABurger".
std::string caseName(const testing::TestParamInfo<ComboCase>& info) {
    // GoogleTest takes only letters, digits and underscores in a parameter name and wants each
    // name unique. Two rows whose descriptions differ only in spaces or punctuation between the
    // same words would therefore collide.
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        // The cast matters because isalnum and toupper are undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            // A digit passes through toupper unchanged and also ends the word start, so "dosa tier
            // 1" becomes "DosaTier1".
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

class ComboMatching : public ::testing::TestWithParam<ComboCase> {};

TEST_P(ComboMatching, GivesTheFirstTierThatMatches) {
    const ProductCatalogue catalogue;
    const auto& c = GetParam();
    // The parentheses around the member access are required, because a call binds more tightly
    // than the .* operator.
    EXPECT_EQ((catalogue.*c.op)(c.plate), c.expected) << c.what;
}

// Each row gives a dish matcher, a plate in the order the names were added, and the id it must
// yield. For example, "V-T", "patty", "ketchup" is no open tier because ketchup belongs to
// neither, and it is one name short of the fixed tier 3, so the result is "Garbage". A new row
// needs its own description, since the test name is built from it.
const ComboCase kComboCases[] = {
    // Open tiers: every name on the plate must belong to the tier; the smaller tier wins.
    {"empty plate matches the first open tier", &ProductCatalogue::steakComboId, {}, "A1"},
    {"patty alone", &ProductCatalogue::steakComboId, {"V-T", "patty"}, "A1"},
    {"name order does not matter", &ProductCatalogue::steakComboId, {"patty", "V-T"}, "A1"},
    {"bun on a burger stays tier 1", &ProductCatalogue::steakComboId, {"V-T", "patty", "V-T"},
     "A1"},
    {"repeated name matches the tier once", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "patty"}, "A1"},
    {"tomato makes tier 2", &ProductCatalogue::steakComboId, {"V-T", "patty", "tomato_salad"},
     "A2"},
    {"tier 2 with a bun", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "tomato_salad", "V-T"}, "A2"},
    // Fixed tier 3 looks at the first four names only.
    {"all four names", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "tomato_salad", "ketchup"}, "A3"},
    {"five names, first four in tier 3", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "ketchup", "tomato_salad", "fish"}, "A3"},
    {"fifth name not looked at even when foreign", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "ketchup", "V-T", "cake"}, "A3"},
    {"ketchup with only three names", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "ketchup"}, "Garbage"},
    {"a foreign name inside the first four", &ProductCatalogue::steakComboId,
     {"V-T", "patty", "fish", "ketchup"}, "Garbage"},
    {"a name in no list", &ProductCatalogue::steakComboId, {"V-T", "sock"}, "Garbage"},
    {"names are compared exactly", &ProductCatalogue::steakComboId, {"v-t", "Patty"},
     "Garbage"},
    {"fish alone", &ProductCatalogue::fishComboId, {"V-P", "fish"}, "B1"},
    {"fish with lettuce", &ProductCatalogue::fishComboId, {"V-P", "fish", "lettuce_salad"},
     "B2"},
    {"fish with both", &ProductCatalogue::fishComboId,
     {"V-P", "fish", "lettuce_salad", "fish_sauce"}, "B3"},
    {"a burger on a fish plate", &ProductCatalogue::fishComboId, {"V-T", "patty"}, "Garbage"},
    {"shashlik tier 2", &ProductCatalogue::shashlikComboId,
     {"shashlik_plate", "shashlik", "onion_salad"}, "A2_0"},
    {"Chinese rice tier 3", &ProductCatalogue::chiniesRiceComboId,
     {"rice_plate", "chinese_rice", "rice_sauce", "rice_salad"}, "B3_0"},
    {"dosa tier 1", &ProductCatalogue::dosaComboId, {"dosa_plate", "dosa"}, "A1_1"},
    {"jalaibi tier 3", &ProductCatalogue::jalaibiComboId,
     {"jalaibi_plate", "jalaibi", "gulab_jaman", "kheer"}, "A3_2"},
    // Two-part plates never hold their own name.
    {"shawarma bread and meat", &ProductCatalogue::shawarmaComboId,
     {"shawarma_bread", "shawarma_meat"}, "A1_3"},
    {"shawarma with sauce and fries", &ProductCatalogue::shawarmaComboId,
     {"shawarma_bread", "shawarma_meat", "shawarma_fries", "shawarma_sauce"}, "A3_3"},
    {"shawarma fries without sauce", &ProductCatalogue::shawarmaComboId,
     {"shawarma_bread", "shawarma_meat", "shawarma_fries"}, "Garbage"},
    {"mandi meat before rice", &ProductCatalogue::mandiComboId2, {"mandi_meat", "mandi_rice"},
     "B1_3"},
    {"mandi with salad", &ProductCatalogue::mandiComboId2,
     {"mandi_rice", "mandi_meat", "mandi_salad"}, "B2_3"},
    {"skewer tier 2", &ProductCatalogue::skewersComboId,
     {"skewer_noodles", "skewer_meat", "skewer_sauce"}, "A2_4"},
    {"tempora tier 3", &ProductCatalogue::temporaComboId2,
     {"tempora_rice", "tempora_meat", "tempora_broccoli", "tempora_sauce"}, "B3_4"},
    // Poori and pratha: exact name counts, tried from the richest tier down.
    {"poori and bhaji", &ProductCatalogue::pooriComboId, {"poori_plate", "poori", "bhaji"},
     "B1_1"},
    {"bhaji first", &ProductCatalogue::pooriComboId, {"bhaji", "poori_plate", "poori"}, "B1_1"},
    {"poori with salad", &ProductCatalogue::pooriComboId,
     {"poori_plate", "poori", "bhaji", "poori_salad"}, "B2_1"},
    {"poori with sauce alone stays tier 1", &ProductCatalogue::pooriComboId,
     {"poori_plate", "poori", "bhaji", "poori_sauce"}, "B1_1"},
    {"poori with both add-ons", &ProductCatalogue::pooriComboId,
     {"poori_plate", "poori", "bhaji", "poori_sauce", "poori_salad"}, "B3_1"},
    {"fourth name in no list", &ProductCatalogue::pooriComboId,
     {"poori_plate", "poori", "bhaji", "sock"}, "B1_1"},
    {"poori without bhaji", &ProductCatalogue::pooriComboId, {"poori_plate", "poori"},
     "Garbage"},
    {"first name in no list", &ProductCatalogue::pooriComboId, {"sock", "poori", "bhaji"},
     "Garbage"},
    {"empty poori plate", &ProductCatalogue::pooriComboId, {}, "Garbage"},
    {"pratha with kabab", &ProductCatalogue::prathaComboId, {"pratha_plate", "pratha", "kabab"},
     "B1_2"},
    {"pratha with sauce and salad", &ProductCatalogue::prathaComboId,
     {"pratha_plate", "pratha", "kabab", "pratha_salad", "pratha_sauce"}, "B3_2"},
};

// Each row becomes its own test, such as
// AllDishes/ComboMatching.GivesTheFirstTierThatMatches/PattyAlone, so one row can be run or fail
// alone.
INSTANTIATE_TEST_SUITE_P(AllDishes, ComboMatching, ::testing::ValuesIn(kComboCases), caseName);

// Exercises the rule beneath the dish matchers with a two-name tier. An open tier accepts any
// number of names as long as each belongs to it; a fixed length n needs at least n names and
// checks only the first n.
TEST(ComboTier, OpenAndFixedLengths) {
    const Names tier{"a", "b"};
    // With length 2, "b", "a", "c" matches because "c" lies past the part that is checked, while
    // "c", "a", "b" fails on its first name. Length 0 has nothing to check and matches, as does an
    // empty plate on an open tier. The negative length -5 is not taken for kOpenTier and matches
    // nothing.
    struct Case {
        Names plate;
        int length;
        bool matches;
    } cases[] = {
        {{}, kOpenTier, true},         {{"a", "b", "a"}, kOpenTier, true},
        {{"a", "c"}, kOpenTier, false}, {{"a", "b"}, 2, true},
        {{"a"}, 2, false},             {{"b", "a", "c"}, 2, true},
        {{"c", "a", "b"}, 2, false},   {{}, 0, true},
        {{"a"}, -5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(comboTierMatches(c.plate, tier, c.length), c.matches)
            << testing::PrintToString(c.plate) << " length " << c.length;
}

// The kitchen puts the ingredients of a bubble on a plate; the plate must then carry the id
// the bubble asked for. Two-part plates do not put their own name on the plate.
TEST(ProductCatalogue, EveryDishListServesItsOwnId) {
    const ProductCatalogue catalogue;
    // The ids of one dish from tier 1 to tier 3. When plateNameOnPlate is false, the first entry
    // of each ingredient list is dropped before matching.
    struct Dish {
        ComboOp op;
        std::vector<std::string_view> ids;
        bool plateNameOnPlate;
    } dishes[] = {
        {&ProductCatalogue::steakComboId, {"A1", "A2", "A3"}, true},
        {&ProductCatalogue::fishComboId, {"B1", "B2", "B3"}, true},
        {&ProductCatalogue::shashlikComboId, {"A1_0", "A2_0", "A3_0"}, true},
        {&ProductCatalogue::chiniesRiceComboId, {"B1_0", "B2_0", "B3_0"}, true},
        {&ProductCatalogue::dosaComboId, {"A1_1", "A2_1", "A3_1"}, true},
        {&ProductCatalogue::pooriComboId, {"B1_1", "B2_1", "B3_1"}, true},
        {&ProductCatalogue::jalaibiComboId, {"A1_2", "A2_2", "A3_2"}, true},
        {&ProductCatalogue::prathaComboId, {"B1_2", "B2_2", "B3_2"}, true},
        {&ProductCatalogue::shawarmaComboId, {"A1_3", "A2_3", "A3_3"}, false},
        {&ProductCatalogue::mandiComboId2, {"B1_3", "B2_3", "B3_3"}, false},
        {&ProductCatalogue::skewersComboId, {"A1_4", "A2_4", "A3_4"}, false},
        {&ProductCatalogue::temporaComboId2, {"B1_4", "B2_4", "B3_4"}, false},
    };
    for (const auto& d : dishes)
        for (auto id : d.ids) {
            // Taken as a copy, because the lookup hands out the catalogue's own list and the erase
            // below must not change it.
            Names plate = catalogue.getIngridientsList(id);
            // Has to be fatal: erasing the first element of an empty list is undefined.
            ASSERT_FALSE(plate.empty()) << id;
            if (!d.plateNameOnPlate) plate.erase(plate.begin());
            EXPECT_EQ((catalogue.*d.op)(plate), id) << testing::PrintToString(plate);
        }
}

TEST(ProductCatalogue, IngredientListLookup) {
    const ProductCatalogue catalogue;
    EXPECT_EQ(catalogue.getIngridientsList("A2"), (Names{"V-T", "patty", "tomato_salad"}));
    EXPECT_EQ(catalogue.getIngridientsList("D1_4"), (Names{"thai_juice"}));
    // The list object itself, the same on every call.
    EXPECT_EQ(&catalogue.getIngridientsList("B1_3"), &catalogue.getIngridientsList("B1_3"));
    // Ids are matched exactly, so another case, a trailing space or a suffix beyond the last
    // restaurant finds nothing. An unknown id gives an empty list rather than an error, and
    // "Garbage" has no list of its own.
    for (const char* unknown : {"", "A4", "a1", "A1_5", "Garbage", "Garbage_Customer", "A1 "})
        EXPECT_TRUE(catalogue.getIngridientsList(unknown).empty()) << '"' << unknown << '"';
}

TEST(ProductCatalogue, IdsKeepTheirCatalogueOrder) {
    // The index is the position in the whole catalogue and the restaurant number counts from 0. An
    // id without a suffix is in restaurant 0, and "C1_2" is in restaurant 3, one more than its
    // suffix. Both lookups answer -1 for an id they do not know.
    EXPECT_EQ(ProductCatalogue::indexOfProduct("A1"), 0);
    EXPECT_EQ(ProductCatalogue::indexOfProduct("A1_0"), 8);
    EXPECT_EQ(ProductCatalogue::indexOfProduct("D1_4"), 47);
    EXPECT_EQ(ProductCatalogue::indexOfProduct("Garbage"), -1);
    EXPECT_EQ(ProductCatalogue::restaurantOfProduct("B3"), 0);
    EXPECT_EQ(ProductCatalogue::restaurantOfProduct("C1_2"), 3);
    EXPECT_EQ(ProductCatalogue::restaurantOfProduct("x"), -1);
    // Every fixed id of a single item is a product whose list has one ingredient.
    const ProductCatalogue catalogue;
    // The returned ids are held in a temporary array that lives until the loop ends, so the
    // reference stays valid. All the functions must return the same type for this braced list to
    // compile.
    for (const auto& id :
         {ProductCatalogue::cake_ID(), ProductCatalogue::pie_ID(), ProductCatalogue::glass_Lassi_ID(),
          ProductCatalogue::glass_Suger_Can_ID(), ProductCatalogue::hummus_ID(),
          ProductCatalogue::sweetStrawberry_ID(), ProductCatalogue::glass_Juice_ID(),
          ProductCatalogue::glass_Soda_ID(), ProductCatalogue::golGappy_ID(),
          ProductCatalogue::nan_ID(), ProductCatalogue::coffee_ID(),
          ProductCatalogue::thaiJuice_ID()})
        EXPECT_EQ(catalogue.getIngridientsList(id).size(), 1u) << id;
}

TEST(ProductCatalogue, SpriteLookupFollowsTheFieldsAtTheLastRebuild) {
    ProductCatalogue catalogue;
    EXPECT_EQ(catalogue.getSprite("dosa"), "dosa");
    EXPECT_EQ(catalogue.getSprite("no_such_food"), "");
    EXPECT_EQ(catalogue.getSprite(""), "");

    // The lookup reads the list built by the last loadSprites, not the field itself. Construction
    // has already built it once, so the old look stays until the explicit rebuild.
    catalogue.dosa.look = "dosa_step2";
    EXPECT_EQ(catalogue.getSprite("dosa"), "dosa") << "changed before the rebuild";
    catalogue.loadSprites();
    EXPECT_EQ(catalogue.getSprite("dosa"), "dosa_step2");
    EXPECT_EQ(catalogue.spriteLists.size(), kOrderSpriteCount) << "a rebuild does not add";
}

TEST(ProductData, EveryIngredientHasOneOrderSprite) {
    const ProductCatalogue catalogue;
    // insert reports false in second when the name is already there, which is how duplicates show
    // up.
    std::set<std::string> spriteNames, fieldNames;
    for (const auto& s : catalogue.spriteLists) {
        EXPECT_FALSE(s.name.empty());
        EXPECT_TRUE(spriteNames.insert(s.name).second) << "two sprites named " << s.name;
    }
    for (const auto& d : orderSpriteDesign())
        EXPECT_TRUE(fieldNames.insert(std::string(d.fieldName)).second) << d.fieldName;
    EXPECT_EQ(spriteNames.size(), kOrderSpriteCount);

    // Comparing whole sets checks both directions: an ingredient without a sprite and a sprite
    // that no product uses each make the sets differ.
    std::set<std::string> used;
    for (const auto& list : catalogue.listOfIngridients)
        for (const auto& name : list) {
            EXPECT_NE(catalogue.getSprite(name), "") << name << " has no order sprite";
            used.insert(name);
        }
    EXPECT_EQ(used, spriteNames) << "every order sprite shows an ingredient of some product";
}

// The kitchen draws ingredients by name; each needs its look in the food catalogue, and what
// cooks on a stove also its raw and burnt looks.
TEST(ProductData, FoodCatalogueDrawsEveryIngredient) {
    // The path starts from a macro set at build time, so the test does not depend on the directory
    // it is run from.
    std::ifstream in(std::string(SK_SOURCE_DIR) + "/assets/visuals_food.json");
    ASSERT_TRUE(in) << "assets/visuals_food.json is missing";
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next line tests.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    // Fatal because the const operator[] used below has no defined result for a missing key.
    ASSERT_TRUE(doc.contains("sprites") && doc["sprites"].is_object());
    const auto& sprites = doc["sprites"];
    // Gives an empty string both for a missing sprite and for a sprite without an emoji, so
    // callers need one comparison for either. The contains checks must come before each const
    // lookup.
    auto emojiOf = [&](const std::string& name) -> std::string {
        if (!sprites.contains(name) || !sprites[name].contains("emoji")) return "";
        return sprites[name]["emoji"].get<std::string>();
    };
    for (const auto& d : orderSpriteDesign()) {
        const std::string name(d.name);
        EXPECT_NE(emojiOf(name), "") << name;
        // Only cooked food goes on to the checks of its raw and burnt entries.
        if (d.looks != FoodLooks::Cooked) continue;
        EXPECT_NE(emojiOf(name + "_raw"), "") << name;
        EXPECT_EQ(emojiOf(name + "_burnt"), emojiOf(name)) << name;
        ASSERT_TRUE(sprites.contains(name + "_burnt"));
        // A missing "dark" value falls back to 0.0 and so fails against 0.7. The burnt look shares
        // the cooked emoji, so this darkening is what sets it apart.
        EXPECT_DOUBLE_EQ(sprites[name + "_burnt"].value("dark", 0.0), 0.7) << name;
        // Compares the whole serialised entries, so raw and cooked may share an emoji if another
        // property differs.
        EXPECT_NE(sprites[name + "_raw"].dump(), sprites[name].dump())
            << name << ": raw and cooked look the same";
    }
}

// The first copy is stepped before the second is created, so it already holds the instance when
// the rival arrives.
TEST(ProductsGame, FirstCopyStaysTheInstance) {
    testing_support::Harness h;
    auto& first = h.scene().createRoot("Products").addComponent<ProductsGame>();
    h.step();
    ASSERT_EQ(ProductsGame::instance(), &first);
    auto& secondObject = h.scene().createRoot("Products2");
    secondObject.addComponent<ProductsGame>();
    // A Ref turns false once its object is destroyed, whereas the plain reference would dangle
    // after the steps below. It must be taken while the object is still alive.
    eng::Ref<eng::GameObject> second(&secondObject);
    h.step(2);
    EXPECT_EQ(ProductsGame::instance(), &first);
    EXPECT_FALSE(second) << "the later copy destroys its object";
    EXPECT_EQ(ProductsGame::instance()->getSprite("patty"), "patty");
}

}  // namespace
