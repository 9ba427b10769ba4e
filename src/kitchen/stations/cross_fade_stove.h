#pragma once
// Stoves that cook by a cross-fade: the copy's raw picture fades out while its cooked
// picture (first child) fades in, a gauge fills during cooking and a second gauge while the
// cooked food waits to burn. The seven plain stoves and the patty and fish stoves work this
// way; one implementation, a row of differences per class.
#include <string_view>

#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/stove.h"

struct CrossFadeStoveSpec {
    std::string_view className;
    int (*cookingTime)();  // seconds, from the economy store
    int (*burningTime)();
    std::string_view unlockKeyPrefix;
    int tutorialLevel;          // cooked food never burns on this level
    std::string_view cookedId;  // tutorial step id sent when the item has cooked
    kitchen::Sound placementSound;
    float placementVolume;
    float gaugeGrow, gaugeSettle;  // the gauge scales to these when it shows
    // The patty and fish stoves: no placement tweens, the item's clip plays when placed and
    // when cooked, and the cook countdown is kept so that it can be stopped.
    bool early;
};

class CrossFadeStove : public Stove {
public:
    void getItem(eng::GameObject& item) override;
    void disableSmoke() override;
    void stopBurnCoroutine() override;
    void stopCookCoroutine() override;
    void upgradeItems() override;
    void doFreeStoves() override;

    void setCookingTime();
    eng::Routine waitTillItemCooked();
    eng::Routine waitTillItemBurnt();

    virtual const CrossFadeStoveSpec& spec() const = 0;

protected:
    // Called once unlocked by the stored key, before the stove is freed.
    virtual void onUnlockedByKey() {}

private:
    void afterPlacement();
    void showSmoke(int index);
    void showGauge(int spriteIndex);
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
    X(FishStove)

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
