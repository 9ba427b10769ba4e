/*
 * Keeps a row per stove item, with its gate, prices and the two economy timers it changes, and
 * turns a bought step into new timer values. A status refresh calls fillStep, which reads the
 * cooking timer and sets the dialog's before and after values together with effectFactor. A
 * purchase then calls applyStep, which moves both timers by that factor, and the refresh that
 * follows reads the shortened timer. Changes are relative to the current values, so the economy
 * holds the running result and the rows hold no times.
 */
#include "upgrades/stove_upgrades.h"

#include <array>

#include "core/game_constants.h"

namespace {
using GC = GameConstants;
using T = ItemsEconomy::Tuning;

// class, gate level, level shown, step-flag prefix, step prices, tutorial level and margin;
// the cooking and burning timers a step changes.
const std::array<StoveUpgradeDesign, 18> kStoves{{
    {{"Chinies_Rice_StoveUpgrade", 21, 21, GC::unlock_Chinies_Rice_Stoves, 400, 900},
     T::TIMER_OF_COOKING_CHINIES_RICE_STOVE, T::TIMER_OF_BURNING_CHINIES_RICE_STOVE},
    {{"DosaStoveUpgrade", 1, 1, GC::unlockDosaStoves, 2000, 3000}, T::TIMER_OF_COOKING_DOSA_STOVE,
     T::TIMER_OF_BURNING_DOSA_STOVE},
    {{"FishStoveUpgrade", 1, 1, GC::unlockFishStoves, 200, 800, 5, 7}, T::TIMER_OF_COOKING_FISH_STOVE,
     T::TIMER_OF_BURNING_FISH_STOVE},
    {{"KababStoveUpgrade", 81, 81, GC::unlockKababStoves, 4900, 12500}, T::TIMER_OF_COOKING_KABAB_STOVE,
     T::TIMER_OF_BURNING_KABAB_STOVE},
    {{"SteakStoveUpgrade", 1, 1, GC::unlockPattyStoves, 100, 800, 3, 8}, T::TIMER_OF_COOKING_PATTY_STOVE,
     T::TIMER_OF_BURNING_PATTY_STOVE},
    {{"TemporaMeatStoveUpgrade", 160, 161, GC::unlockTemporaMeatStoves, 4300, 13700},
     T::TIMER_OF_COOKING_TEMPORA_MEAT_STOVE, T::TIMER_OF_BURNING_TEMPORA_MEAT_STOVE},
    {{"TemporaRiceStoveUpgrade", 160, 161, GC::unlockTemporaRiceCookerStove, 2300, 13500},
     T::TIMER_OF_COOKING_TEMPORA_RICE_STOVE, T::TIMER_OF_BURNIG_TEMPORA_RICE_STOVE},
    {{"JalaibiStoveUpgrade", 81, 81, GC::unlockJalaibiStove, 4800, 10000}, T::TIMER_OF_COOKING_JALAIBI_STOVE,
     T::TIMER_OF_BURNING_JALAIBI_STOVE},
    {{"BhajiStoveUpgrade", 1, 1, GC::unlockBhajiStoves, 2000, 3000}, T::TIMER_OF_COOKING_BHAJI_STOVE,
     T::TIMER_OF_BURNING_BHAJI_STOVE},
    {{"PooriStoveUpgrade", 1, 1, GC::unlockPooriStove, 2500, 4000}, T::TIMER_OF_COOKING_POORI_STOVE,
     T::TIMER_OF_BURNING_POORI_STOVE},
    {{"ShawarmaMeatStoveUpgrade", 1, 1, GC::unlockShawarmaMeatStove, 3800, 12200},
     T::TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, T::TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE},
    {{"SkewerMeatStoveUpgrade", 160, 161, GC::unlockSkewerMeatStove, 3800, 12200},
     T::TIMER_OF_COOKING_SKEWER_MEAT_STOVE, T::TIMER_OF_BURNING_SKEWER_MEAT_STOVE},
    {{"SkewerNoodlesStoveUpgrade", 160, 161, GC::unlockSkewerNoodlesStove, 4300, 13700},
     T::TIMER_OF_COOKING_SKEWER_NOODLES_STOVE, T::TIMER_OF_BURNING_SKEWER_NOODLES_STOVE},
    {{"PrathaStoveUpgrade", 81, 81, GC::unlockPrathaStove, 5200, 11900}, T::TIMER_OF_COOKING_PRATHA_STOVE,
     T::TIMER_OF_BURNING_PRATHA_STOVE},
    {{"ShashlikStoveUpgrade", 21, 21, GC::unlockShashlikStoves, 400, 750}, T::TIMER_OF_COOKING_SHASHLIK_STOVE,
     T::TIMER_OF_BURNING_SHASHLIK_STOVE},
    {{"ShawarmaBreadStoveUpgrade", 1, 1, GC::unlockShawarmaStove, 4300, 13700}, T::TIMER_OF_COOKING_SHAWARMA_STOVE,
     T::TIMER_OF_BURNING_SHAWARMA_STOVE},
    {{"mandiMeatStoveUpgrade", 1, 1, GC::unlockMandiMeatStoves, 4300, 13700}, T::TIMER_OF_COOKING_MANDI_MEAT_STOVE,
     T::TIMER_OF_BURNING_MANDI_MEAT_STOVE},
    {{"mandiRiceStoveUpgrade", 1, 1, GC::unlockRiceCookerStove, 2300, 13500}, T::TIMER_OF_COOKING_RICE_STOVE,
     T::TIMER_OF_BURNIG_RICE_STOVE},
}};

// Reads as 0 while there is no economy, so the dialog fields can still be filled.
int timer(ItemsEconomy::Tuning t) {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->tuning(t) : 0;
}
}  // namespace

// Compares the exact spelling, including the lower-case first letter of the two mandi rows. The
// pointer refers to the constant table.
const StoveUpgradeDesign* findStoveUpgradeDesign(std::string_view className) {
    for (auto& s : kStoves)
        if (s.step.className == className) return &s;
    return nullptr;
}

// The base call fills the quantity pair, and the rest adds the cooking time: a timer at 10 gives
// the pair 10 to 9. Only this item's fields change here, so a refresh can run any number of times
// without shortening the timer.
void StoveUpgrade::fillStep(int step) {
    StepUpgrade::fillStep(step);
    const int c = timer(stoveDesign().cooking);
    advantageFrom = c;
    advantageTo = c - 1;
    effectFactor = 1;
}

// Runs after the step flag is stored and before the next status refresh, while effectFactor still
// holds the value from the last fillStep. Without an economy both timers stay as they are.
void StoveUpgrade::applyStep() {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    const StoveUpgradeDesign& s = stoveDesign();
    eco->setTuning(s.cooking, eco->tuning(s.cooking) - effectFactor);
    // With effectFactor at 1 this adds 3, so both steps together take 2 off the cooking timer and
    // add 6 to the burning timer.
    eco->setTuning(s.burning, eco->tuning(s.burning) + effectFactor + 2);
}

// Each class in SK_STOVE_UPGRADE_CLASSES needs a kStoves row of the same name: the lookup runs on
// the first call and its result is dereferenced untested.
#define SK_DEFINE_STOVE_UPGRADE(Name)                              \
    const StoveUpgradeDesign& Name::stoveDesign() const {              \
        static const StoveUpgradeDesign& s = *findStoveUpgradeDesign(#Name); \
        return s;                                                  \
    }
SK_STOVE_UPGRADE_CLASSES(SK_DEFINE_STOVE_UPGRADE)
#undef SK_DEFINE_STOVE_UPGRADE
