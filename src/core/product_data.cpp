/*
 * Holds the fixed tables from which a product catalogue is filled. Name constants are combined
 * into one list per product, and two tables tie each list and each order sprite to a
 * ProductCatalogue member through a member pointer. The catalogue's constructor walks both tables
 * through the two functions at the end and copies the values into its own fields. Nothing here
 * changes at run time, but the order of the list table matters, because the catalogue finds a
 * product's list by position.
 */
#include "core/product_data.h"

#include <array>

namespace {

// Ingredient names. The two bun names are fixed by the bun trays; the patty and fish plates
// carry the same names, so that a plate's base and an added bun read as one ingredient.
// Restaurant 0: burgers and fish buns.
constexpr std::string_view kBurgerBun = "V-T";
// Serves as both bun and plate: it heads the fish lists and has its own picture in kSprites,
// fishPlateSprite.
constexpr std::string_view kFishBun = "V-P";
// Lists and sprites share these constants, so a name changed here stays the same in both tables.
// The kitchen items and the visuals file hold the text itself and must be changed along with it.
constexpr std::string_view kPatty = "patty";
constexpr std::string_view kFish = "fish";
// Each salad and sauce has a name of its own, because combos and pictures are both found by name
// alone. Two add-ons sharing a text would count for each other's dishes and show the same picture.
constexpr std::string_view kTomatoSalad = "tomato_salad";
constexpr std::string_view kKetchup = "ketchup";
constexpr std::string_view kLettuceSalad = "lettuce_salad";
constexpr std::string_view kFishSauce = "fish_sauce";
constexpr std::string_view kCake = "cake";
constexpr std::string_view kJuice = "juice";
// Restaurant 1: shashlik and Chinese rice.
constexpr std::string_view kShashlikPlate = "shashlik_plate";
constexpr std::string_view kShashlik = "shashlik";
constexpr std::string_view kOnionSalad = "onion_salad";
constexpr std::string_view kBbqSauce = "bbq_sauce";
// In this restaurant and the next two, the plate has a name apart from the food and counts as one
// of the names on it: rice_plate and chinese_rice already make two.
constexpr std::string_view kRicePlate = "rice_plate";
constexpr std::string_view kChineseRice = "chinese_rice";
constexpr std::string_view kRiceSauce = "rice_sauce";
constexpr std::string_view kRiceSalad = "rice_salad";
constexpr std::string_view kPie = "pie";
constexpr std::string_view kSoda = "soda";
// Restaurant 2: dosa and poori.
constexpr std::string_view kDosaPlate = "dosa_plate";
constexpr std::string_view kDosa = "dosa";
constexpr std::string_view kDosaSalad = "dosa_salad";
constexpr std::string_view kDosaSauce = "dosa_sauce";
constexpr std::string_view kPooriPlate = "poori_plate";
constexpr std::string_view kPoori = "poori";
// Part of the poori dish itself and not an add-on: it is in all three poori lists.
constexpr std::string_view kBhaji = "bhaji";
constexpr std::string_view kPooriSauce = "poori_sauce";
constexpr std::string_view kPooriSalad = "poori_salad";
constexpr std::string_view kLassi = "lassi";
constexpr std::string_view kGolGappy = "gol_gappy";
// Restaurant 3: jalaibi and pratha.
constexpr std::string_view kJalaibiPlate = "jalaibi_plate";
constexpr std::string_view kJalaibi = "jalaibi";
constexpr std::string_view kKheer = "kheer";
constexpr std::string_view kGulabJaman = "gulab_jaman";
constexpr std::string_view kPrathaPlate = "pratha_plate";
constexpr std::string_view kPratha = "pratha";
// Like the bhaji with the poori, the kabab belongs to even the smallest pratha list.
constexpr std::string_view kKabab = "kabab";
constexpr std::string_view kPrathaSauce = "pratha_sauce";
constexpr std::string_view kPrathaSalad = "pratha_salad";
constexpr std::string_view kSugarcaneJuice = "sugarcane_juice";
constexpr std::string_view kNan = "nan";
// Restaurant 4: shawarma and mandi.
constexpr std::string_view kShawarmaPlate = "shawarma_plate";
constexpr std::string_view kShawarmaBread = "shawarma_bread";
// Bread and meat are both in the smallest shawarma list, and both are marked as cooked in
// kSprites.
constexpr std::string_view kShawarmaMeat = "shawarma_meat";
constexpr std::string_view kShawarmaSauce = "shawarma_sauce";
constexpr std::string_view kShawarmaFries = "shawarma_fries";
constexpr std::string_view kMandiPlate = "mandi_plate";
constexpr std::string_view kMandiRice = "mandi_rice";
constexpr std::string_view kMandiMeat = "mandi_meat";
constexpr std::string_view kMandiSalad = "mandi_salad";
constexpr std::string_view kMandiSauce = "mandi_sauce";
constexpr std::string_view kHummus = "hummus";
constexpr std::string_view kCoffee = "coffee";
// Restaurant 5: skewers with noodles and tempora.
constexpr std::string_view kNoodlesPlate = "noodles_plate";
constexpr std::string_view kSkewerNoodles = "skewer_noodles";
constexpr std::string_view kSkewerMeat = "skewer_meat";
constexpr std::string_view kSkewerSauce = "skewer_sauce";
constexpr std::string_view kSkewerHerbs = "skewer_herbs";
constexpr std::string_view kTemporaPlate = "tempora_plate";
constexpr std::string_view kTemporaRice = "tempora_rice";
constexpr std::string_view kTemporaMeat = "tempora_meat";
constexpr std::string_view kTemporaBroccoli = "tempora_broccoli";
constexpr std::string_view kTemporaSauce = "tempora_sauce";
constexpr std::string_view kSweetStrawberry = "sweet_strawberry";
constexpr std::string_view kThaiJuice = "thai_juice";

// Each dish in three tiers: the dish alone, then one add-on, then both. Tier 1 and 2 match
// a plate whose names all belong to them; tier 3 looks at the first four names (poori and
// pratha: tiers of exactly 3, 4 and 5 names, richest first). The plate name heads every
// list so the bubble shows what the dish is served on.
template <size_t N>
using Names = std::array<std::string_view, N>;

// The matching asks whether a name belongs to the list, not where it stands, so patty before bun
// matches as well. The order inside a list matters for display.
constexpr Names<2> kA1{kBurgerBun, kPatty};
constexpr Names<3> kA2{kBurgerBun, kPatty, kTomatoSalad};
// The add-ons build on each other. V-T, patty and ketchup without the salad match no tier: ketchup
// is in neither A1 nor A2, and A3 needs four names.
constexpr Names<4> kA3{kBurgerBun, kPatty, kTomatoSalad, kKetchup};
constexpr Names<2> kB1{kFishBun, kFish};
constexpr Names<3> kB2{kFishBun, kFish, kLettuceSalad};
constexpr Names<4> kB3{kFishBun, kFish, kLettuceSalad, kFishSauce};
// One-name products have no tiers; the combo methods in products_game.cpp cover the A and B
// dishes.
constexpr Names<1> kC1{kCake};
constexpr Names<1> kD1{kJuice};

// The suffix runs one behind the restaurant number: restaurant 0 has none, restaurant 1 has _0,
// and restaurant 5 has _4.
constexpr Names<2> kA1_0{kShashlikPlate, kShashlik};
constexpr Names<3> kA2_0{kShashlikPlate, kShashlik, kOnionSalad};
constexpr Names<4> kA3_0{kShashlikPlate, kShashlik, kOnionSalad, kBbqSauce};
constexpr Names<2> kB1_0{kRicePlate, kChineseRice};
constexpr Names<3> kB2_0{kRicePlate, kChineseRice, kRiceSauce};
constexpr Names<4> kB3_0{kRicePlate, kChineseRice, kRiceSauce, kRiceSalad};
constexpr Names<1> kC1_0{kPie};
constexpr Names<1> kD1_0{kSoda};

constexpr Names<2> kA1_1{kDosaPlate, kDosa};
constexpr Names<3> kA2_1{kDosaPlate, kDosa, kDosaSalad};
constexpr Names<4> kA3_1{kDosaPlate, kDosa, kDosaSalad, kDosaSauce};
// Three names are the least a poori plate needs, since its smallest tier looks at exactly three. A
// plate with just pooriPlate and poori on it is no product yet.
constexpr Names<3> kB1_1{kPooriPlate, kPoori, kBhaji};
// The poori's second tier is its onion salad: the onion plates and their hints belong to it.
constexpr Names<4> kB2_1{kPooriPlate, kPoori, kBhaji, kPooriSalad};
// Sauce without salad does not reach a higher tier: plate, poori, bhaji and poori_sauce are too
// few for B3_1, fail B2_1 at the fourth name, and match B1_1 on the first three.
constexpr Names<5> kB3_1{kPooriPlate, kPoori, kBhaji, kPooriSalad, kPooriSauce};
constexpr Names<1> kC1_1{kLassi};
constexpr Names<1> kD1_1{kGolGappy};

constexpr Names<2> kA1_2{kJalaibiPlate, kJalaibi};
constexpr Names<3> kA2_2{kJalaibiPlate, kJalaibi, kKheer};
constexpr Names<4> kA3_2{kJalaibiPlate, kJalaibi, kKheer, kGulabJaman};
constexpr Names<3> kB1_2{kPrathaPlate, kPratha, kKabab};
// Here the sauce comes first and the salad second, the reverse of the poori. Plate, pratha, kabab
// and pratha_salad therefore count as B1_2, while the same plate with pratha_sauce is B2_2.
constexpr Names<4> kB2_2{kPrathaPlate, kPratha, kKabab, kPrathaSauce};
constexpr Names<5> kB3_2{kPrathaPlate, kPratha, kKabab, kPrathaSauce, kPrathaSalad};
constexpr Names<1> kC1_2{kSugarcaneJuice};
constexpr Names<1> kD1_2{kNan};

// Two-part plates never put their own name on the plate; it heads the list for the bubble.
constexpr Names<3> kA1_3{kShawarmaPlate, kShawarmaBread, kShawarmaMeat};
constexpr Names<4> kA2_3{kShawarmaPlate, kShawarmaBread, kShawarmaMeat, kShawarmaSauce};
// Five names, yet its tier asks for four: the plate's own name is not on the plate, so bread,
// meat, sauce and fries make up the full dish.
constexpr Names<5> kA3_3{kShawarmaPlate, kShawarmaBread, kShawarmaMeat, kShawarmaSauce,
                         kShawarmaFries};
constexpr Names<3> kB1_3{kMandiPlate, kMandiRice, kMandiMeat};
constexpr Names<4> kB2_3{kMandiPlate, kMandiRice, kMandiMeat, kMandiSalad};
// Counted like the full shawarma: rice, meat, salad and sauce are the four names its tier looks
// at.
constexpr Names<5> kB3_3{kMandiPlate, kMandiRice, kMandiMeat, kMandiSalad, kMandiSauce};
constexpr Names<1> kC1_3{kHummus};
constexpr Names<1> kD1_3{kCoffee};

// Two-part like the shawarma and mandi, so noodles_plate is in the list for the bubble and is not
// expected among the names on the plate.
constexpr Names<3> kA1_4{kNoodlesPlate, kSkewerNoodles, kSkewerMeat};
constexpr Names<4> kA2_4{kNoodlesPlate, kSkewerNoodles, kSkewerMeat, kSkewerSauce};
constexpr Names<5> kA3_4{kNoodlesPlate, kSkewerNoodles, kSkewerMeat, kSkewerSauce,
                         kSkewerHerbs};
constexpr Names<3> kB1_4{kTemporaPlate, kTemporaRice, kTemporaMeat};
constexpr Names<4> kB2_4{kTemporaPlate, kTemporaRice, kTemporaMeat, kTemporaBroccoli};
constexpr Names<5> kB3_4{kTemporaPlate, kTemporaRice, kTemporaMeat, kTemporaBroccoli,
                         kTemporaSauce};
constexpr Names<1> kC1_4{kSweetStrawberry};
constexpr Names<1> kD1_4{kThaiJuice};

using PC = ProductCatalogue;

// The rows must stand in the same order as kProductIds in products_game.cpp, because the catalogue
// copies them in this order and looks them up by that index. With the B1 and B2 rows swapped,
// asking for B1 would give the list with lettuce. A row too many does not compile, but a missing
// one leaves a null member pointer at the end, which the constructor would write through.
constexpr std::array<IngredientListDesign, kProductCount> kLists{{
    {&PC::A1, "A1", kA1},         {&PC::A2, "A2", kA2},         {&PC::A3, "A3", kA3},
    {&PC::B1, "B1", kB1},         {&PC::B2, "B2", kB2},         {&PC::B3, "B3", kB3},
    {&PC::C1, "C1", kC1},         {&PC::D1, "D1", kD1},         {&PC::A1_0, "A1_0", kA1_0},
    {&PC::A2_0, "A2_0", kA2_0},   {&PC::A3_0, "A3_0", kA3_0},   {&PC::B1_0, "B1_0", kB1_0},
    {&PC::B2_0, "B2_0", kB2_0},   {&PC::B3_0, "B3_0", kB3_0},   {&PC::C1_0, "C1_0", kC1_0},
    {&PC::D1_0, "D1_0", kD1_0},   {&PC::A1_1, "A1_1", kA1_1},   {&PC::A2_1, "A2_1", kA2_1},
    {&PC::A3_1, "A3_1", kA3_1},   {&PC::B1_1, "B1_1", kB1_1},   {&PC::B2_1, "B2_1", kB2_1},
    {&PC::B3_1, "B3_1", kB3_1},   {&PC::C1_1, "C1_1", kC1_1},   {&PC::D1_1, "D1_1", kD1_1},
    {&PC::A1_2, "A1_2", kA1_2},   {&PC::A2_2, "A2_2", kA2_2},   {&PC::A3_2, "A3_2", kA3_2},
    {&PC::B1_2, "B1_2", kB1_2},   {&PC::B2_2, "B2_2", kB2_2},   {&PC::B3_2, "B3_2", kB3_2},
    {&PC::C1_2, "C1_2", kC1_2},   {&PC::D1_2, "D1_2", kD1_2},   {&PC::A1_3, "A1_3", kA1_3},
    {&PC::A2_3, "A2_3", kA2_3},   {&PC::A3_3, "A3_3", kA3_3},   {&PC::B1_3, "B1_3", kB1_3},
    {&PC::B2_3, "B2_3", kB2_3},   {&PC::B3_3, "B3_3", kB3_3},   {&PC::C1_3, "C1_3", kC1_3},
    {&PC::D1_3, "D1_3", kD1_3},   {&PC::A1_4, "A1_4", kA1_4},   {&PC::A2_4, "A2_4", kA2_4},
    {&PC::A3_4, "A3_4", kA3_4},   {&PC::B1_4, "B1_4", kB1_4},   {&PC::B2_4, "B2_4", kB2_4},
    {&PC::B3_4, "B3_4", kB3_4},   {&PC::C1_4, "C1_4", kC1_4},   {&PC::D1_4, "D1_4", kD1_4},
}};

// Short names to keep the table rows on one line. A cooked ingredient needs two more looks than a
// plain one: fish also has fish_raw and fish_burnt.
constexpr FoodLooks kPlain = FoodLooks::Plain;
constexpr FoodLooks kCooked = FoodLooks::Cooked;

// Go by the third column for what a row shows, not by the field name: fries_L_Sprite is the
// lettuce salad and Rice_S_Sprite the fish sauce. Each ingredient name has one row here; a second
// row with the same name would never be found, since getSprite stops at the first match.
constexpr std::array<OrderSpriteDesign, kOrderSpriteCount> kSprites{{
    {&PC::plateSprite, "plateSprite", kBurgerBun, kPlain},
    {&PC::SteakSprite, "SteakSprite", kPatty, kCooked},
    {&PC::fishSprite, "fishSprite", kFish, kCooked},
    {&PC::kitchupSprite, "kitchupSprite", kKetchup, kPlain},
    {&PC::fries_L_Sprite, "fries_L_Sprite", kLettuceSalad, kPlain},
    {&PC::Mix_Vegi_Sprite, "Mix_Vegi_Sprite", kTomatoSalad, kPlain},
    {&PC::Rice_S_Sprite, "Rice_S_Sprite", kFishSauce, kPlain},
    {&PC::juiceSprite, "juiceSprite", kJuice, kPlain},
    {&PC::cakeSprite, "cakeSprite", kCake, kPlain},
    {&PC::shashlikSprite, "shashlikSprite", kShashlik, kCooked},
    {&PC::chinies_Rice_Sprite, "chinies_Rice_Sprite", kChineseRice, kCooked},
    {&PC::bbqSauceSprite, "bbqSauceSprite", kBbqSauce, kPlain},
    {&PC::chinies_Rice_Salad_Sprite, "chinies_Rice_Salad_Sprite", kRiceSalad, kPlain},
    {&PC::onion_Salad_Sprite, "onion_Salad_Sprite", kOnionSalad, kPlain},
    {&PC::chinies_Rice_Sauce_Sprite, "chinies_Rice_Sauce_Sprite", kRiceSauce, kPlain},
    {&PC::sodaSprite, "sodaSprite", kSoda, kPlain},
    {&PC::pieSprite, "pieSprite", kPie, kPlain},
    {&PC::shashlikPlateSprite, "shashlikPlateSprite", kShashlikPlate, kPlain},
    {&PC::chiniesPlateSprite, "chiniesPlateSprite", kRicePlate, kPlain},
    {&PC::fishPlateSprite, "fishPlateSprite", kFishBun, kPlain},
    {&PC::dosaPlate, "dosaPlate", kDosaPlate, kPlain},
    {&PC::dosa, "dosa", kDosa, kCooked},
    {&PC::dosaSalad, "dosaSalad", kDosaSalad, kPlain},
    {&PC::dosaSauce, "dosaSauce", kDosaSauce, kPlain},
    {&PC::pooriPlate, "pooriPlate", kPooriPlate, kPlain},
    {&PC::poori, "poori", kPoori, kCooked},
    {&PC::pooriBhaji, "pooriBhaji", kBhaji, kCooked},
    {&PC::pooriSalad, "pooriSalad", kPooriSalad, kPlain},
    {&PC::pooriSauce, "pooriSauce", kPooriSauce, kPlain},
    {&PC::golGappy, "golGappy", kGolGappy, kPlain},
    {&PC::lassiGlass, "lassiGlass", kLassi, kPlain},
    {&PC::jalaibiPlate, "jalaibiPlate", kJalaibiPlate, kPlain},
    {&PC::jalaibi, "jalaibi", kJalaibi, kCooked},
    {&PC::kheer, "kheer", kKheer, kPlain},
    {&PC::gulabJaman, "gulabJaman", kGulabJaman, kPlain},
    {&PC::prathaPlate, "prathaPlate", kPrathaPlate, kPlain},
    {&PC::pratha, "pratha", kPratha, kCooked},
    {&PC::kabab, "kabab", kKabab, kCooked},
    {&PC::prathaSalad, "prathaSalad", kPrathaSalad, kPlain},
    {&PC::prathaSauce, "prathaSauce", kPrathaSauce, kPlain},
    {&PC::nan, "nan", kNan, kPlain},
    {&PC::sugerCaneJuiceGlass, "sugerCaneJuiceGlass", kSugarcaneJuice, kPlain},
    {&PC::shawarmaPlate, "shawarmaPlate", kShawarmaPlate, kPlain},
    {&PC::shawarmaBread, "shawarmaBread", kShawarmaBread, kCooked},
    {&PC::shawarmaMeat, "shawarmaMeat", kShawarmaMeat, kCooked},
    {&PC::shawarmaSouce, "shawarmaSouce", kShawarmaSauce, kPlain},
    {&PC::shawarmaFries, "shawarmaFries", kShawarmaFries, kPlain},
    {&PC::mandiPlate, "mandiPlate", kMandiPlate, kPlain},
    {&PC::mandiRice, "mandiRice", kMandiRice, kCooked},
    {&PC::mandiMeat, "mandiMeat", kMandiMeat, kCooked},
    {&PC::mandiSalad, "mandiSalad", kMandiSalad, kPlain},
    {&PC::mandiSouce, "mandiSouce", kMandiSauce, kPlain},
    {&PC::hummus, "hummus", kHummus, kPlain},
    {&PC::coffee, "coffee", kCoffee, kPlain},
    {&PC::noodlesPlate, "noodlesPlate", kNoodlesPlate, kPlain},
    {&PC::skewerNoodles, "skewerNoodles", kSkewerNoodles, kCooked},
    {&PC::skewerMeat, "skewerMeat", kSkewerMeat, kCooked},
    {&PC::skewerSouce, "skewerSouce", kSkewerSauce, kPlain},
    {&PC::skewerHerbs, "skewerHerbs", kSkewerHerbs, kPlain},
    {&PC::temporaPlate, "temporaPlate", kTemporaPlate, kPlain},
    {&PC::temporaRice, "temporaRice", kTemporaRice, kCooked},
    {&PC::temporaMeat, "temporaMeat", kTemporaMeat, kCooked},
    {&PC::temporaBrokely, "temporaBrokely", kTemporaBroccoli, kPlain},
    {&PC::temporaSouce, "temporaSouce", kTemporaSauce, kPlain},
    {&PC::sweetStrawberry, "sweetStrawberry", kSweetStrawberry, kPlain},
    {&PC::thaiJuice, "thaiJuice", kThaiJuice, kPlain},
}};

}  // namespace

// The spans point into constants that live as long as the program, so callers may keep them. The
// tables are built at compile time, so a catalogue constructed during static initialisation
// already finds them filled.
std::span<const IngredientListDesign> ingredientListDesign() { return kLists; }
std::span<const OrderSpriteDesign> orderSpriteDesign() { return kSprites; }
