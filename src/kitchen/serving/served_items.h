#pragma once
// The single items a customer takes as they are: breads, snacks and desserts made by the
// makers and the fryer, and the cups and glasses the drink machines pour. Each waits on a
// holder slot; a tap, or auto-serve, gives it its product id and price and hands it to the
// level. Once it reaches the customer it frees its slot (a drink also restarts its machine)
// and is gone. The kinds differ only in their row of served_items.cpp; the juice glass that
// the jug fills stays on the table and is its own class (juice_glass.h).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/serving/order_serving_script.h"

class KitchenHub;
class HolderSlot;
class IndianDishesHolderManager;
class DrinkMachine;

struct ServedSpec {
    enum class Route { Level, IndianDishes };
    std::string_view className;
    std::string (*productId)();  // nullptr: the template's own design-time id (fries)
    int (*price)();
    std::string_view tutorialFlag;  // a tap hides the hint once this is 1
    std::string_view lookKey;       // level key prefix of the look
    std::string_view lookCounter;   // or an upgrade counter (0, 1, 2) instead
    bool tapNeedsClickable;
    bool refusalAnimation;
    Route route;
    bool drink;
    bool bounceBeforeAutoServe = false;  // the lassi glass
};

// An item that lies on a holder slot.
class HeldItem : public OrderServingScript {
public:
    eng::Ref<KitchenHub> gameManager;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    eng::Ref<HolderSlot> holder;     // the slot it lies on; set by the slot
    eng::Ref<DrinkMachine> machine;  // drinks: the machine a serve restarts
    std::vector<std::string> upgradeImage;  // looks at upgrade level 0, 1, 2

    void onClick() override;
    // The auto-serve routine: offers the item while its auto-serve flag is on.
    virtual void serveAuto();
    void onServingAction() override;
    virtual void upgradeItem();
    // Destroys the item; nothing in the game calls it.
    void deleteObject();

    virtual const ServedSpec& spec() const = 0;
    int lookLevel() const;

protected:
    // Product id and price, then the hand-over to the level.
    void offer();
    void handOver();
};

namespace served_kinds {
extern const ServedSpec kNan, kGolGappy, kHummus, kSweetStrawberry, kPie, kCake, kFries, kCoffeeCup,
    kSugerCan_JuiceGlass, kThaiJuiceGlass, kGlass_Lassi, kGlass_Soda;
}  // namespace served_kinds

#define SK_DECLARE_SERVED(Kind, autoName)                                               \
    class Kind final : public HeldItem {                                                \
        ENG_COMPONENT(Kind)                                                             \
    public:                                                                             \
        const ServedSpec& spec() const override { return served_kinds::k##Kind; }       \
        void autoName() { serveAuto(); }                                                \
    };
SK_DECLARE_SERVED(Nan, serveNanAuto)
SK_DECLARE_SERVED(GolGappy, serveGolGappyAuto)
SK_DECLARE_SERVED(Hummus, serveHummusAuto)
SK_DECLARE_SERVED(SweetStrawberry, serveSweetStrawberryAuto)
SK_DECLARE_SERVED(Pie, serveAutoPie)
SK_DECLARE_SERVED(Cake, serveCake)
SK_DECLARE_SERVED(CoffeeCup, serveJuiceAuto)
SK_DECLARE_SERVED(SugerCan_JuiceGlass, serveJuiceAuto)
SK_DECLARE_SERVED(ThaiJuiceGlass, serveJuiceAuto)
SK_DECLARE_SERVED(Glass_Lassi, serveDrinkAuto)
#undef SK_DECLARE_SERVED

// Fries stay stacked under the fryer; only a tap serves them, and only when the template
// names a slot.
class Fries final : public HeldItem {
    ENG_COMPONENT(Fries)
public:
    const ServedSpec& spec() const override { return served_kinds::kFries; }
    void awake() override;  // a bought coins step raises the fries price
    void serveAuto() override {}
    void upgradeItem() override;
};

// The soda glass: poured in its juicer, then set on the table with its table look.
class Glass_Soda final : public HeldItem {
    ENG_COMPONENT(Glass_Soda)
public:
    std::vector<std::string> fillImages;         // its fill image (first child), per level
    std::vector<std::string> upgradeTableImage;  // its look on the table, per level
    std::string tableImage;                      // the table look of the current level
    const ServedSpec& spec() const override { return served_kinds::kGlass_Soda; }
    void serveDrinkAuto() { serveAuto(); }
    void serveAuto() override;
    void upgradeItem() override;
};
