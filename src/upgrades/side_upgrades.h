#pragma once
// Side-item upgrades: one item per salad, sauce and side a plate can carry. Each step raises
// what the side earns and gives it its next picture on the button, in the order bubbles and
// in the kitchen's add-on (which reads the step flag at level start).
#include <string>
#include <vector>

#include "upgrades/order_pictures.h"
#include "upgrades/price_step_upgrade.h"

// How a side item sets its order picture.
enum class SideOrderSet {
    Single,      // upgradeOrderImages by its own step state
    ByDishStep,  // one set per step of the dish it is served with
    Deferred,    // upgradeOrder0Images, shown at the next rebuild of the list by anyone
};

struct SideUpgradeDesign {
    PriceStepDesign price;
    order_pictures::Field order;
    SideOrderSet orderSet = SideOrderSet::Single;
    std::string_view dishPrefix = {};  // ByDishStep: the dish's step flags
};

class SideUpgrade : public PriceStepUpgrade {
public:
    std::vector<std::string> upgradeOrderImages;
    std::vector<std::string> upgradeOrder0Images, upgradeOrder1Images, upgradeOrder2Images;

    const PriceStepDesign& priceDesign() const override { return sideDesign().price; }
    virtual const SideUpgradeDesign& sideDesign() const = 0;

    // ByDishStep: the order picture of step state unlockNum by the dish's latest bought step.
    void loadOrderImages(int unlockNum);

protected:
    void showStepPictures() override;
};

const SideUpgradeDesign* findSideUpgradeDesign(std::string_view className);

#define SK_SIDE_UPGRADE_CLASSES(X)                                                                       \
    X(Fries_L_Upgrade) X(TomatoUpgrade) X(KitchupUpgrade) X(Sauce_R_Upgrade) X(Onion_Mix_Salad_Upgrade)  \
    X(Chinies_Rice_Sauce_Upgrade) X(BBQSauceUpgrade) X(Chinies_Rice_Salad_Upgrade) X(DosaSaladUpgrade)   \
    X(DosaSauceUpgrade) X(PooriSaladUpgrade) X(PooriSauceUpgrade) X(PrathaSauceUpgrade)                  \
    X(PrathaSaladUpgrade) X(ShawarmaSouceUpgrade) X(ShawarmaFriesUpgrade) X(MandiSaladUpgrade)           \
    X(MandiSouceUpgrade) X(SkewerSouceUpgrade) X(SkewerSaladUpgrade) X(TemporaSaladUpgrade)              \
    X(TemporaSouceUpgrade)

#define SK_DECLARE_SIDE_UPGRADE(Name)                          \
    class Name final : public SideUpgrade {                    \
        ENG_COMPONENT(Name)                                    \
    public:                                                    \
        const SideUpgradeDesign& sideDesign() const override;  \
    };
SK_SIDE_UPGRADE_CLASSES(SK_DECLARE_SIDE_UPGRADE)
#undef SK_DECLARE_SIDE_UPGRADE
