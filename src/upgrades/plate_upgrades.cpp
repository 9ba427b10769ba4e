/*
 * Keeps a table row of gate level, flag prefix and prices for the plate items and ties each plate
 * class to its row by name. The shared step logic reads the row through design(). Plates add no
 * step effects of their own, so the base quantity pair stands: 1 to 2 for the first step, 2 to 3
 * for the second.
 */
#include "upgrades/plate_upgrades.h"

#include <array>

#include "core/game_constants.h"

namespace {
using GC = GameConstants;

// class, gate level, level shown, step-flag prefix, step prices, tutorial level and margin.
constexpr std::array<StepUpgradeDesign, 14> kPlates{{
    {"DosaPlatesUpgrade", 1, 1, GC::unlockDosaPlates, 2500, 4000},
    {"FishPlatesUpgrade", 1, 1, GC::unlockFishPlates, 250, 550, 6, 5},
    {"MandiPlatesUpgrade", 1, 1, GC::unlockMandiPlate, 3900, 14500},
    {"TemporaPlatesUpgrade", 160, 161, GC::unlockTemporaPlate, 3900, 14500},
    {"JalaibiPlatesUpgrade", 81, 81, GC::unlockJalaibiPlates, 4300, 11000},
    {"OnionPlatesUpgrade", 1, 1, GC::unlockOnionPlate, 2000, 3000},
    {"PlateRiceScene2Upgrade", 21, 21, GC::unlockScene2PlateRice, 300, 650},
    {"PlatesScene2Upgrade", 21, 21, GC::unlockScene2Plates, 300, 550},
    {"PlatesUpgrade", 1, 1, GC::unlockPlates, 150, 550, 4, 10},
    {"PooriPlatesUpgrade", 1, 1, GC::unlockPooriPlate, 3000, 5000},
    {"PrathaPlatesUpgrade", 81, 81, GC::unlockPrathaPlate, 5500, 11500},
    {"ShawarmaPlatesUpgrade", 1, 1, GC::unlockShawarmaPlates, 3500, 13500},
    {"SheeraPlatesUpgrade", 81, 81, GC::unlockSheeraPlate, 3000, 9500},
    {"SkewerPlatesUpgrade", 160, 161, GC::unlockNoodlesPlates, 3500, 13500},
}};
}  // namespace

// Scans for an exact, case-sensitive match and returns a pointer into the constant table; nullptr
// when no row has the name.
const StepUpgradeDesign* findPlateUpgradeDesign(std::string_view className) {
    for (auto& s : kPlates)
        if (s.className == className) return &s;
    return nullptr;
}

// Binds the row on the first call and keeps the reference. The lookup is dereferenced untested, so
// each name in SK_PLATE_UPGRADE_CLASSES needs a kPlates row spelled the same.
#define SK_DEFINE_PLATE_UPGRADE(Name)                                     \
    const StepUpgradeDesign& Name::design() const {                           \
        static const StepUpgradeDesign& s = *findPlateUpgradeDesign(#Name);   \
        return s;                                                         \
    }
SK_PLATE_UPGRADE_CLASSES(SK_DEFINE_PLATE_UPGRADE)
#undef SK_DEFINE_PLATE_UPGRADE
