#pragma once
// The drink machines: each runs a cycle as soon as it is created, shows a gauge filling over
// its stored time and its work animation, then hands one to three drinks to its holders. It
// then waits until one of its drinks is served, which starts the next cycle. The coffee,
// sugar-cane and Thai juice machines differ only in their row of pouring_machine.cpp; the
// lassi churn and the soda juicer have cycles of their own. A kitchen places each from its
// table of values: position, looks, frames, drink template and holder manager.
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class IndianDishesHolderManager;
class Jicer_Soda_Manager;

class DrinkMachine : public eng::Component {
public:
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    eng::Ref<eng::GameObject> glass;       // the drink template
    eng::Ref<eng::GameObject> glassClone;  // the drink made last
    eng::Ref<eng::GameObject> timer;       // the gauge; its first child is the fill; hidden while idle
    std::vector<std::string> upgradeImage; // idle look at level 0, 1, 2
    bool isWorking = false;
    bool isLocked = false;  // a locked machine never runs
    bool isInstantCook = false;
    eng::RoutineHandle fillCoutine;   // the work animation
    eng::RoutineHandle cycleRoutine;  // the cycle's clock

    void awake() override { startJuicer(); }
    virtual void startJuicer() = 0;
    virtual void upgradeItem() = 0;
    void activeInstantCooking() { isInstantCook = true; }
    // A hidden machine drops its cycle; it must not stay "working" for good.
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

protected:
    // Shows the gauge and fills it over `seconds`; it squeezes and hides when full.
    void showGauge(float up, float rest, float seconds);
    eng::GameObject& makeDrink();
    // Activates the machine; false when it cannot run (inside a hidden station).
    bool wakeUp();
    // The grinder's cycle of the coffee machine and its kin and of the lassi churn: the work
    // animation, the gauge and the clock that hands the drinks over.
    void beginCycle(eng::Routine work, int seconds);
    virtual int drinksPerCycle() const { return 1; }
    virtual void handOver(eng::GameObject& drink);

private:
    eng::Routine grinderCycle(int seconds);
};

struct PourSpec {
    enum class HandOver { Coffee, SugerCane, ThaiJuice };
    std::string_view className;
    int (*cycleTime)();
    std::string_view levelKey;
    bool exactInterval;  // frame interval as an exact fraction, not whole seconds
    HandOver handOver;
};

// The coffee machine and its kin.
class PouringMachine : public DrinkMachine {
public:
    std::vector<std::string> machineAnimationSprite;  // frames of a cycle
    std::vector<std::string> update1, update2, update3;  // frames of level 0, 1, 2
    int itemsToMake = 1;
    int timerOfMachine = 0;

    void startJuicer() override;
    void upgradeItem() override;
    void setTime();
    // The interval between frames of a cycle of `seconds`.
    double frameInterval(int seconds) const;
    virtual const PourSpec& spec() const = 0;
    int drinksPerCycle() const override { return itemsToMake; }
    void handOver(eng::GameObject& drink) override;

private:
    eng::Routine startPouring();
};

namespace pour_kinds {
extern const PourSpec kCoffeeMachine, kSugerCaneMachine, kThaiJuiceMachine;
}  // namespace pour_kinds

#define SK_DECLARE_POURING(Kind)                                                      \
    class Kind final : public PouringMachine {                                        \
        ENG_COMPONENT(Kind)                                                           \
    public:                                                                           \
        const PourSpec& spec() const override { return pour_kinds::k##Kind; }         \
    };
SK_DECLARE_POURING(CoffeeMachine)
SK_DECLARE_POURING(SugerCaneMachine)
SK_DECLARE_POURING(ThaiJuiceMachine)
#undef SK_DECLARE_POURING

// The lassi churn: a looping churn picture and a design-time glass count.
class Chatti_Lassi final : public DrinkMachine {
    ENG_COMPONENT(Chatti_Lassi)
public:
    eng::Ref<eng::GameObject> chattiAnimation;  // the churn picture, hidden until the first cycle
    std::vector<std::string> chattiAnimationSprite;
    int glassToMake = 1;
    int timerOfChatti = 0;

    void startJuicer() override;
    void upgradeItem() override;
    void setTime();
    int drinksPerCycle() const override { return glassToMake; }
    void handOver(eng::GameObject& drink) override;

private:
    eng::Routine churn();
};

// A soda juicer: one glass a cycle, a pouring stream; unlocked and started by its manager.
class Juicer_Soda final : public DrinkMachine {
    ENG_COMPONENT(Juicer_Soda)
public:
    Juicer_Soda() { isLocked = true; }
    eng::Ref<Jicer_Soda_Manager> juicer_Soda_Manager;
    eng::Ref<eng::GameObject> poringImages;  // the pouring stream
    std::vector<std::string> spriteOfPouring;  // the two stream frames in use
    std::vector<std::string> spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring;

    void startJuicer() override;
    void upgradeItem() override;

private:
    eng::Routine startPouring();
    eng::Routine cycle(float seconds);
};
