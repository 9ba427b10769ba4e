#pragma once
// Maker and machine upgrades: one item per maker or drink machine. Each step makes one more
// item per run (or opens one more glass or holder), shortens the working time and gives
// the product its next picture on the button, in the order bubbles, in the kitchen and on
// the button of the product's coins upgrade.
#include <string>
#include <vector>

#include "upgrades/coins_upgrades.h"
#include "upgrades/order_pictures.h"
#include "upgrades/step_upgrade.h"

struct MachineUpgradeDesign {
    StepUpgradeDesign step;
    ItemsEconomy::Tuning timer;
    int secondsPerStep;                     // the working time a step takes off
    order_pictures::Field order = nullptr;  // nullptr: the step only rebuilds the list
    std::string_view countKey = {};         // items per run, stored as 2 and 3 by the steps
    std::string_view coinsPartner = {};     // the coins item that shows the product as made now
};

class MachineUpgrade : public StepUpgrade {
public:
    eng::Ref<CoinsUpgrade> coinsUpgrade;           // the product's coins item, or none
    std::vector<std::string> upgradedGlassImages;  // the product's picture per step state
    std::vector<std::string> upgradeOrderImages;   // the order picture per step state

    const StepUpgradeDesign& design() const override { return machineDesign().step; }
    virtual const MachineUpgradeDesign& machineDesign() const = 0;

protected:
    void fillStep(int step) override;
    void applyStep() override;
    void showStepPictures() override;
};

const MachineUpgradeDesign* findMachineUpgradeDesign(std::string_view className);
// The machine upgrade whose steps set flags with `prefix`, or none.
const MachineUpgradeDesign* findMachineUpgradeByPrefix(std::string_view prefix);

#define SK_MACHINE_UPGRADE_CLASSES(X)                                                                 \
    X(Lassi_Chatti_Upgrade) X(TandoorUpgrade) X(GolGappy_MakerUpgrade) X(PieMakerUpgrade)             \
    X(CakeMakerUpgrade) X(JuicerMachineUpgrade) X(SodaMachineUpgrade) X(JuiceSugerCaneMachineUpgrade) \
    X(HummusMakerUpgrade) X(SweetStrawberryMakerUpgrade) X(ThaiJuiceUpgrade) X(TurkishTeaUpgrade)     \
    X(IceCreamMachineUpgrade)

#define SK_DECLARE_MACHINE_UPGRADE(Name)                             \
    class Name final : public MachineUpgrade {                       \
        ENG_COMPONENT(Name)                                          \
    public:                                                          \
        const MachineUpgradeDesign& machineDesign() const override;  \
    };
SK_MACHINE_UPGRADE_CLASSES(SK_DECLARE_MACHINE_UPGRADE)
#undef SK_DECLARE_MACHINE_UPGRADE
