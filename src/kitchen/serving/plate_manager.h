#pragma once
// The plate dispatcher: puts cooked items, add-ons and buns on the first plate of the right
// family that takes them, hands tapped plates to the customer matching, counts thrown
// plates, and fans the level-start unlock, auto-serve and serve-ready out to every plate.
#include <vector>

#include "platform/object.h"

class KitchenHub;
class Plate;
class PattyPlate;
class FishPlate;
class ShashlikPlate;
class ChiniesRicePlate;
class DosaPlate;
class JalaibiPlate;
class PooriPlate;
class OnionPlate;
class SheeraPlate;
class PrathaPlate;
class ShawarmaPlate;
class MandiPlate;
class TemporaPlate;
class SkewerPlate;
class FriesPlate;

class PlateManager : public eng::Component {
    ENG_COMPONENT(PlateManager)
public:
    eng::Ref<KitchenHub> gameManager;
    std::vector<eng::Ref<PattyPlate>> pattyPlates;
    std::vector<eng::Ref<FishPlate>> fishPlates;
    std::vector<eng::Ref<ShashlikPlate>> shashlikPlates;
    std::vector<eng::Ref<ChiniesRicePlate>> chiniesRicePlates;
    std::vector<eng::Ref<DosaPlate>> dosaPlates;
    std::vector<eng::Ref<PooriPlate>> pooriPlates;
    std::vector<eng::Ref<OnionPlate>> onionPlates;
    std::vector<eng::Ref<SheeraPlate>> sheeraPlates;
    std::vector<eng::Ref<JalaibiPlate>> jalaibiPlates;
    std::vector<eng::Ref<PrathaPlate>> prathaPlates;
    std::vector<eng::Ref<ShawarmaPlate>> shawarmaPlates;
    std::vector<eng::Ref<MandiPlate>> mandiPlates;
    std::vector<eng::Ref<TemporaPlate>> temporaPlates;
    std::vector<eng::Ref<SkewerPlate>> skewerPlates;
    std::vector<eng::Ref<FriesPlate>> friesPlates;

    void placeCookingItemInPlate(eng::GameObject& item);
    void adAdOn(eng::GameObject& addOn);   // salads and vegetables
    void adAdOn3(eng::GameObject& addOn);  // sauces and sweets
    void placePattyBun(eng::GameObject& bun);
    void placeSausageBun(eng::GameObject& bun);
    // The side plates' hand-overs: true when a dish plate took the item.
    bool clickedOnOnion(eng::GameObject& onion);
    bool clickedOnFries(eng::GameObject& fries);
    bool placeJalaibiInPlate(eng::GameObject& jalaibi);
    void clickedOnPlate(eng::GameObject& plate);
    void itemIsInBin(int sideRuleNumber);
    void checkForBunusLevelFail();
    void upgradePlates();
    void changePLateImage();
    void autoServePowerUpisActive();
    void serveReadyItems();
    void doFreePlates();

    // The current level number, 0 without a controller.
    int levelNumber() const;
    // Every dish plate, in the order serveReadyItems visits them.
    std::vector<Plate*> servingPlates() const;

    bool wantsUpdate() const override { return false; }

private:
    void hint(int level, const char* id) const;
};
