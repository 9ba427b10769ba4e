#include "kitchen/stations/sprite_stove.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }
}  // namespace

void SpriteStove::getItem(eng::GameObject& item) {
    const auto& s = spec();
    animator();  // made here, outside any update of the stove's components
    setCookingTime();
    kitchen::playSound(kitchen::Sound::Frying, 1);
    isFree = false;
    itemOnStove = eng::Ref<eng::GameObject>(&item);
    if (auto* copy = item.getComponent<CookingItem>()) copy->occupiesStove = eng::Ref<Stove>(this);

    if (positionOfItem) {
        item.setPosition(positionOfItem->position());
        if (auto* picture = item.child(0)) picture->setPosition(positionOfItem->position());
    }
    item.setParent(&gameObject(), true);
    if (timer) timer->setAsLastSibling();
    if (s.nativeSize)
        if (auto* img = imageOf(&item)) img->setNativeSize();

    auto* frame = imageOf(timer.get());
    auto* fill = imageOf(timerFill());
    if (frame) frame->sprite = kitchen::elementOr(counterImages, 0, frame->sprite);
    if (fill) fill->sprite = kitchen::elementOr(counterChildImages, 0, fill->sprite);

    auto seq = eng::tween::sequence();
    if (s.shortPlacement) {
        seq.append(eng::tween::scale(item, 1.1f, 0.1f));
    } else {
        seq.append(eng::tween::scale(item, 1.2f, 0.05f))
            .append(eng::tween::scale(item, 0.8f, 0.1f))
            .append(eng::tween::scale(item, 1.1f, 0.1f));
    }
    seq.appendCallback([self = eng::Ref<SpriteStove>(this)] {
           if (self)
               if (auto* f = imageOf(self->timerFill())) f->fillAmount = 0;
       })
        .append(eng::tween::scale(item, scaleOfItem, 0.1f))
        .onComplete([self = eng::Ref<SpriteStove>(this), it = eng::Ref<eng::GameObject>(&item)] {
            // The item may have left meanwhile (a reset of the stove).
            if (self && it && self->itemOnStove.get() == it.get()) self->afterPlacement();
        });
}

void SpriteStove::afterPlacement() {
    if (timer) {
        timer->setActive(true);
        eng::tween::kill(*timer);
        eng::tween::sequence()
            .append(eng::tween::scale(*timer, 2.5f, 0.2f))
            .append(eng::tween::scale(*timer, 2.0f, 0.2f));
    }
    frameRun();
    startCookCountdown();
}

void SpriteStove::disableSmoke() {
    stopFrames();
    isBurnt = false;
    hideSmoke();
}

eng::Animator& SpriteStove::animator() {
    if (!frameAnimator) {
        auto& a = gameObject().addComponent<eng::Animator>();
        a.stop();
        frameAnimator = eng::Ref<eng::Animator>(&a);
    }
    return *frameAnimator;
}

std::string SpriteStove::runFrame(const std::vector<std::string>& frames, size_t i) const {
    if (spec().fixedFrames && !cookToBurnAnimation.empty()) return cookToBurnAnimation[0];
    return i < frames.size() ? frames[i] : std::string();
}

void SpriteStove::setClip(FrameState state, std::vector<std::string> frames, double step, bool loop,
                          std::optional<int> next) {
    auto& a = animator();
    eng::AnimationClip* c = a.clip(state);
    if (!c) c = &a.states.emplace_back(state, eng::AnimationClip{}).second;
    c->frames = std::move(frames);
    c->frameSeconds = step;
    c->loop = loop;
    c->next = next;
}

// The food leaving the stove (disableSmoke) or a reset ends the frames: the stove draws
// nothing more on food it has let go.
void SpriteStove::stopFrames() {
    if (frameAnimator) frameAnimator->stop();
}

