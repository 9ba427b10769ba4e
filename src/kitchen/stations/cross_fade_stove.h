#pragma once
// Stoves that cook by a cross-fade: the copy's raw picture fades out while its cooked
// picture (first child) fades in, a gauge fills during cooking and a second gauge while the
// cooked food waits to burn. The seven plain stoves, the patty and fish stoves, the covered
// cookers and the dosa and Chinese-rice stoves work this way; one implementation, a row of
// differences per class.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stations/countdown_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/ui.h"

struct CrossFadeStoveSpec {
    std::string_view className;
    StoveCountdown countdown;
    kitchen::Sound placementSound;
    float placementVolume = 1;
    float gaugeGrow = 1.7f, gaugeSettle = 1.5f;  // the gauge scales to these when it shows
    // The patty and fish stoves: no placement tweens, and the item's clip plays when placed
    // and when cooked.
    bool early = false;
    enum class Lid { None, TiltedOnPlacing, HiddenWhileBusy };
    // The rice cooker's lid swings open as the rice goes in (the dispatcher does it); the
    // tempora cooker's and the noodles stove's lids are off while food is on them.
    Lid lid = Lid::None;
    bool itemBelowLastTwo = false;  // the two children drawn last stay over the item
    bool picturePlacedToo = false;  // the item's cooked picture is moved to the spot as well
    bool spreadsFirst = false;      // the dosa's batter is spread before the cross-fade
};

class CrossFadeStove : public CountdownStove {
public:
    void getItem(eng::GameObject& item) override;
    void disableSmoke() override;
    void doFreeStoves() override;

    virtual const CrossFadeStoveSpec& spec() const = 0;
    const StoveCountdown& countdown() const final { return spec().countdown; }

protected:
    // Called as the item is taken, right after itemOnStove is set.
    virtual void onItemTaken() {}
    // After the placement tweens and the gauge: the cross-fade and the cook countdown, or
    // what a kind does before them.
    virtual void startCooking() { crossFadeAndCook(); }
    void crossFadeAndCook();

    void onCooked(eng::GameObject* item) override;
    eng::Image* burntPicture(eng::GameObject& item) override;

private:
    void afterPlacement();
};

#define SK_CROSS_FADE_STOVES(X) \
    X(MandiMeatStove)           \
    X(KababStove)               \
    X(TemporaMeatStove)         \
    X(BhajiStove)               \
    X(ShashlikStove)            \
    X(SkewerMeatStove)          \
    X(PrathaStove)              \
    X(PattyStove)               \
    X(FishStove)                \
    X(RiceCookerStove)          \
    X(TemporaRiceCookerStove)   \
    X(NoodlesStove)             \
    X(DosaStove)                \
    X(Chinies_Rice_Stove)

namespace stove_kinds {
#define SK_DECLARE_SPEC(Kind) extern const CrossFadeStoveSpec k##Kind;
SK_CROSS_FADE_STOVES(SK_DECLARE_SPEC)
#undef SK_DECLARE_SPEC
}  // namespace stove_kinds

#define SK_STOVE_CLASS_BODY(Kind) \
    ENG_COMPONENT(Kind)           \
public:                           \
    const CrossFadeStoveSpec& spec() const override { return stove_kinds::k##Kind; }

// Plain stoves.
class MandiMeatStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(MandiMeatStove) };
class KababStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(KababStove) };
class TemporaMeatStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(TemporaMeatStove) };
class BhajiStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(BhajiStove) };
class ShashlikStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(ShashlikStove) };
class SkewerMeatStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(SkewerMeatStove) };
class PrathaStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(PrathaStove) };

// The patty and fish stoves of the first kitchen.
class PattyStove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(PattyStove) };
class FishStove final : public CrossFadeStove {
    SK_STOVE_CLASS_BODY(FishStove)
    eng::Ref<eng::GameObject> byDelfaultStove;  // shown when unlocked by its stored key

protected:
    void onUnlockedByKey() override;
};

// The covered cookers: a lid over the pot.
class CoveredCookerStove : public CrossFadeStove {
public:
    eng::Ref<eng::GameObject> cover;
    void disableSmoke() override;

protected:
    void onItemTaken() override;
};
class RiceCookerStove final : public CoveredCookerStove { SK_STOVE_CLASS_BODY(RiceCookerStove) };
class TemporaRiceCookerStove final : public CoveredCookerStove {
    SK_STOVE_CLASS_BODY(TemporaRiceCookerStove)
};
class NoodlesStove final : public CoveredCookerStove { SK_STOVE_CLASS_BODY(NoodlesStove) };

// The dosa stove spreads the batter through the frames of rawAnimation (1.5 s) before the
// cross-fade and the cook countdown start. The frames play as a clip of an animator on the
// stove that draws on the item.
class DosaStove final : public CrossFadeStove {
    SK_STOVE_CLASS_BODY(DosaStove)
    static constexpr float kSpreadSeconds = 1.5f;
    std::vector<std::string> rawAnimation;
    eng::Ref<eng::Animator> spreadAnimator;
    // The spread last started: it plays the frames and then starts the cooking.
    eng::RoutineHandle animationCoroutine;
    eng::Routine startAnimationOfDosa();
    void getItem(eng::GameObject& item) override;
    void stopCookCoroutine() override;

protected:
    void startCooking() override;
};

class Chinies_Rice_Stove final : public CrossFadeStove { SK_STOVE_CLASS_BODY(Chinies_Rice_Stove) };
