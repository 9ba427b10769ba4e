/*
 * Sells steps that shorten a machine's working time and, for two makers, raise a stored count. A
 * class finds its row by name; fillStep() works out the time before and after the step,
 * applyStep() writes the new time to the economy's tuning, and showStepPictures() updates the
 * order picture and hands the product picture to the linked coins item. The current time lives in
 * the tuning itself, so each step builds on the value the previous one left.
 */
#include "upgrades/machine_upgrades.h"

#include <array>

#include "core/game_constants.h"
#include "platform/engine.h"

namespace {
using GC = GameConstants;
using T = ItemsEconomy::Tuning;
using PC = ProductCatalogue;

// class, gate level, level shown, step-flag prefix, step prices, tutorial level and margin,
// third price; timer, seconds a step takes off, order picture, items-per-run key, the coins
// item that takes the product picture.
const std::array<MachineUpgradeDesign, 13> kMachines{{
    {{"Lassi_Chatti_Upgrade", 1, 1, GC::unlockLassiGlasses, 2500, 4000}, T::TIMER_OF_CHATTI_LASSI, 1, &PC::lassiGlass, {}, "LassiGlassCoinsUpgrade"},
    {{"TandoorUpgrade", 84, 84, GC::upgradeTandoor, 4800, 14500}, T::TIMER_OF_TANDOOR, 1, &PC::nan, {}, "NanCoinsUpgrade"},
    {{"GolGappy_MakerUpgrade", 1, 1, GC::upgradeGolGappyMaker, 2500, 4000}, T::TIMER_OF_GOL_GAPPY_MAKING, 1,
     &PC::golGappy, {}, "GolGappyCoinsUpgrade"},
    {{"PieMakerUpgrade", 21, 21, GC::upgradePieMaker, 400, 1100}, T::TIMER_OF_PIE_MAKING, 1, &PC::pieSprite, {},
     "PieCoinsUpgrade"},
    {{"CakeMakerUpgrade", 1, 1, GC::upgradeCakeMaker, 300, 1100, 7, 10}, T::TIMER_OF_CAKE_MAKING, 1, &PC::cakeSprite,
     {}, "CakeCoinsUpgrade"},
    {{"JuicerMachineUpgrade", 1, 1, GC::unlockJuiceGlasses, 350, 1100}, T::TIMER_OF_JUICER, 1, &PC::juiceSprite, {},
     "GlassCoinsUpgrade"},
    {{"SodaMachineUpgrade", 21, 21, GC::unlockSodaGlasses, 400, 1000}, T::TIMER_OF_SODA_MACHINE, 1,
     &PC::sodaSprite, {}, "SodaGlassCoinsUpgrade"},
    {{"JuiceSugerCaneMachineUpgrade", 81, 81, GC::unlockJuice_Suger_Cane_Glasses, 5000, 13500},
     T::TIMER_OF_JUICE_SUGER_CANE_MACHINE, 1, &PC::sugerCaneJuiceGlass, {}, "SugerCaneJuiceCoinsUpgrade"},
    // The hummus and sweet strawberry pictures follow their coins items' purchase counts.
    {{"HummusMakerUpgrade", 1, 1, GC::upgradeHummusMaking, 4300, 14000}, T::TIMER_OF_HUMMUS, 1, nullptr,
     GC::upgradeHummusMakingCount},
    {{"SweetStrawberryMakerUpgrade", 160, 161, GC::upgradeSweetStrawberryMaking, 4300, 14000},
     T::TIMER_OF_SWEET_STRAWBERRY, 1, nullptr, GC::upgradeStrawberryMakingCount},
    {{"ThaiJuiceUpgrade", 160, 161, GC::unlockThaiJuice, 6500, 17500}, T::TIMER_OF_THAI_JUICE_MACHINE, 1,
     &PC::thaiJuice},
    {{"TurkishTeaUpgrade", 1, 1, GC::unlockCoffee_Cups, 6500, 17500}, T::TIMER_OF_COFFEE_MACHINE, 1},
    {{"IceCreamMachineUpgrade", 1, 1, GC::unlockIceCreamGlasses, 400, 800, 0, 0, 1030}, T::TIMER_OF_ICE_CREAM, 2,
     &PC::juiceSprite},
}};

// Reads as 0 while no economy instance exists.
int timer(ItemsEconomy::Tuning t) {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->tuning(t) : 0;
}
}  // namespace

const MachineUpgradeDesign* findMachineUpgradeDesign(std::string_view className) {
    for (auto& d : kMachines)
        if (d.step.className == className) return &d;
    return nullptr;
}

// Finds a machine from its step-flag prefix instead of its class name; the whole prefix must
// match, without a step number after it. Null when no row has it.
const MachineUpgradeDesign* findMachineUpgradeByPrefix(std::string_view prefix) {
    for (auto& d : kMachines)
        if (d.step.prefix == prefix) return &d;
    return nullptr;
}

void MachineUpgrade::fillStep(int step) {
    StepUpgrade::fillStep(step);
    // Set after the base call so that the row's seconds win over whatever the base put there. With
    // a timer at 10, most machines show 10 to 9, and the ice cream machine, which takes off 2,
    // shows 10 to 8.
    effectFactor = machineDesign().secondsPerStep;
    advantageFrom = timer(machineDesign().timer);
    advantageTo = advantageFrom - effectFactor;
}

// Both changes are relative to the stored value, so this must run exactly once per purchase; a
// second call would shorten the time again.
void MachineUpgrade::applyStep() {
    const auto& d = machineDesign();
    // A missing count reads as 1, so the first step stores 2 and the second 3. Only the hummus and
    // sweet strawberry rows have this key, and the count is saved even when there is no economy.
    if (!d.countKey.empty()) eng::prefs().setInt(d.countKey, eng::prefs().getInt(d.countKey, 1) + 1);
    // Takes off the effectFactor that fillStep() stored, so the step must have been filled in
    // first for the right amount to come off.
    if (auto* eco = ItemsEconomy::instance()) eco->setTuning(d.timer, eco->tuning(d.timer) - effectFactor);
}

// unlockedNumber counts from 1, so index 0 is the look before any purchase. The juicer and ice
// cream rows name the same order field, juiceSprite, so whichever item runs this last decides that
// picture.
void MachineUpgrade::showStepPictures() {
    const int i = unlockedNumber - 1;
    order_pictures::setLook(machineDesign().order, upgradeOrderImages, i);
    order_pictures::reload();
    // Until the first step is bought the coins button keeps its own pictures.
    if (coinsUpgrade && i >= 1 && i < static_cast<int>(upgradedGlassImages.size()))
        coinsUpgrade->changeGlassUpgradeImages(upgradedGlassImages[static_cast<size_t>(i)]);
}

// Looks the row up once and dereferences it unchecked, so each name in SK_MACHINE_UPGRADE_CLASSES
// needs a kMachines row spelled the same way.
#define SK_DEFINE_MACHINE_UPGRADE(Name)                                           \
    const MachineUpgradeDesign& Name::machineDesign() const {                     \
        static const MachineUpgradeDesign& d = *findMachineUpgradeDesign(#Name);  \
        return d;                                                                 \
    }
SK_MACHINE_UPGRADE_CLASSES(SK_DEFINE_MACHINE_UPGRADE)
#undef SK_DEFINE_MACHINE_UPGRADE
