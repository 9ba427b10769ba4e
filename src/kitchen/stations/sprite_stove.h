#pragma once
// Stoves that show their food by stepping sprite frames on the item instead of a cross-fade:
// the poori, jalaibi, shawarma-bread and shawarma-meat stoves. After the placement tweens a
// frame run plays (raw-to-cooked frames over R seconds, then the just-cooked frames over R),
// followed by an endless 0.1 s loop of the floating frames; once burnt a run steps through
// the cook-to-burn frames. The runs are clips of an animator on the stove that draws on the
// item. One implementation, a row of differences per class.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stations/stove.h"
#include "platform/ui.h"

struct SpriteStoveSpec {
    std::string_view className;
    int (*cookingTime)();  // seconds, from the economy store
    int (*burningTime)();
    std::string_view unlockKeyPrefix;
    int tutorialLevel;          // cooked food never burns on this level
    std::string_view cookedId;  // tutorial step id sent when the item has cooked
    float runSeconds;           // R: one part of a frame run
    bool shortPlacement = false;  // two placement tweens (0.2 s) instead of four (0.35 s)
    bool debugLines = false;
    // The shawarma bread: a run always shows cook-to-burn frame 0, a burnt bread frame 9,
    // and the burnt sprite is never shown.
    bool fixedFrames = false;
    bool nativeSize = false;  // the item's image takes its sprite's native size when placed
};

class SpriteStove : public Stove {
public:
    static constexpr double kLoopStep = 0.1;
    static constexpr int kBurntFixedFrame = 9;

    eng::Ref<eng::GameObject> byDefaultSmoke;  // shown once unlocked by the stored key
    bool isBurnt = false;
    std::vector<std::string> rawToCookAnimation;
    std::vector<std::string> justCookAnimation;  // its length is also the loop's wrap length
    std::vector<std::string> floatingAnimation;
    std::vector<std::string> cookToBurnAnimation;
    eng::Ref<eng::Animator> frameAnimator;  // plays the runs and the loop on the item

    void getItem(eng::GameObject& item) override;
    void disableSmoke() override;
    void stopBurnCoroutine() override;
    void stopCookCoroutine() override;
    void upgradeItems() override;

    void setCookingTime();
    eng::Routine waitTillItemCooked();
    eng::Routine waitTillItemBurnt();
    // Starts the run for the food's state: raw to just-cooked then the loop, or cook to burn.
    void frameRun();

    virtual const SpriteStoveSpec& spec() const = 0;

private:
    enum FrameState : int { kRawToCook = 1, kJustCooked, kFloating, kCookToBurn, kBurntFixed };
    eng::Animator& animator();
    // The sprite a run shows for frame `i` of `frames`: blank (the look stays) past its end,
    // and cook-to-burn frame 0 on stoves with fixed frames.
    std::string runFrame(const std::vector<std::string>& frames, size_t i) const;
    void setClip(FrameState state, std::vector<std::string> frames, double step, bool loop,
                 std::optional<int> next = {});
    void stopFrames();
    void cookedDuringRun();
    void afterPlacement();
    void showSmoke(int index);
    // Shows frame `index` of `frames` on the item; out-of-range frames leave the look alone.
    void showFrame(const std::vector<std::string>& frames, size_t index);
};

#define SK_SPRITE_STOVES(X) \
    X(PooriStove)           \
    X(JalaibiStove)         \
    X(ShawarmaStove)        \
    X(ShawarmaMachineStove)

namespace stove_kinds {
#define SK_DECLARE_SPEC(Kind) extern const SpriteStoveSpec k##Kind;
SK_SPRITE_STOVES(SK_DECLARE_SPEC)
#undef SK_DECLARE_SPEC
}  // namespace stove_kinds

#define SK_SPRITE_STOVE_BODY(Kind, RunName)                                         \
    ENG_COMPONENT(Kind)                                                             \
public:                                                                             \
    const SpriteStoveSpec& spec() const override { return stove_kinds::k##Kind; }   \
    void RunName() { frameRun(); }

class PooriStove final : public SpriteStove { SK_SPRITE_STOVE_BODY(PooriStove, startAnimationOfPoori) };
class JalaibiStove final : public SpriteStove {
    SK_SPRITE_STOVE_BODY(JalaibiStove, startAnimationOfJalaibi)
};
class ShawarmaStove final : public SpriteStove {
    SK_SPRITE_STOVE_BODY(ShawarmaStove, startAnimationOfShawarma)
};
class ShawarmaMachineStove final : public SpriteStove {
    SK_SPRITE_STOVE_BODY(ShawarmaMachineStove, startAnimationOfShawarmaMachine)
};
