#pragma once
// The common step logic of kitchen upgrades: a gate level, a stored flag per bought step
// (prefix followed by the step number), a price per step, and on a few items a first price
// cut to what the player holds on one early level, so the tutorial purchase is always
// affordable. Families add what a bought step changes besides its flag.
#include <string_view>

#include "upgrades/upgrade_items.h"

struct StepUpgradeDesign {
    std::string_view className;  // also the item's scene-object name (special offers use it)
    int gateLevel;               // unlocked while "LevelNumber" + gateLevel is 1
    int shownLevel;              // named in the locked message
    std::string_view prefix;     // step flags: prefix + 1, prefix + 2 (+ 3)
    int price1, price2;
    int tutorialLevel = 0;  // on this chosen level the first price is the wallet less...
    int tutorialMargin = 0; // ...this many coins
    int price3 = 0;         // a third step, on the few items that sell one

    int steps() const { return price3 > 0 ? 3 : 2; }
    int price(int step) const { return step == 1 ? price1 : step == 2 ? price2 : price3; }
};

class StepUpgrade : public UpgradeItems {
public:
    virtual const StepUpgradeDesign& design() const = 0;

    void updateStatusOfUpgrade() override;
    void upgradeClickedItem() override;

    // The step flag prefix + step as stored (0 when never written).
    int stepFlag(int step) const;

protected:
    // The quantity and advantage pairs of the step on sale (1-based).
    virtual void fillStep(int step);
    // What a bought step changes besides its flag.
    virtual void applyStep() {}
};
