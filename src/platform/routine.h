#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the scheduler once a
// frame. Write them as member functions (never as capturing lambdas: the captures would die
// with the temporary lambda):
//
//     eng::Routine Customer::walkIn() {
//         co_await eng::wait(0.5);
//         ...
//     }
//     handle_ = startRoutine(walkIn());
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace eng {

class Component;
class Object;

namespace detail {
struct RoutineEntry;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> parent;  // set when awaited by another routine
        detail::RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept;
    void await_resume() noexcept {}

    std::coroutine_handle<promise_type> release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

// Identifies a running routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct RoutineEntry {
    uint64_t id = 0;
    std::weak_ptr<Object*> ownerToken;
    const Component* owner = nullptr;
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<> leaf;  // innermost suspended frame, resumed next
    int64_t wakeTick = 0;
    bool unscaled = false;
    uint64_t notBeforeFrame = 0;
    int framesLeft = 0;  // for frame waits
    std::function<bool()> until;
    bool running = false;
    bool dead = false;
};
}  // namespace detail

// Owns every running routine. Resumed once a frame, in the order the routines started.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine up to its first wait at once; it then belongs to `owner`.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(const Component& owner);
    void clear();
    bool isRunning(RoutineHandle h) const;

    // The time routines started this frame count their waits from.
    void sync(int64_t now, int64_t unscaledNow, uint64_t frame) {
        now_ = now;
        unscaledNow_ = unscaledNow;
        frame_ = frame;
    }
    // The frame's routine step: resumes everything whose wait is over.
    void tick(int64_t now, int64_t unscaledNow, uint64_t frame);
    size_t count() const;

    // Used by the awaitables.
    static detail::RoutineEntry* current();
    int64_t now() const { return now_; }
    int64_t unscaledNow() const { return unscaledNow_; }
    uint64_t frame() const { return frame_; }

private:
    void resume(detail::RoutineEntry& e);
    void kill(detail::RoutineEntry& e);
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    int64_t now_ = 0, unscaledNow_ = 0;
    uint64_t frame_ = 0;
    bool walking_ = false;
};

// Awaitables.
struct WaitSeconds {
    double seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(std::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

// Waits on scaled game time; 0 (or less) resumes at the next frame.
inline WaitSeconds wait(double seconds) { return {seconds, false}; }
inline WaitSeconds waitUnscaled(double seconds) { return {seconds, true}; }
inline WaitSeconds nextFrame() { return {0, false}; }
// Waits a number of frames whatever the time scale.
inline WaitFrames waitFrames(int frames) { return {frames}; }
inline WaitUntil waitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }
// GCC 12 destroys a lambda written inside the co_await twice when the routine is stopped
// mid-wait, releasing its captured handles twice: name the predicate first.
template <class F>
    requires(!std::is_reference_v<F> && !std::is_same_v<std::decay_t<F>, std::function<bool()>>)
WaitUntil waitUntil(F&& temporaryPredicate) = delete;

}  // namespace eng
