#pragma once
// Stove upgrades: one item per kind of stove, two steps each. Every step opens one more stove
// of the kind in the kitchen, cooks 1 s faster and burns 3 s later.
#include "core/items_economy.h"
#include "upgrades/step_upgrade.h"

struct StoveUpgradeDesign {
    StepUpgradeDesign step;
    ItemsEconomy::Tuning cooking;
    ItemsEconomy::Tuning burning;
};

class StoveUpgrade : public StepUpgrade {
public:
    const StepUpgradeDesign& design() const override { return stoveDesign().step; }
    virtual const StoveUpgradeDesign& stoveDesign() const = 0;

protected:
    void fillStep(int step) override;
    void applyStep() override;
};

// The design row of a stove item by class name; nullptr when there is none.
const StoveUpgradeDesign* findStoveUpgradeDesign(std::string_view className);

#define SK_STOVE_UPGRADE_CLASSES(X)                                                                       \
    X(Chinies_Rice_StoveUpgrade) X(DosaStoveUpgrade) X(FishStoveUpgrade) X(KababStoveUpgrade)             \
    X(SteakStoveUpgrade) X(TemporaMeatStoveUpgrade) X(TemporaRiceStoveUpgrade) X(JalaibiStoveUpgrade)     \
    X(BhajiStoveUpgrade) X(PooriStoveUpgrade) X(ShawarmaMeatStoveUpgrade) X(SkewerMeatStoveUpgrade)       \
    X(SkewerNoodlesStoveUpgrade) X(PrathaStoveUpgrade) X(ShashlikStoveUpgrade) X(ShawarmaBreadStoveUpgrade) \
    X(mandiMeatStoveUpgrade) X(mandiRiceStoveUpgrade)

#define SK_DECLARE_STOVE_UPGRADE(Name)                                 \
    class Name final : public StoveUpgrade {                           \
        ENG_COMPONENT(Name)                                            \
    public:                                                            \
        const StoveUpgradeDesign& stoveDesign() const override;            \
    };
SK_STOVE_UPGRADE_CLASSES(SK_DECLARE_STOVE_UPGRADE)
#undef SK_DECLARE_STOVE_UPGRADE
