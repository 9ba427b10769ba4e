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

#include "kitchen/stations/countdown_stove.h"
#include "platform/ui.h"

struct SpriteStoveSpec {
    std::string_view className;
    StoveCountdown countdown;
    float runSeconds;           // R: one part of a frame run
    bool shortPlacement = false;  // two placement tweens (0.2 s) instead of four (0.35 s)
    bool debugLines = false;
    // The shawarma bread: a run always shows cook-to-burn frame 0, a burnt bread frame 9,
    // and the burnt sprite is never shown.
    bool fixedFrames = false;
    bool nativeSize = false;  // the item's image takes its sprite's native size when placed
};

class SpriteStove : public CountdownStove {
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
    void stopCookCoroutine() override;

    // Starts the run for the food's state: raw to just-cooked then the loop, or cook to burn.
    void frameRun();

    virtual const SpriteStoveSpec& spec() const = 0;
    const StoveCountdown& countdown() const final { return spec().countdown; }

protected:
    void onUnlockedByKey() override;
    void onCooked(eng::GameObject* item) override;
    void onBurning(eng::GameObject& item) override;
    eng::Image* burntPicture(eng::GameObject& item) override;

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