void SpriteStove::frameRun() {
    const auto& s = spec();
    auto* item = itemOnStove.get();
    stopFrames();
    if (!item) return;
    auto& a = animator();
    a.setTarget(imageOf(item));
    const size_t n = hasDoneCook ? cookToBurnAnimation.size() : rawToCookAnimation.size();
    // Design data may hold no frames: the run then steps at R, never at 0.
    const double step = s.runSeconds / static_cast<double>(std::max<size_t>(n, 1));
    std::vector<std::string> frames;
    if (hasDoneCook) {
        if (n == 0) return;
        if (s.debugLines) eng::debugLog("Hello");
        for (size_t i = 0; i < n; ++i) frames.push_back(runFrame(cookToBurnAnimation, i));
        std::optional<int> next;
        // The burnt shawarma bread settles on its fixed frame.
        if (s.fixedFrames && isBurnt) {
            next = kBurntFixed;
            setClip(kBurntFixed, {kBurntFixedFrame < static_cast<int>(cookToBurnAnimation.size())
                                      ? cookToBurnAnimation[kBurntFixedFrame]
                                      : std::string()},
                    step, false);
        }
        setClip(kCookToBurn, std::move(frames), step, false, next);
        a.play(kCookToBurn);
    } else {
        // The just-cooked part runs as many steps as the raw part (at least one); a shorter
        // just-cooked set then hands over to the loop, a longer one keeps repeating them.
        const size_t m = justCookAnimation.size();
        const size_t just = std::max<size_t>(n, 1);
        for (size_t i = 0; i < n; ++i) frames.push_back(runFrame(rawToCookAnimation, i));
        setClip(kRawToCook, std::move(frames), step, false, kJustCooked);
        frames = {};
        for (size_t i = 0; i < just; ++i) frames.push_back(runFrame(justCookAnimation, i));
        const bool toLoop = just >= m;
        setClip(kJustCooked, std::move(frames), step, !toLoop, toLoop ? std::optional<int>(kFloating) : std::nullopt);
        // The loop wraps at the just-cooked set's length.
        frames = {};
        if (s.debugLines && isBurnt) eng::debugLog("Burnt Flag is not checked");
        for (size_t i = 0; i < std::max<size_t>(m, 1); ++i) {
            std::string f = i < (isBurnt ? cookToBurnAnimation : floatingAnimation).size()
                                ? (isBurnt ? cookToBurnAnimation : floatingAnimation)[i]
                                : std::string();
            if (s.fixedFrames && isBurnt && kBurntFixedFrame < static_cast<int>(cookToBurnAnimation.size()))
                f = cookToBurnAnimation[kBurntFixedFrame];
            frames.push_back(std::move(f));
        }
        setClip(kFloating, std::move(frames), kLoopStep, true);
        a.play(n > 0 ? kRawToCook : kJustCooked);
    }
}

// Food that cooks during its raw-to-cooked run (instant cooking) goes on through the
// cook-to-burn frames from the next step, at the run's pace, and no loop follows.
void SpriteStove::cookedDuringRun() {
    if (!frameAnimator || !frameAnimator->isPlaying()) return;
    auto& a = *frameAnimator;
    const int state = a.getInteger();
    const eng::AnimationClip* clip = a.currentClip();
    if ((state != kRawToCook && state != kJustCooked) || !clip) return;
    const double step = clip->frameSeconds;
    const size_t at = static_cast<size_t>(a.currentFrame());
    // The frame showing now stays for the rest of its step.
    std::vector<std::string> frames(at + 1);
    for (size_t i = at + 1; i < cookToBurnAnimation.size(); ++i) frames.push_back(runFrame(cookToBurnAnimation, i));
    setClip(kCookToBurn, std::move(frames), step, false);
    a.play(kCookToBurn, static_cast<int>(at), a.frameTime());
}

void SpriteStove::onCooked(eng::GameObject*) { cookedDuringRun(); }

void SpriteStove::onBurning(eng::GameObject&) {
    isBurnt = true;
    frameRun();
}

// The burnt sprite shows in place of the burn run's first frame; the shawarma bread keeps
// its fixed frames.
eng::Image* SpriteStove::burntPicture(eng::GameObject& item) { return spec().fixedFrames ? nullptr : imageOf(&item); }

void SpriteStove::stopCookCoroutine() {
    // A reset ends the cook countdown and the frame run with it.
    CountdownStove::stopCookCoroutine();
    stopFrames();
}

void SpriteStove::onUnlockedByKey() {
    if (byDefaultSmoke) byDefaultSmoke->setActive(true);
}

namespace stove_kinds {
namespace {
ItemsEconomy& eco() { return kitchen::economy(); }
using GC = GameConstants;
}  // namespace

const SpriteStoveSpec kPooriStove{
    .className = "PooriStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_POORI_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_POORI_STOVE(); },
                  .unlockKeyPrefix = GC::unlockPooriStove,
                  .tutorialLevel = 41,
                  .cookedId = "B1_1"},
    .runSeconds = 2.0f};
const SpriteStoveSpec kJalaibiStove{
    .className = "JalaibiStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_JALAIBI_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_JALAIBI_STOVE(); },
                  .unlockKeyPrefix = GC::unlockJalaibiStove,
                  .tutorialLevel = 41,
                  .cookedId = "A1_2"},
    .runSeconds = 0.5f,
    .shortPlacement = true,
    .debugLines = true};
const SpriteStoveSpec kShawarmaStove{
    .className = "ShawarmaStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_SHAWARMA_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_SHAWARMA_STOVE(); },
                  .unlockKeyPrefix = GC::unlockShawarmaStove,
                  .tutorialLevel = 41,
                  .cookedId = "A1_3"},
    .runSeconds = 0.5f,
    .debugLines = true,
    .fixedFrames = true};
const SpriteStoveSpec kShawarmaMachineStove{
    .className = "ShawarmaMachineStove",
    .countdown = {.cookingTime = [] { return eco().TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE(); },
                  .burningTime = [] { return eco().TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE(); },
                  .unlockKeyPrefix = GC::unlockShawarmaMeatStove,
                  .tutorialLevel = 41,
                  .cookedId = "A1_3"},
    .runSeconds = 0.5f,
    .debugLines = true,
    .nativeSize = true};
}  // namespace stove_kinds
