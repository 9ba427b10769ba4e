#pragma once
// Upgrades whose steps raise what a served dish, side item or product earns. The dialog's
// advantage pair is the current price and the price after the step; the purchase adds
// exactly that difference.
#include "core/items_economy.h"
#include "upgrades/step_upgrade.h"

struct PriceStepDesign {
    StepUpgradeDesign step;
    ItemsEconomy::Tuning price;
    int added1, added2;  // coins a step adds to the price
    int quantityFrom = 1;            // the dialog's quantity pair is quantityFrom -> 1
    std::string_view alsoPrefix = {};  // a second flag stored with each step
    std::string_view counter = {};     // a purchase count raised with each step (0, 1, 2)
};

class PriceStepUpgrade : public StepUpgrade {
public:
    const StepUpgradeDesign& design() const override { return priceDesign().step; }
    virtual const PriceStepDesign& priceDesign() const = 0;

    // The purchase count of a counting item, read with default 0.
    int purchaseCount() const;

protected:
    void fillStep(int step) override;
    void applyStep() override;
};
