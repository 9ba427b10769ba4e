/*
 * Animates properties of game objects, images and graphics a frame at a time. The builders at the
 * end take a slot from a preallocated pool and return a small handle of index and generation,
 * which does nothing once its slot has finished or been reused. Each update advances the
 * free-standing tweens first, then the sequences, which drive their own tweens from their own
 * clock. Finished slots are only marked as unused during the walk and go back to the pool when
 * compact runs after it. Callbacks run in the middle of the walk and may create or kill tweens,
 * which explains the order of many steps here.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace eng {

using detail::SequenceData;
using detail::TweenData;
using detail::TweenProp;

// Turns progress into a blend factor that ends at 1. The Back and Elastic curves leave 0..1 on the
// way, so callers must not count on a result within that range.
float applyEase(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        // Overshoots and comes back: at t = 0.5 the result is 1 - 0.338 + 0.425 = 1.088, and at t
        // = 1 both terms vanish.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        }
        // Pulls back before it sets off: at t = 0.5 the result is 0.338 - 0.425 = -0.088.
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutElastic: {
            // At t = 1 the formula gives about 1.0005, so the ends are returned exactly to land on
            // the target.
            if (t == 0 || t == 1) return t;
            const float c4 = 2 * 3.14159265f / 3;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
        // Four parabolas that meet at 1. The first gets there at t = 1 / 2.75 = 0.364; the others
        // shift t to their own middle, where they dip to 0.75, 0.9375 and 0.984375.
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

// ---------------------------------------------------------------- handles

static TweenManager* mgr() { return Engine::exists() ? &Engine::get().tweens : nullptr; }

// Runs fn on the handle's data while the handle is still live.
template <class Fn>
static void withTween(uint32_t index, uint32_t gen, Fn&& fn) {
    // Without an engine, or with a handle whose generation no longer matches, fn is skipped, so a
    // chain of setters on an expired handle has no effect.
    if (auto* m = mgr())
        if (auto* t = m->get(index, gen)) fn(*t, *m);
}
template <class Fn>
static void withSequence(uint32_t index, uint32_t gen, Fn&& fn) {
    if (auto* m = mgr())
        if (auto* s = m->getSeq(index, gen)) fn(*s, *m);
}

// Holds one callback: a second call replaces the first.
Tween& Tween::onComplete(std::function<void()> fn) {
    withTween(index_, gen_, [&](TweenData& t, TweenManager&) { t.onComplete = std::move(fn); });
    return *this;
}
Tween& Tween::setEase(Ease e) {
    withTween(index_, gen_, [&](TweenData& t, TweenManager&) { t.ease = e; });
    return *this;
}
// Set this before the tween joins a sequence, because addStep reads the delay once to work out the
// sequence's length.
Tween& Tween::setDelay(float seconds) {
    withTween(index_, gen_, [&](TweenData& t, TweenManager&) { t.delay = secondsToTicks(seconds); });
    return *this;
}
// Has no effect on a tween inside a sequence, where the sequence's own flag picks the clock.
Tween& Tween::setIgnoreTimeScale(bool ignore) {
    withTween(index_, gen_, [&](TweenData& t, TweenManager&) { t.ignoreTimeScale = ignore; });
    return *this;
}
// Counts total runs: 0 is taken as 1, and a negative number repeats without end.
Tween& Tween::setLoops(int loops) {
    withTween(index_, gen_, [&](TweenData& t, TweenManager&) { t.loops = loops == 0 ? 1 : loops; });
    return *this;
}
// Already false inside the tween's own completion callback, since finishTween gives up the slot
// before calling it.
bool Tween::isActive() const {
    auto* m = mgr();
    return m && m->get(index_, gen_) != nullptr;
}
void Tween::kill(bool complete) {
    withTween(index_, gen_, [&](TweenData&, TweenManager& m) { m.killTween(index_, complete); });
}

// Appends a tween at `at`; the tween then runs only as part of the sequence.
static void addStep(SequenceData& s, TweenManager& m, Tween tw, bool joined) {
    // A tween that has ended or already belongs to a sequence is ignored, so no tween is driven by
    // two clocks.
    auto* t = m.get(tw.index(), tw.generation());
    if (!t || t->inSequence) return;
    t->inSequence = true;
    detail::SequenceStep st;
    // A joined step shares the start of the last appended one. Appending A (10 ticks) puts it at
    // 0, joining B (30) also starts at 0 and stretches the length to 30, and appending C then
    // starts at 30.
    st.at = joined ? s.lastStart : s.length;
    st.tween = tw.index();
    if (!joined) s.lastStart = st.at;
    s.length = std::max(s.length, st.at + t->delay + t->duration);
    s.steps.push_back(std::move(st));
}

Sequence& Sequence::append(Tween tw) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager& m) { addStep(s, m, tw, false); });
    return *this;
}
Sequence& Sequence::join(Tween tw) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager& m) { addStep(s, m, tw, true); });
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager&) {
        // The gap counts as a step of its own: a tween joined after it starts together with the
        // gap, not at its end.
        s.lastStart = s.length;
        s.length += secondsToTicks(seconds);
    });
    return *this;
}
Sequence& Sequence::appendCallback(std::function<void()> fn) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager&) {
        detail::SequenceStep st;
        // Takes no time and leaves lastStart alone, so a later join still lines up with the tween
        // or interval before the callback.
        st.at = s.length;
        st.callback = std::move(fn);
        s.steps.push_back(std::move(st));
    });
    return *this;
}
Sequence& Sequence::onComplete(std::function<void()> fn) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager&) { s.onComplete = std::move(fn); });
    return *this;
}
Sequence& Sequence::setIgnoreTimeScale(bool ignore) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager&) { s.ignoreTimeScale = ignore; });
    return *this;
}
Sequence& Sequence::setLoops(int loops) {
    withSequence(index_, gen_, [&](SequenceData& s, TweenManager&) { s.loops = loops == 0 ? 1 : loops; });
    return *this;
}
bool Sequence::isActive() const {
    auto* m = mgr();
    return m && m->getSeq(index_, gen_) != nullptr;
}
void Sequence::kill(bool complete) {
    withSequence(index_, gen_, [&](SequenceData&, TweenManager& m) { m.killSequence(index_, complete); });
}

// ---------------------------------------------------------------- manager

TweenManager::TweenManager() {
    tweens_.resize(kTweenCapacity);
    seqs_.resize(kSequenceCapacity);
    freeTweens_.reserve(kTweenCapacity);
    freeSeqs_.reserve(kSequenceCapacity);
    // Filled from high to low because slots are taken from the back, so index 0 is handed out
    // first.
    for (uint32_t i = kTweenCapacity; i-- > 0;) freeTweens_.push_back(i);
    for (uint32_t i = kSequenceCapacity; i-- > 0;) freeSeqs_.push_back(i);
    live_.reserve(kTweenCapacity);
    liveSeqs_.reserve(kSequenceCapacity);
}

// The generation tells apart successive users of one slot: a handle from an earlier user finds a
// higher number there and gets nullptr. The pointer is for immediate use, as reserve may move the
// slots.
TweenData* TweenManager::get(uint32_t index, uint32_t gen) {
    if (index >= tweens_.size()) return nullptr;
    auto& t = tweens_[index];
    return t.used && t.gen == gen ? &t : nullptr;
}

SequenceData* TweenManager::getSeq(uint32_t index, uint32_t gen) {
    if (index >= seqs_.size()) return nullptr;
    auto& s = seqs_[index];
    return s.used && s.gen == gen ? &s : nullptr;
}

Tween TweenManager::create(TweenProp prop, Object& target, const Object* ownerId, float seconds) {
    if (freeTweens_.empty()) {
        // The message is logged once per run, but each further call still returns an empty handle.
        // Slots finished since the last compact do not count as free yet.
        static bool warned = false;
        if (!warned) logError("tween capacity reached; further tweens are dropped");
        warned = true;
        return {};
    }
    uint32_t i = freeTweens_.back();
    freeTweens_.pop_back();
    auto& t = tweens_[i];
    // The generation has to outlive the reset of the slot, or handles to its previous tween would
    // match the new one.
    uint32_t gen = t.gen + 1;
    t = TweenData{};
    t.gen = gen;
    t.used = true;
    t.prop = prop;
    t.target = Ref<Object>(&target);
    // The plain addresses are only compared, in killTarget and isTweening; whether the target
    // still lives is asked of the Ref.
    t.targetId = &target;
    t.ownerId = ownerId;
    t.duration = secondsToTicks(seconds);
    // Copied now, so changing the default later leaves existing tweens as they are.
    t.ignoreTimeScale = defaultIgnoreTimeScale;
    t.ease = (prop == TweenProp::Fill || prop == TweenProp::Value || prop == TweenProp::Delay) ? Ease::Linear
                                                                                               : Ease::OutQuad;
    live_.push_back(i);
    return Tween(i, gen);
}

Sequence TweenManager::createSequence() {
    if (freeSeqs_.empty()) {
        static bool warned = false;
        if (!warned) logError("sequence capacity reached; further sequences are dropped");
        warned = true;
        return {};
    }
    uint32_t i = freeSeqs_.back();
    freeSeqs_.pop_back();
    auto& s = seqs_[i];
    uint32_t gen = s.gen + 1;
    s = SequenceData{};
    s.gen = gen;
    s.used = true;
    s.ignoreTimeScale = defaultIgnoreTimeScale;
    liveSeqs_.push_back(i);
    return Sequence(i, gen);
}

// Reads the start value when the delay is over rather than at creation, so a later step of a
// sequence sets off from where the earlier ones left the target. Returns false if the target is
// gone. The casts rely on the builders pairing each property with the right type, such as Fill
// with an Image.
bool TweenManager::captureStart(TweenData& t) {
    Object* o = t.target.object();
    if (!o) return false;
    switch (t.prop) {
        case TweenProp::Move: {
            auto p = static_cast<GameObject*>(o)->position();
            t.from[0] = p.x, t.from[1] = p.y;
            break;
        }
        case TweenProp::MoveX: t.from[0] = static_cast<GameObject*>(o)->position().x; break;
        case TweenProp::MoveY: t.from[0] = static_cast<GameObject*>(o)->position().y; break;
        case TweenProp::MoveLocal: {
            auto p = static_cast<GameObject*>(o)->localPosition;
            t.from[0] = p.x, t.from[1] = p.y;
            break;
        }
        case TweenProp::Scale: {
            auto s = static_cast<GameObject*>(o)->localScale;
            t.from[0] = s.x, t.from[1] = s.y;
            break;
        }
        case TweenProp::Rotate: t.from[0] = static_cast<GameObject*>(o)->localRotation; break;
        case TweenProp::Fill: t.from[0] = static_cast<Image*>(o)->fillAmount; break;
        case TweenProp::Alpha: t.from[0] = static_cast<Graphic*>(o)->color.a; break;
        case TweenProp::Color: {
            auto c = static_cast<Graphic*>(o)->color;
            t.from[0] = c.r, t.from[1] = c.g, t.from[2] = c.b, t.from[3] = c.a;
            break;
        }
        // A Value tween has its start set by its builder, and a Delay has nothing to read.
        case TweenProp::Value:
        case TweenProp::Delay: break;
    }
    t.started = true;
    return true;
}

void TweenManager::applyAt(TweenData& t, float progress) {
    Object* o = t.target.object();
    if (!o) return;
    float k = applyEase(t.ease, progress);
    // With k outside 0..1 the value passes its ends: from 0 to 100 with OutBack at half time gives
    // about 108.8.
    auto lerp = [&](int c) { return t.from[c] + (t.to[c] - t.from[c]) * k; };
    switch (t.prop) {
        case TweenProp::Move: static_cast<GameObject*>(o)->setPosition({lerp(0), lerp(1)}); break;
        case TweenProp::MoveX: {
            auto* g = static_cast<GameObject*>(o);
            // The other coordinate is read afresh each time, so a MoveX and a MoveY can run on one
            // object together.
            g->setPosition({lerp(0), g->position().y});
            break;
        }
        case TweenProp::MoveY: {
            auto* g = static_cast<GameObject*>(o);
            g->setPosition({g->position().x, lerp(0)});
            break;
        }
        case TweenProp::MoveLocal: static_cast<GameObject*>(o)->localPosition = {lerp(0), lerp(1)}; break;
        case TweenProp::Scale: static_cast<GameObject*>(o)->localScale = {lerp(0), lerp(1)}; break;
        case TweenProp::Rotate: static_cast<GameObject*>(o)->localRotation = lerp(0); break;
        case TweenProp::Fill: static_cast<Image*>(o)->fillAmount = lerp(0); break;
        case TweenProp::Alpha: static_cast<Graphic*>(o)->color.a = lerp(0); break;
        case TweenProp::Color: static_cast<Graphic*>(o)->color = {lerp(0), lerp(1), lerp(2), lerp(3)}; break;
        case TweenProp::Value:
            if (t.setter) t.setter(lerp(0));
            break;
        case TweenProp::Delay: break;
    }
}

// Returns true when the tween reached its end (its end value is applied).
bool TweenManager::step(TweenData& t, int64_t dt) {
    t.elapsed += dt;
    if (t.elapsed < t.delay) return false;
    // A target that died during the delay ends the tween; finishTween then sees it is dead and
    // skips the completion callback.
    if (!t.started && !captureStart(t)) return true;
    int64_t local = t.elapsed - t.delay;
    // With delay 5, duration 10, 3 loops and 28 ticks elapsed, local goes 23, 13, 3 and loops
    // drops to 1, leaving progress at 0.3. The delay is not repeated, and the start value stays
    // the one first captured. A zero duration must stay out of here, since local would never
    // shrink.
    while (t.duration > 0 && local >= t.duration && (t.loops > 1 || t.loops < 0)) {
        // Restart the loop; leftover time carries into it.
        applyAt(t, 1);
        local -= t.duration;
        t.elapsed -= t.duration;
        if (t.loops > 0) --t.loops;
        // The end value may have gone through a setter, which can destroy the target.
        if (!t.target.object()) return true;
    }
    // A tween without duration jumps to its end value and finishes at once, whatever its loops.
    float progress = t.duration <= 0 ? 1.f : static_cast<float>(std::min<int64_t>(local, t.duration)) / t.duration;
    applyAt(t, progress);
    return progress >= 1.f;
}

void TweenManager::finishTween(uint32_t index, bool runCompletion) {
    auto& t = tweens_[index];
    if (!t.used) return;
    // The callback is moved out and the slot marked unused before it runs, so it can start new
    // tweens, and killing this one again from inside it does nothing. Whether the target lives
    // must be read before the Ref is reset.
    auto fn = std::move(t.onComplete);
    bool alive = t.target.object() != nullptr;
    t.used = false;
    t.onComplete = nullptr;
    t.setter = nullptr;
    t.target.reset();
    // Back to the free list only after the live list is compacted, so a slot never sits in
    // it twice.
    deferredFreeTweens_.push_back(index);
    if (runCompletion && alive && fn) fn();
}

// With complete set, the end value is applied and the callback runs; otherwise the tween stops
// where it is, silently. The slot stays in live_ as unused until the next compact.
void TweenManager::killTween(uint32_t index, bool complete) {
    auto& t = tweens_[index];
    if (!t.used) return;
    if (complete && t.target.object()) {
        if (!t.started) captureStart(t);
        applyAt(t, 1);
    }
    finishTween(index, complete);
}

// Tweens that have not finished yet are dropped where they stand, without their completion
// callbacks.
void TweenManager::freeSequence(uint32_t index) {
    auto& s = seqs_[index];
    // A fired step's tween is already finished and its slot may belong to a newer tween.
    for (auto& st : s.steps)
        if (!st.fired && st.tween != UINT32_MAX && tweens_[st.tween].used && tweens_[st.tween].inSequence)
            finishTween(st.tween, false);
    s.used = false;
    s.steps.clear();
    s.onComplete = nullptr;
    deferredFreeSeqs_.push_back(index);
}

void TweenManager::killSequence(uint32_t index, bool complete) {
    auto& s = seqs_[index];
    if (!s.used) return;
    if (complete) {
        // With length 100 and 40 elapsed this passes 61, which takes the clock to 101, so each
        // step not yet fired comes due in the order it was added.
        stepSequence(s, s.length - s.elapsed + 1);
        return;  // stepSequence finished and freed it
    }
    freeSequence(index);
}

// Returns true once the sequence is over, whether it ran out or a callback killed it; s must not
// be used as that sequence after this. Its index and generation are kept to find that out.
bool TweenManager::stepSequence(SequenceData& s, int64_t dt) {
    uint32_t index = static_cast<uint32_t>(&s - seqs_.data());
    uint32_t gen = s.gen;
    s.elapsed += dt;
    // The size is read again each round because a callback may append steps, which can also move
    // them in memory.
    for (size_t i = 0; i < s.steps.size(); ++i) {
        auto& st = s.steps[i];
        if (st.fired || s.elapsed < st.at) continue;
        if (st.tween == UINT32_MAX) {
            st.fired = true;
            if (st.callback) {
                // Called through a copy: the callback may kill the sequence, which destroys the
                // stored one while it runs. It is not moved out, since a looping sequence needs it
                // again.
                auto cb = st.callback;
                cb();
                if (!getSeq(index, gen)) return true;  // the callback killed the sequence
            }
            continue;
        }
        auto& t = tweens_[st.tween];
        // The tween was ended elsewhere, for instance by its own kill; the sequence goes on
        // without it.
        if (!t.used) {
            st.fired = true;
            continue;
        }
        int64_t local = s.elapsed - st.at;
        int64_t before = t.elapsed;
        // The tween is fed what it lacks against the sequence's clock. For a step at 30, moving
        // the clock from 25 to 42 gives it 12 ticks, and moving on to 50 gives 20 - 12 = 8.
        bool done = step(t, local - before);
        if (done) {
            st.fired = true;
            finishTween(st.tween, true);
            if (!getSeq(index, gen)) return true;
        }
    }
    if (s.elapsed >= s.length) {
        if (s.loops > 1 || s.loops < 0) {
            if (s.loops > 0) --s.loops;
            // Loops replay callbacks only; tweens of a finished loop are gone.
            s.elapsed -= std::max<int64_t>(s.length, 1);
            for (auto& st : s.steps)
                if (st.tween == UINT32_MAX) st.fired = false;
            return false;
        }
        // Taken out first because freeSequence clears it, and called last so that it can build a
        // new sequence.
        auto fn = std::move(s.onComplete);
        freeSequence(index);
        if (fn) fn();
        return true;
    }
    return false;
}

void TweenManager::update(int64_t scaledDelta, int64_t unscaledDelta) {
    // Tweens created by completions during this walk start next frame.
    size_t n = live_.size();
    // Walks by index because a completion may append to live_ and move its storage.
    for (size_t k = 0; k < n; ++k) {
        uint32_t i = live_[k];
        auto& t = tweens_[i];
        // Tweens of a sequence are left to stepSequence; advancing them here too would count their
        // time twice.
        if (!t.used || t.inSequence || t.paused) continue;
        if (!t.target.object()) {
            finishTween(i, false);  // target died: dropped silently
            continue;
        }
        if (step(t, t.ignoreTimeScale ? unscaledDelta : scaledDelta)) finishTween(i, true);
    }
    // Counted after the tweens have run, so a sequence created by a tween's completion takes its
    // first step in this same frame, while one created by another sequence waits for the next.
    size_t ns = liveSeqs_.size();
    for (size_t k = 0; k < ns; ++k) {
        uint32_t i = liveSeqs_[k];
        auto& s = seqs_[i];
        if (!s.used || s.paused) continue;
        stepSequence(s, s.ignoreTimeScale ? unscaledDelta : scaledDelta);
    }
    compact();
}

// Shifts the entries of both live lists, so it must not run while one of them is being walked. The
// freed slots go to the back of the free lists and are the next to be reused.
void TweenManager::compact() {
    live_.erase(std::remove_if(live_.begin(), live_.end(), [&](uint32_t i) { return !tweens_[i].used; }),
                live_.end());
    liveSeqs_.erase(std::remove_if(liveSeqs_.begin(), liveSeqs_.end(), [&](uint32_t i) { return !seqs_[i].used; }),
                    liveSeqs_.end());
    freeTweens_.insert(freeTweens_.end(), deferredFreeTweens_.begin(), deferredFreeTweens_.end());
    deferredFreeTweens_.clear();
    freeSeqs_.insert(freeSeqs_.end(), deferredFreeSeqs_.begin(), deferredFreeSeqs_.end());
    deferredFreeSeqs_.clear();
}

// Matches the target or the owner, so killing an owner also reaches tweens on its images and
// graphics. Returns how many were killed, a whole sequence counting as one.
int TweenManager::killTarget(const Object& target, bool complete) {
    int n = 0;
    // Walks a copy because completion callbacks may add to the live list.
    for (uint32_t i : std::vector<uint32_t>(liveSeqs_)) {
        auto& s = seqs_[i];
        if (!s.used) continue;
        bool hit = false;
        for (auto& st : s.steps)
            if (!st.fired && st.tween != UINT32_MAX && tweens_[st.tween].used &&
                (tweens_[st.tween].targetId == &target || tweens_[st.tween].ownerId == &target))
                hit = true;
        // One unfinished tween on the target ends the whole sequence, including its tweens on
        // other objects.
        if (hit) {
            killSequence(i, complete);
            ++n;
        }
    }
    for (uint32_t i : std::vector<uint32_t>(live_)) {
        auto& t = tweens_[i];
        if (t.used && !t.inSequence && (t.targetId == &target || t.ownerId == &target)) {
            killTween(i, complete);
            ++n;
        }
    }
    return n;
}

// Tweens that are paused, delayed or waiting in a sequence count as well.
bool TweenManager::isTweening(const Object& target) const {
    for (uint32_t i : live_) {
        auto& t = tweens_[i];
        if (t.used && (t.targetId == &target || t.ownerId == &target)) return true;
    }
    return false;
}

// Marks what is live now; anything created later is not held. Paused entries gather no time at
// all, not even towards their delay.
void TweenManager::pauseAll() {
    for (uint32_t i : live_) tweens_[i].paused = true;
    for (uint32_t i : liveSeqs_) seqs_[i].paused = true;
}

void TweenManager::playAll() {
    for (uint32_t i : live_) tweens_[i].paused = false;
    for (uint32_t i : liveSeqs_) seqs_[i].paused = false;
}

void TweenManager::clear() {
    // Sequences go first and take their unfinished tweens with them; what is left is then ended
    // without callbacks.
    for (uint32_t i : liveSeqs_)
        if (seqs_[i].used) freeSequence(i);
    for (uint32_t i : live_)
        if (tweens_[i].used) finishTween(i, false);
    compact();
}

void TweenManager::reserve(uint32_t tweens, uint32_t sequences) {
    // New slots go to the back of the free lists, so the ones in use now are handed out first.
    for (uint32_t i = static_cast<uint32_t>(tweens_.size()); i < tweens; ++i) freeTweens_.insert(freeTweens_.begin(), i);
    for (uint32_t i = static_cast<uint32_t>(seqs_.size()); i < sequences; ++i) freeSeqs_.insert(freeSeqs_.begin(), i);
    if (tweens > tweens_.size()) tweens_.resize(tweens);
    if (sequences > seqs_.size()) seqs_.resize(sequences);
}

int TweenManager::activeTweens() const {
    int n = 0;
    // Slots finished since the last compact are still listed, so they are skipped.
    for (uint32_t i : live_)
        if (tweens_[i].used) ++n;
    return n;
}

// ---------------------------------------------------------------- builders

namespace tween {
namespace {
Tween make(TweenProp p, Object& target, const Object* owner, float seconds, std::initializer_list<float> to) {
    auto* m = mgr();
    if (!m) return {};
    Tween tw = m->create(p, target, owner, seconds);
    // When the pool was full there is no slot to fill, and the empty handle goes back to the
    // caller.
    if (auto* t = m->get(tw.index(), tw.generation())) {
        int i = 0;
        for (float v : to) t->to[i++] = v;
    }
    return tw;
}
}  // namespace

Tween move(GameObject& g, Vec2 to, float s) { return make(TweenProp::Move, g, nullptr, s, {to.x, to.y}); }
Tween moveLocal(GameObject& g, Vec2 to, float s) { return make(TweenProp::MoveLocal, g, nullptr, s, {to.x, to.y}); }
Tween moveX(GameObject& g, float x, float s) { return make(TweenProp::MoveX, g, nullptr, s, {x}); }
Tween moveY(GameObject& g, float y, float s) { return make(TweenProp::MoveY, g, nullptr, s, {y}); }
Tween scale(GameObject& g, float to, float s) { return make(TweenProp::Scale, g, nullptr, s, {to, to}); }
Tween scale(GameObject& g, Vec2 to, float s) { return make(TweenProp::Scale, g, nullptr, s, {to.x, to.y}); }
Tween rotate(GameObject& g, float deg, float s) { return make(TweenProp::Rotate, g, nullptr, s, {deg}); }
Tween fill(Image& img, float to, float s) { return make(TweenProp::Fill, img, img.owner(), s, {to}); }
Tween fade(Graphic& gr, float a, float s) { return make(TweenProp::Alpha, gr, gr.owner(), s, {a}); }
Tween color(Graphic& gr, Color c, float s) { return make(TweenProp::Color, gr, gr.owner(), s, {c.r, c.g, c.b, c.a}); }
// The start is given here because captureStart reads none for this kind. The owner only limits its
// life: once it is destroyed the setter is no longer called.
Tween value(Object& owner, float from, float to, float s, std::function<void(float)> setter) {
    auto* m = mgr();
    if (!m) return {};
    Tween tw = m->create(TweenProp::Value, owner, nullptr, s);
    if (auto* t = m->get(tw.index(), tw.generation())) {
        t->from[0] = from;
        t->to[0] = to;
        t->setter = std::move(setter);
    }
    return tw;
}
// The wait is the tween's duration, and fn is its completion, so fn does not run if the owner dies
// first or the tween is killed without completing.
Tween delay(Object& owner, float s, std::function<void()> fn) {
    Tween tw = make(TweenProp::Delay, owner, nullptr, s, {});
    tw.onComplete(std::move(fn));
    return tw;
}
Sequence sequence() {
    auto* m = mgr();
    return m ? m->createSequence() : Sequence{};
}
int kill(const Object& target, bool complete) {
    auto* m = mgr();
    return m ? m->killTarget(target, complete) : 0;
}
void pauseAll() {
    if (auto* m = mgr()) m->pauseAll();
}
void playAll() {
    if (auto* m = mgr()) m->playAll();
}
void clearAll() {
    if (auto* m = mgr()) m->clear();
}
void setDefaultIgnoreTimeScale(bool ignore) {
    if (auto* m = mgr()) m->defaultIgnoreTimeScale = ignore;
}
bool defaultIgnoreTimeScale() {
    auto* m = mgr();
    return m && m->defaultIgnoreTimeScale;
}
bool isTweening(const Object& target) {
    auto* m = mgr();
    return m && m->isTweening(target);
}
int activeCount() {
    auto* m = mgr();
    return m ? m->activeTweens() : 0;
}
void setCapacity(uint32_t tweens, uint32_t sequences) {
    if (auto* m = mgr()) m->reserve(tweens, sequences);
}
uint32_t tweenCapacity() {
    auto* m = mgr();
    return m ? m->tweenCapacity() : 0;
}
uint32_t sequenceCapacity() {
    auto* m = mgr();
    return m ? m->sequenceCapacity() : 0;
}
}  // namespace tween

}  // namespace eng
