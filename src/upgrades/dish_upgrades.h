#pragma once
// Dish upgrades: one item per main dish and dessert. Each step raises what the dish earns
// and gives it its next look on the button, in the order bubbles and in the kitchen (which
// reads the step flags at level start). The cupcake item sells three steps that raise the
// stock an empty cupcake tray refills to.
#include <string>
#include <vector>

#include "upgrades/order_pictures.h"
#include "upgrades/price_step_upgrade.h"

struct DishUpgradeDesign {
    PriceStepDesign price;
    order_pictures::Field order = nullptr;          // the dish's order picture
    order_pictures::Field meatOrder = nullptr;      // shawarma bread: also the meat's picture
    order_pictures::Field finishedOrder = nullptr;  // fish: the plate's picture once finished
};

class DishUpgrade : public PriceStepUpgrade {
public:
    std::vector<std::string> upgradeOrderImages;          // order picture per step state
    std::string squarePlate;                              // fish: the plate once finished
    std::vector<std::string> upgradeOrderImagesForMeat;   // shawarma bread: the meat per step state

    const PriceStepDesign& priceDesign() const override { return dishDesign().price; }
    virtual const DishUpgradeDesign& dishDesign() const = 0;

protected:
    void showStepPictures() override;
};

const DishUpgradeDesign* findDishUpgradeDesign(std::string_view className);

#define SK_DISH_UPGRADE_CLASSES(X)                                                                  \
    X(Chinies_Rice_Upgrade) X(DosaUpgrade) X(FishUpgrade) X(KababUpgrade) X(KheerUpgrade)           \
    X(MandiMeatUpgrade) X(MandiRiceUpgrade) X(SteakUpgrade) X(TemporaMeatUpgrade)                   \
    X(TemporaRiceUpgrade) X(GulabJamanUpgrade) X(JalaibiUpgrade) X(BhajiUpgrade) X(PooriUpgrade)    \
    X(SkewerMeatUpgrade) X(SkewerNoodlesUpgrade) X(PrathaUpgrade) X(ShashlikUpgrade)                \
    X(shawarmaBreadUpgrade) X(shawarmaMeatUpgrade)

#define SK_DECLARE_DISH_UPGRADE(Name)                          \
    class Name final : public DishUpgrade {                    \
        ENG_COMPONENT(Name)                                    \
    public:                                                    \
        const DishUpgradeDesign& dishDesign() const override;  \
    };
SK_DISH_UPGRADE_CLASSES(SK_DECLARE_DISH_UPGRADE)
#undef SK_DECLARE_DISH_UPGRADE

// Three steps that change no price: each raises the stock an empty cupcake tray refills to
// at level start (kCupCakeRefillByStep). The dialog shows that stock before and after.
class CupCakeUpgrade final : public StepUpgrade {
    ENG_COMPONENT(CupCakeUpgrade)
public:
    const StepUpgradeDesign& design() const override;
    static const StepUpgradeDesign kDesign;

protected:
    void fillStep(int step) override;
};
