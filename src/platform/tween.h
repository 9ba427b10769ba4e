#pragma once
// Tweens: move, scale, rotate, fill, fade and colour an object over time, alone or in
// sequences. Handles are small values; a handle whose tween has finished is inert.
//
//     eng::tween::scale(panel, 1.1f, 0.05f).onComplete([this] { ... });
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/object.h"
#include "platform/types.h"

namespace eng {

class Graphic;
class Image;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InBack, OutCubic, InCubic, OutElastic, OutBounce };
float applyEase(Ease e, float t);

class Tween {
public:
    Tween() = default;
    Tween(uint32_t index, uint32_t gen) : index_(index), gen_(gen) {}
    Tween& onComplete(std::function<void()> fn);
    Tween& setEase(Ease e);
    Tween& setDelay(float seconds);
    Tween& setIgnoreTimeScale(bool ignore);
    Tween& setLoops(int loops);  // -1 for endless; each loop restarts from the start value
    bool isActive() const;
    // complete: jump to the end value and run the completion first.
    void kill(bool complete = false);
    explicit operator bool() const { return isActive(); }
    uint32_t index() const { return index_; }
    uint32_t generation() const { return gen_; }

private:
    uint32_t index_ = UINT32_MAX, gen_ = 0;
};

class Sequence {
public:
    Sequence() = default;
    Sequence(uint32_t index, uint32_t gen) : index_(index), gen_(gen) {}
    Sequence& append(Tween t);
    Sequence& join(Tween t);  // runs alongside the last appended step
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& onComplete(std::function<void()> fn);
    Sequence& setIgnoreTimeScale(bool ignore);
    Sequence& setLoops(int loops);
    bool isActive() const;
    void kill(bool complete = false);
    explicit operator bool() const { return isActive(); }

private:
    uint32_t index_ = UINT32_MAX, gen_ = 0;
};

namespace tween {
Tween move(GameObject& target, Vec2 worldTo, float seconds);
Tween moveLocal(GameObject& target, Vec2 localTo, float seconds);
Tween moveX(GameObject& target, float worldX, float seconds);
Tween moveY(GameObject& target, float worldY, float seconds);
Tween scale(GameObject& target, float to, float seconds);
Tween scale(GameObject& target, Vec2 to, float seconds);
Tween rotate(GameObject& target, float degreesTo, float seconds);
Tween fill(Image& target, float to, float seconds);
Tween fade(Graphic& target, float alphaTo, float seconds);
Tween color(Graphic& target, Color to, float seconds);
// Drives a plain value; the owner's death ends it silently.
Tween value(Object& owner, float from, float to, float seconds, std::function<void(float)> setter);
Tween delay(Object& owner, float seconds, std::function<void()> fn);
Sequence sequence();

// Kills every tween and sequence aimed at the object (or at a component of it, when it is a
// GameObject). complete: jump to the end and run completions first.
int kill(const Object& target, bool complete = false);
void pauseAll();
void playAll();
void clearAll();
// New tweens and sequences ignore the time scale while this is set (dialogs during a pause).
void setDefaultIgnoreTimeScale(bool ignore);
bool defaultIgnoreTimeScale();
bool isTweening(const Object& target);
int activeCount();
// Makes room for at least this many tweens and sequences at once (pools only grow, so handles
// already given out stay valid); what the pools hold now.
void setCapacity(uint32_t tweens, uint32_t sequences);
uint32_t tweenCapacity();
uint32_t sequenceCapacity();
}  // namespace tween

namespace detail {
enum class TweenProp : uint8_t { Move, MoveLocal, MoveX, MoveY, Scale, Rotate, Fill, Alpha, Color, Value, Delay };

struct TweenData {
    uint32_t gen = 0;
    bool used = false;
    bool paused = false;
    bool ignoreTimeScale = false;
    bool started = false;  // start value captured
    bool inSequence = false;
    TweenProp prop = TweenProp::Move;
    Ease ease = Ease::OutQuad;
    Ref<Object> target;
    const Object* targetId = nullptr;
    const Object* ownerId = nullptr;  // owning GameObject of a component target
    float from[4]{}, to[4]{};
    int64_t duration = 0, delay = 0, elapsed = 0;
    int loops = 1;
    std::function<void()> onComplete;
    std::function<void(float)> setter;
};

struct SequenceStep {
    int64_t at = 0;
    uint32_t tween = UINT32_MAX;  // or a callback / interval
    std::function<void()> callback;
    bool fired = false;
};

struct SequenceData {
    uint32_t gen = 0;
    bool used = false;
    bool paused = false;
    bool ignoreTimeScale = false;
    int64_t elapsed = 0, length = 0, lastStart = 0;
    int loops = 1;
    std::vector<SequenceStep> steps;
    std::function<void()> onComplete;
};
}  // namespace detail

class TweenManager {
public:
    static constexpr uint32_t kTweenCapacity = 10000;
    static constexpr uint32_t kSequenceCapacity = 5000;
    TweenManager();

    void update(int64_t scaledDelta, int64_t unscaledDelta);

    detail::TweenData* get(uint32_t index, uint32_t gen);
    detail::SequenceData* getSeq(uint32_t index, uint32_t gen);
    Tween create(detail::TweenProp prop, Object& target, const Object* ownerId, float seconds);
    Sequence createSequence();
    void killTween(uint32_t index, bool complete);
    void killSequence(uint32_t index, bool complete);
    int killTarget(const Object& target, bool complete);
    bool isTweening(const Object& target) const;
    void pauseAll();
    void playAll();
    void clear();
    bool defaultIgnoreTimeScale = false;
    int activeTweens() const;
    void reserve(uint32_t tweens, uint32_t sequences);
    uint32_t tweenCapacity() const { return static_cast<uint32_t>(tweens_.size()); }
    uint32_t sequenceCapacity() const { return static_cast<uint32_t>(seqs_.size()); }

private:
    // Advances one tween by dt; returns true when it finished.
    bool step(detail::TweenData& t, int64_t dt);
    void applyAt(detail::TweenData& t, float progress);
    bool captureStart(detail::TweenData& t);
    void finishTween(uint32_t index, bool runCompletion);
    bool stepSequence(detail::SequenceData& s, int64_t dt);
    void freeSequence(uint32_t index);
    void compact();
    std::vector<detail::TweenData> tweens_;
    std::vector<detail::SequenceData> seqs_;
    std::vector<uint32_t> freeTweens_, freeSeqs_;
    std::vector<uint32_t> deferredFreeTweens_, deferredFreeSeqs_;
    std::vector<uint32_t> live_, liveSeqs_;  // in creation order
};

}  // namespace eng
