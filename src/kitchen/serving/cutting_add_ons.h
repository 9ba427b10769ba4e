#pragma once
// The add-ons whose tap runs a working step before the copy: the fries and poori-salad
// cutters (a timed cut that yields three portions at once) and the pratha sauce mixer (a
// fade before its copy). The mandi sauce tray carries the mixer's fields but copies at once.
// Each kind differs from its sibling only in its row (cutting_add_ons.cpp).
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/serving/add_on.h"
#include "platform/routine.h"
#include "platform/ui.h"

class CuttingAddOn;
class MixingAddOn;

struct CutterSpec {
    AddOnSpec addOn;
    bool framesOnSecondChild = false;  // the frames show on the tray's second child, not the tray
    int tutorialLevel = 0;             // level whose cuts end with tutorialId; 0: none
    std::string_view tutorialId{};
};

struct MixerSpec {
    AddOnSpec addOn;
    bool mixes;  // runs the timed mix; otherwise the copy is made at once
};

namespace add_on_kinds {
extern const CutterSpec kAdOn3_4, kAdOn4_2;
extern const MixerSpec kAdOn4_3, kAdOn4_4;
}  // namespace add_on_kinds

class CuttingAddOn : public Vegitables {
public:
    static constexpr float kCutSeconds = 5.0f;
    static constexpr int kPortions = 3;

    std::vector<std::string> cutAnimation1, cutAnimation2, cutAnimation3;
    std::vector<std::string> cutAnimation;
    std::string ImageForTable;
    std::vector<std::string> onionCutInPlate;
    std::string onionInPlate;
    std::vector<eng::Ref<eng::GameObject>> onionPlatesForUnlock;
    bool isInstantCookOn = false;
    bool isCutting = false;
    eng::RoutineHandle cuttingCoroutine;

    void DoActiveItems() override;
    void upgradeItem() override;
    void clickOnItem() override;
    void activeInstantCooking() override { isInstantCookOn = true; }
    // Hiding the tray ends its cut routine; it must not stay "cutting" for good.
    void onDisable() override;
    eng::Routine startCutting();

    virtual const CutterSpec& cutter() const = 0;
    const AddOnSpec& spec() const override { return cutter().addOn; }

private:
    eng::Image* frameImage();
    eng::GameObject* makePortion();
    void servePortions();
};

class MixingAddOn : public Sauce {
public:
    eng::Ref<eng::GameObject> mixer;
    std::vector<std::string> mixAnimation1, mixAnimation2, mixAnimation3;
    std::vector<std::string> mixAnimation;  // tray while mixing, sauce, mixer
    eng::Ref<eng::Image> mixSauce;
    float time = 2.0f;
    bool isInstantCookOn = false;
    bool isMixing = false;

    void upgradeItem() override;
    void clickOnItem() override;
    void activeInstantCooking() override { isInstantCookOn = true; }
    // Hiding the tray ends its mix without a copy; it must not stay "mixing" either.
    void onDisable() override;
    void startMixing();

    virtual const MixerSpec& mixerSpec() const = 0;
    const AddOnSpec& spec() const override { return mixerSpec().addOn; }

private:
    void endMixing();
};

#define SK_DECLARE_STEP_ADD_ON(Kind, Base, Spec, specFn)                              \
    class Kind final : public Base {                                                \
        ENG_COMPONENT(Kind)                                                         \
    public:                                                                         \
        const Spec& specFn() const override { return add_on_kinds::k##Kind; }       \
    };
SK_DECLARE_STEP_ADD_ON(AdOn3_4, CuttingAddOn, CutterSpec, cutter)
SK_DECLARE_STEP_ADD_ON(AdOn4_2, CuttingAddOn, CutterSpec, cutter)
SK_DECLARE_STEP_ADD_ON(AdOn4_3, MixingAddOn, MixerSpec, mixerSpec)
SK_DECLARE_STEP_ADD_ON(AdOn4_4, MixingAddOn, MixerSpec, mixerSpec)
#undef SK_DECLARE_STEP_ADD_ON
