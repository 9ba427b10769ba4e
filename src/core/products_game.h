#pragma once
// The product catalogue: product ids, their ingredient lists, plate-to-id combo matching
// and the pictures that order bubbles show.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

// One picture of an order bubble. `name` is the ingredient it stands for (what the lookup
// compares); `look` is the visual-catalogue sprite that draws it. An upgrade changes the
// look and keeps the name.
struct OrderSprite {
    std::string name;
    std::string look;
};

using IngredientList = std::vector<std::string>;

// Not products: what an unmatched plate is, and what a served order slot becomes.
inline constexpr std::string_view kGarbageId = "Garbage";
inline constexpr std::string_view kGarbageCustomerId = "Garbage_Customer";

inline constexpr size_t kProductCount = 48;
inline constexpr size_t kOrderSpriteCount = 66;

// One tier of a combo: the id whose ingredient list is tested and how many plate names are
// looked at (kOpenTier: all of them).
struct ComboTier {
    std::string_view id;
    int length;
};
inline constexpr int kOpenTier = -1;

// Whether the plate's names match a tier list: an open tier needs every name on the plate to
// be in the list; a fixed tier of length L needs at least L names, the first L all in it.
bool comboTierMatches(std::span<const std::string> plate, std::span<const std::string> tier,
                      int length);

// The catalogue's data and logic, free of the engine.
class ProductCatalogue {
public:
    // Fills the design-time lists and sprites, then builds both lookups.
    ProductCatalogue();

    // Ingredient lists, one per product id, in the order their bubble draws them.
    IngredientList A1, A2, A3, B1, B2, B3, C1, D1;
    IngredientList A1_0, A2_0, A3_0, B1_0, B2_0, B3_0, C1_0, D1_0;
    IngredientList A1_1, A2_1, A3_1, B1_1, B2_1, B3_1, C1_1, D1_1;
    IngredientList A1_2, A2_2, A3_2, B1_2, B2_2, B3_2, C1_2, D1_2;
    IngredientList A1_3, A2_3, A3_3, B1_3, B2_3, B3_3, C1_3, D1_3;
    IngredientList A1_4, A2_4, A3_4, B1_4, B2_4, B3_4, C1_4, D1_4;
    // The 48 lists in id order (productIds()); built from the fields above.
    std::vector<IngredientList> listOfIngridients;

    // Order sprites.
    OrderSprite plateSprite, SteakSprite, fishSprite, kitchupSprite, fries_L_Sprite,
        Mix_Vegi_Sprite, Rice_S_Sprite, juiceSprite, cakeSprite, shashlikSprite,
        chinies_Rice_Sprite, bbqSauceSprite, chinies_Rice_Salad_Sprite, onion_Salad_Sprite,
        chinies_Rice_Sauce_Sprite, sodaSprite, pieSprite, shashlikPlateSprite,
        chiniesPlateSprite, fishPlateSprite, dosaPlate, dosa, dosaSalad, dosaSauce, pooriPlate,
        poori, pooriBhaji, pooriSalad, pooriSauce, golGappy, lassiGlass, jalaibiPlate, jalaibi,
        kheer, gulabJaman, prathaPlate, pratha, kabab, prathaSalad, prathaSauce, nan,
        sugerCaneJuiceGlass, shawarmaPlate, shawarmaBread, shawarmaMeat, shawarmaSouce,
        shawarmaFries, mandiPlate, mandiRice, mandiMeat, mandiSalad, mandiSouce, hummus, coffee,
        noodlesPlate, skewerNoodles, skewerMeat, skewerSouce, skewerHerbs, temporaPlate,
        temporaRice, temporaMeat, temporaBrokely, temporaSouce, sweetStrawberry, thaiJuice;
    // The 66 sprite fields in their fixed order; rebuilt by loadSprites().
    std::vector<OrderSprite> spriteLists;

    void buildListOfIngridients();
    // Rebuilds spriteLists from the sprite fields as they are now.
    void loadSprites();

    // The ingredient list of a product id; an empty list for any other string.
    const IngredientList& getIngridientsList(std::string_view id) const;
    // The look of the first order sprite named `ingredientName`; empty when none is.
    std::string getSprite(std::string_view ingredientName) const;

    // Plate names (in the order they were added) to a product id of that dish, or "Garbage".
    std::string steakComboId(std::span<const std::string> names) const;
    std::string shashlikComboId(std::span<const std::string> names) const;
    std::string fishComboId(std::span<const std::string> names) const;
    std::string chiniesRiceComboId(std::span<const std::string> names) const;
    std::string pooriComboId(std::span<const std::string> names) const;
    std::string dosaComboId(std::span<const std::string> names) const;
    std::string jalaibiComboId(std::span<const std::string> names) const;
    std::string prathaComboId(std::span<const std::string> names) const;
    std::string shawarmaComboId(std::span<const std::string> names) const;
    std::string mandiComboId2(std::span<const std::string> names) const;
    std::string skewersComboId(std::span<const std::string> names) const;
    std::string temporaComboId2(std::span<const std::string> names) const;
    // The first matching tier's id, tried in order; "Garbage" when none matches.
    std::string matchCombo(std::span<const std::string> names,
                           std::span<const ComboTier> tiers) const;

    // Fixed ids of the single items.
    static std::string cake_ID() { return "C1"; }
    static std::string pie_ID() { return "C1_0"; }
    static std::string glass_Lassi_ID() { return "C1_1"; }
    static std::string glass_Suger_Can_ID() { return "C1_2"; }
    static std::string hummus_ID() { return "C1_3"; }
    static std::string sweetStrawberry_ID() { return "C1_4"; }
    static std::string glass_Juice_ID() { return "D1"; }
    static std::string glass_Soda_ID() { return "D1_0"; }
    static std::string golGappy_ID() { return "D1_1"; }
    static std::string nan_ID() { return "D1_2"; }
    static std::string coffee_ID() { return "D1_3"; }
    static std::string thaiJuice_ID() { return "D1_4"; }

    // The 48 ids in catalogue order: A1, A2, A3, B1, B2, B3, C1, D1, then the same with
    // "_0" ... "_4". indexOfProduct gives an id's position, -1 for anything else.
    static const std::array<std::string_view, kProductCount>& productIds();
    static int indexOfProduct(std::string_view id);
    static bool isProductId(std::string_view id) { return indexOfProduct(id) >= 0; }
    // The restaurant (0..5) whose kitchen makes the product; -1 for an unknown id.
    static int restaurantOfProduct(std::string_view id);
};

// The process-wide catalogue: the first copy registers and survives scene loads, later
// copies destroy themselves.
class ProductsGame : public eng::Component, public ProductCatalogue {
    ENG_COMPONENT(ProductsGame)
public:
    static ProductsGame* instance() { return eng::SingleInstance<ProductsGame>::instance(); }
    void awake() override;
    void start() override;
    bool wantsUpdate() const override { return false; }

private:
    bool registered_ = false;
};
