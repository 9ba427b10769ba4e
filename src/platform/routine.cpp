/*
 * Drives coroutines as timed routines. Starting one takes over its frame, puts it in an entry and
 * runs it to its first wait; later ticks resume it when that wait is over. The file-level pointers
 * to the current entry and scheduler are set only while a routine is being resumed, which is how
 * an awaitable finds the entry to write its wake conditions into. An entry's leaf follows the
 * innermost routine as children are awaited and finish, while its root owns the outermost frame.
 * Stopping marks an entry dead, and its removal is put off while a step or a tick still uses it.
 */
#include "platform/routine.h"

#include <algorithm>
#include <exception>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/object.h"

namespace eng {

namespace {
// Saved and restored around each resume, so a routine that starts another gets its own entry back
// afterwards.
detail::RoutineEntry* gCurrent = nullptr;
Scheduler* gScheduler = nullptr;  // the scheduler resuming right now
}  // namespace

// ---------------------------------------------------------------- Routine

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // When a child ends, control passes straight to the routine awaiting it, in the same frame and
    // without a trip through the scheduler. The leaf moves to the parent first, so that the
    // parent's next wait is the one resumed.
    auto& p = h.promise();
    if (p.parent) {
        if (p.entry) p.entry->leaf = p.parent;
        return p.parent;
    }
    // A root routine has no parent. The no-op handle returns control to Scheduler::resume, which
    // sees the root done and destroys it.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    logError("a timed routine threw; the game raises no exceptions");
    std::terminate();
}

// Destroys the frame held so far before taking the other's, and empties the source so that one
// object owns each frame.
Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// Links the child to its caller and makes it the leaf, then starts it by returning its handle. The
// caller stays suspended until FinalAwaiter hands control back.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
    auto& p = h_.promise();
    p.parent = caller;
    p.entry = gCurrent;
    if (gCurrent) gCurrent->leaf = h_;
    return h_;
}

// ---------------------------------------------------------------- awaitables

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const noexcept {
    auto* e = gCurrent;
    if (!e || !gScheduler) return;
    e->leaf = h;
    e->unscaled = unscaled;
    // The deadline is absolute, on the clock the wait chose. A wait of 0 is due at once, so it is
    // the frame bound below that holds it until the next frame.
    e->wakeTick = (unscaled ? gScheduler->unscaledNow() : gScheduler->now()) + secondsToTicks(seconds);
    e->notBeforeFrame = gScheduler->frame() + 1;
    e->framesLeft = 0;
    e->until = nullptr;
}

void WaitFrames::await_suspend(std::coroutine_handle<> h) const noexcept {
    auto* e = gCurrent;
    if (!e || !gScheduler) return;
    e->leaf = h;
    e->unscaled = true;
    e->wakeTick = 0;
    // The frame bound alone ends this wait: waitFrames(3) in frame 100 resumes in frame 103. A
    // nonzero framesLeft is never counted down; it only makes tick skip the wakeTick test.
    e->notBeforeFrame = gScheduler->frame() + static_cast<uint64_t>(frames);
    e->framesLeft = frames;
    e->until = nullptr;
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    auto* e = gCurrent;
    if (!e || !gScheduler) return;
    e->leaf = h;
    e->unscaled = true;
    e->wakeTick = 0;
    e->notBeforeFrame = gScheduler->frame() + 1;
    e->until = predicate;
}

// ---------------------------------------------------------------- Scheduler

Scheduler::~Scheduler() { clear(); }

detail::RoutineEntry* Scheduler::current() { return gCurrent; }

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    // Ownership of the frame moves from the Routine object to the entry, and kill destroys it from
    // then on.
    auto h = routine.release();
    if (!h) return {};
    auto e = std::make_unique<detail::RoutineEntry>();
    e->id = nextId_++;
    e->ownerToken = owner.token();
    e->owner = &owner;
    e->root = h;
    e->leaf = h;
    h.promise().entry = e.get();
    auto* raw = e.get();
    entries_.push_back(std::move(e));
    // The id is copied out now, because the entry may be erased before the return.
    RoutineHandle handle{raw->id};
    resume(*raw);  // runs to its first wait at once
    if (raw->dead && !walking_) {
        // finished or stopped during its first run
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](auto& p) { return p.get() == raw; }),
                       entries_.end());
    }
    return handle;
}

void Scheduler::resume(detail::RoutineEntry& e) {
    auto* prevCur = gCurrent;
    auto* prevSched = gScheduler;
    gCurrent = &e;
    gScheduler = this;
    // While this is set, kill only marks the entry, since destroying a coroutine that is executing
    // is undefined behaviour. The check after the step completes a stop requested from inside it.
    e.running = true;
    e.leaf.resume();
    e.running = false;
    gCurrent = prevCur;
    gScheduler = prevSched;
    if (e.root.done() || e.dead) kill(e);
}

void Scheduler::kill(detail::RoutineEntry& e) {
    e.dead = true;
    if (e.running) return;  // destroyed once its current step returns
    if (e.root) {
        auto r = e.root;
        // The handles are cleared before the frame is destroyed, so if a destructor in it stops
        // this routine again, the second kill finds no root.
        e.root = {};
        e.leaf = {};
        r.destroy();
    }
    e.until = nullptr;
}

void Scheduler::stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e->id == h.id && !e->dead) {
            kill(*e);
            break;
        }
    // Erasing during a tick would shift the indices it walks by and free the entry it holds, so
    // the dead stay until its final sweep.
    if (!walking_)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& p) { return p->dead && !p->running; }),
                       entries_.end());
}

void Scheduler::stopAll(const Component& owner) {
    bool any = false;
    for (auto& e : entries_)
        if (e->owner == &owner && !e->dead) {
            kill(*e);
            any = true;
        }
    if (any && !walking_)
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& p) { return p->dead && !p->running; }),
                       entries_.end());
}

void Scheduler::clear() {
    for (auto& e : entries_) kill(*e);
    // During a tick the entries remain, marked dead, and the tick removes them.
    if (!walking_) entries_.clear();
}

bool Scheduler::isRunning(RoutineHandle h) const {
    // A dead entry awaiting removal counts as not running, the same as an unknown id.
    for (auto& e : entries_)
        if (e->id == h.id) return !e->dead;
    return false;
}

size_t Scheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e->dead) ++n;
    return n;
}

void Scheduler::tick(int64_t now, int64_t unscaledNow, uint64_t frame) {
    now_ = now;
    unscaledNow_ = unscaledNow;
    frame_ = frame;
    walking_ = true;
    // Routines started during the walk are appended and wait for a later frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The walk goes by index because a resumed routine may start others and make the vector
        // reallocate. The entry itself stays put on the heap.
        auto* e = entries_[i].get();
        if (e->dead) continue;
        // An owner that has gone away ends its routines here, before any of their code can run
        // again.
        if (e->ownerToken.expired()) {
            kill(*e);
            continue;
        }
        if (frame < e->notBeforeFrame) continue;
        if (e->until) {
            // The predicate is polled once a frame, and its routine resumes in the first frame
            // where it returns true.
            if (!e->until()) continue;
            e->until = nullptr;
        } else if (e->framesLeft == 0) {
            int64_t t = e->unscaled ? unscaledNow : now;
            if (t < e->wakeTick) continue;
        }
        e->framesLeft = 0;
        resume(*e);
    }
    walking_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](auto& p) {
                                      if (p->dead && p->root) {
                                          auto r = p->root;
                                          p->root = {};
                                          r.destroy();
                                      }
                                      return p->dead;
                                  }),
                   entries_.end());
}

}  // namespace eng
