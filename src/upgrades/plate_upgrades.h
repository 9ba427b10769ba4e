#pragma once
// Plate upgrades: one item per kind of plate, two steps each; a step opens one more plate of
// the kind in the kitchen. A purchase writes only the step flag.
#include "upgrades/step_upgrade.h"

class PlateUpgrade : public StepUpgrade {};

const StepUpgradeDesign* findPlateUpgradeDesign(std::string_view className);

#define SK_PLATE_UPGRADE_CLASSES(X)                                                                 \
    X(DosaPlatesUpgrade) X(FishPlatesUpgrade) X(MandiPlatesUpgrade) X(TemporaPlatesUpgrade)         \
    X(JalaibiPlatesUpgrade) X(OnionPlatesUpgrade) X(PlateRiceScene2Upgrade) X(PlatesScene2Upgrade) \
    X(PlatesUpgrade) X(PooriPlatesUpgrade) X(PrathaPlatesUpgrade) X(ShawarmaPlatesUpgrade)         \
    X(SheeraPlatesUpgrade) X(SkewerPlatesUpgrade)

#define SK_DECLARE_PLATE_UPGRADE(Name)                      \
    class Name final : public PlateUpgrade {                \
        ENG_COMPONENT(Name)                                 \
    public:                                                 \
        const StepUpgradeDesign& design() const override;       \
    };
SK_PLATE_UPGRADE_CLASSES(SK_DECLARE_PLATE_UPGRADE)
#undef SK_DECLARE_PLATE_UPGRADE
