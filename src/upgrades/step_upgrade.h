#pragma once
// The common step logic of two-step kitchen upgrades: a gate level, a stored flag per bought
// step (prefix followed by the step number), a price per step, and on two items a first price
// cut to what the player holds on one early level, so the tutorial purchase is always
// affordable. Families add what a bought step changes besides its flag.
#include <string_view>

#include "upgrades/upgrade_items.h"

struct StepUpgradeDesign {
    std::string_view className;  // also the item's scene-object name (special offers use it)
    int gateLevel;               // unlocked while "LevelNumber" + gateLevel is 1
    int shownLevel;              // named in the locked message
    std::string_view prefix;     // step flags: prefix + 1, prefix + 2
    int price1, price2;
    int tutorialLevel = 0;  // on this chosen level the first price is the wallet less...
    int tutorialMargin = 0; // ...this many coins
};

class StepUpgrade : public UpgradeItems {
public:
    virtual const StepUpgradeDesign& design() const = 0;

    void updateStatusOfUpgrade() override;
    void upgradeClickedItem() override;

    static constexpr int kSteps = 2;

protected:
    // The quantity and advantage pairs of the step on sale (1-based).
    virtual void fillStep(int step);
    // What a bought step changes besides its flag.
    virtual void applyStep() {}
};
