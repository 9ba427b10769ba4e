#pragma once
// The holders of the regional kitchens' breads, snacks, desserts and drinks: puts each new
// item on the first free slot of its kind (or throws it away) and carries the level-start
// unlocks, instant cooking and auto-serve to the makers, machines, slots and templates it
// holds. Any single reference may be absent in a kitchen without that object.
#include <vector>

#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/served_items.h"
#include "platform/object.h"

class KitchenHub;
class GolGappyMaker;
class Tandoor;
class HummusMaking;
class SweetStrawberryMaking;
class Chatti_Lassi;
class SugerCaneMachine;
class CoffeeMachine;
class ThaiJuiceMachine;

class IndianDishesHolderManager : public eng::Component {
    ENG_COMPONENT(IndianDishesHolderManager)
public:
    eng::Ref<KitchenHub> gameManager;
    eng::Ref<GolGappyMaker> golGappyMaker;
    eng::Ref<Tandoor> tandoor;
    eng::Ref<SugerCan_JuiceGlass> sugerCan_JuiceGlass;
    eng::Ref<Chatti_Lassi> chatti_Lassi;
    eng::Ref<Glass_Lassi> glass_Lassi;
    eng::Ref<GolGappy> golGappy_Script;
    eng::Ref<Nan> nan;
    std::vector<eng::Ref<GolGappyHolder>> golGappyHolders;
    std::vector<eng::Ref<GlassHolder_Lassi>> glassHolder_Lassi;
    std::vector<eng::Ref<NanHolder>> nanHolder;
    std::vector<eng::Ref<HummusHolder>> hummusHolder;
    std::vector<eng::Ref<SweetStrawberryHolder>> sweetStrawberryHolder;
    eng::Ref<HummusMaking> hummus;
    eng::Ref<SweetStrawberryMaking> sweetStrawberry;
    std::vector<eng::Ref<GlassHolder_SugerCane>> holder_SugerCanes;
    std::vector<eng::Ref<CoffeeHolder>> holder_Coffee;
    std::vector<eng::Ref<ThaiJuiceHolder>> holder_ThaiJuice;
    eng::Ref<SugerCaneMachine> sugerCaneMachine;
    eng::Ref<CoffeeMachine> sugerCoffeeMachine;
    eng::Ref<CoffeeCup> coffeeCup;
    eng::Ref<ThaiJuiceMachine> thaiJuiceMachine;
    eng::Ref<ThaiJuiceGlass> thaiJuiceGlass;
    eng::Ref<Hummus> hummusInts;
    eng::Ref<SweetStrawberry> sweetStrawberryInts;
    eng::Ref<eng::GameObject> golGappy;  // carried, not used

    // Placement: the first free slot of the kind takes the item, else it is destroyed.
    void placeGolGappyOnPlace(eng::GameObject& item);
    void placeNanOnPlace(eng::GameObject& item);
    void placeHummusOnPlace(eng::GameObject& item);
    void placeSweetStrawberryOnPlace(eng::GameObject& item);
    void sendCoffeePositions(eng::GameObject& cup);
    void sendLassiGlassOnPositions(eng::GameObject& glass);
    void sendSugerCaneGlassOnPositions(eng::GameObject& glass);
    void sendThaiJuicePositions(eng::GameObject& glass);

    void clickedOnItemForServing(eng::GameObject& item);
    void upgradeItems();
    void activeInstantCooking();
    void autoServePowerUpisActive();
    void serveReadyItems();
    bool wantsUpdate() const override { return false; }
};

// Open the first n hummus (sweet strawberry) slots from the maker's stored count, 0.5 s
// after the level scene starts.
class UnlockHummasHolder : public eng::Component {
    ENG_COMPONENT(UnlockHummasHolder)
public:
    std::vector<eng::Ref<eng::GameObject>> hummerHolderOnTable;
    void awake() override;
    void unlockHolders();
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine later();
};

class UnlockSweetStrawberryHolder : public eng::Component {
    ENG_COMPONENT(UnlockSweetStrawberryHolder)
public:
    std::vector<eng::Ref<eng::GameObject>> sweetStrawberryHolderOnTable;
    void awake() override;
    void unlockHolders();
    bool wantsUpdate() const override { return false; }

private:
    eng::Routine later();
};

// Shows the fryer's smoke from level 125 on.
class CheckForFries : public eng::Component {
    ENG_COMPONENT(CheckForFries)
public:
    eng::Ref<eng::GameObject> smok;
    void awake() override;
    bool wantsUpdate() const override { return false; }
};
