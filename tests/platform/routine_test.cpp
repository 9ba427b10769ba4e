/*
 * Checks frame by frame how coroutines owned by a component start, wait, nest and end. Each test
 * puts a Stepper or Watcher on a scene object, hands one of its coroutines to startRoutine,
 * advances the harness by whole frames, then looks at what was recorded. The expected numbers rest
 * on a step of 1/60 second, so 0.5 seconds is 30 frames. Ending is tested by handle, from inside
 * the body, by deactivating the owner and by destroying it, and the engine's count of live
 * routines shows whether anything was left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "support/harness.h"

using namespace eng;
using testing_support::Harness;

namespace {

// Records the frame at which each step of a routine ran.
struct Stepper : Component {
    ENG_COMPONENT(Stepper)
public:
    // Grows by one entry per stage reached, so its size tells how far run() got: 1 after the
    // start, 2 after the first wait, 3 at the end.
    std::vector<uint64_t> frames;
    double waitSeconds = 0;
    bool unscaled = false;
    // Assigned by the test from startRoutine's result. The body runs to its first wait before that
    // call returns, so run() may read this only after a wait.
    RoutineHandle handle;
    bool stopSelfAfterFirst = false;
    bool wantsUpdate() const override { return false; }

    Routine run() {
        frames.push_back(gameClock().frame());
        // The flag affects this first wait alone; the later wait follows the time scale in both
        // modes.
        if (unscaled)
            co_await waitUnscaled(waitSeconds);
        else
            co_await wait(waitSeconds);
        frames.push_back(gameClock().frame());
        if (stopSelfAfterFirst) {
            // Stopping itself does not leave the function at this point. The body runs on to the
            // next co_await, which is where it ends, so a suspension has to follow.
            stopRoutine(handle);
            co_await nextFrame();
            frames.push_back(999999);  // never reached
        }
        co_await wait(waitSeconds);
        frames.push_back(gameClock().frame());
    }
    // The coroutine keeps just a reference to the log, so the caller's vector must outlive every
    // resume.
    Routine child(std::vector<std::string>& log) {
        log.push_back("child-start");
        co_await wait(0.5);
        log.push_back("child-end");
    }
    Routine parent(std::vector<std::string>& log) {
        log.push_back("parent-start");
        // Suspends the parent until the child has finished; the parent then goes on in that same
        // frame.
        co_await child(log);
        log.push_back("parent-after-child");
        co_await nextFrame();
        log.push_back("parent-end");
    }
};

// Waits until the target is gone, holding a handle to it in its predicate.
struct Watcher : Component {
    ENG_COMPONENT(Watcher)
public:
    bool wantsUpdate() const override { return false; }
    // Takes the handle by value so that the suspended coroutine owns its copy and does not depend
    // on the caller's variable.
    Routine watch(Ref<GameObject> target) {
        auto gone = [target] { return !target; };
        co_await waitUntil(gone);
    }
};

struct RoutineFixture : ::testing::Test {
    Harness h;
    // The scene owns the component, so the returned reference dangles once its object has been
    // destroyed.
    Stepper& make() { return h.scene().createRoot("Owner").addComponent<Stepper>(); }
};

}  // namespace

TEST_F(RoutineFixture, StartingRunsToTheFirstWaitAtOnce) {
    auto& s = make();
    s.waitSeconds = 1;
    s.handle = s.startRoutine(s.run());
    // No frame has been stepped yet, so this entry can come only from startRoutine itself.
    ASSERT_EQ(s.frames.size(), 1u);
    EXPECT_EQ(s.frames[0], 0u);
}

struct WaitCase {
    const char* name;
    double seconds;
    uint64_t resumeFrame;  // frame at which the step after the wait runs (started at frame 0)
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitTiming : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTiming, ResumesOnTheExactFrame) {
    Harness h;
    auto& s = h.scene().createRoot("Owner").addComponent<Stepper>();
    s.waitSeconds = GetParam().seconds;
    s.handle = s.startRoutine(s.run());
    // Stops one frame short of the target, then steps once more, which pins the frame from both
    // sides. For three seconds that is 179 frames with one entry, then a second entry at 180; for
    // a zero wait it is no frames, then one.
    h.step(static_cast<int>(GetParam().resumeFrame) - 1);
    EXPECT_EQ(s.frames.size(), 1u) << "resumed too early";
    h.step();
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(s.frames[1], GetParam().resumeFrame);
}

// 1/60 and 0.35 have no exact binary form, so the cases also catch waits that end a frame off
// through rounding: 0.35 * 60 must give 21, not 22. Each name becomes part of a test name and so
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routines, WaitTiming,
                         ::testing::Values(WaitCase{"zero_is_next_frame", 0, 1}, WaitCase{"negative_is_next_frame", -2, 1},
                                           WaitCase{"one_frame", 1.0 / 60, 1}, WaitCase{"three_seconds", 3.0, 180},
                                           WaitCase{"half_second", 0.5, 30}, WaitCase{"point_35", 0.35, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineFixture, TimeScaleZeroFreezesScaledWaitsButNotUnscaledOnes) {
    auto& scaled = make();
    scaled.waitSeconds = 0.5;
    auto& unscaled = h.scene().createRoot("Other").addComponent<Stepper>();
    unscaled.waitSeconds = 0.5;
    unscaled.unscaled = true;
    scaled.handle = scaled.startRoutine(scaled.run());
    unscaled.handle = unscaled.startRoutine(unscaled.run());
    // Set after both waits began, so the scale has to act on waits already under way. In 120
    // frames the unscaled wait ends after 30 and its routine then hangs in its second, scaled
    // wait.
    setTimeScale(0);
    h.step(120);
    EXPECT_EQ(scaled.frames.size(), 1u);
    EXPECT_EQ(unscaled.frames.size(), 2u) << "its unscaled wait ran, its scaled one is frozen";
    setTimeScale(1);
    h.step(30);
    EXPECT_EQ(scaled.frames.size(), 2u);
}

TEST_F(RoutineFixture, StopByHandleEndsIt) {
    auto& s = make();
    s.waitSeconds = 0.1;
    s.handle = s.startRoutine(s.run());
    s.stopRoutine(s.handle);
    h.step(60);
    // Left running, the routine would finish in about 12 frames and the count would be 0 as well;
    // the single entry is what proves the stop.
    EXPECT_EQ(s.frames.size(), 1u);
    EXPECT_EQ(h.engine->routines.count(), 0u);
}

TEST_F(RoutineFixture, StopFromInsideEndsAtItsNextWait) {
    auto& s = make();
    s.waitSeconds = 0.1;
    s.stopSelfAfterFirst = true;
    s.handle = s.startRoutine(s.run());
    h.step(60);
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(h.engine->routines.count(), 0u);
}

TEST_F(RoutineFixture, OwnerDestroyedMidWaitEndsTheRoutine) {
    auto& s = make();
    s.waitSeconds = 0.2;
    s.handle = s.startRoutine(s.run());
    destroy(&s.gameObject());
    // After this step the component is gone, so the check below asks the engine and not s.
    h.step(60);  // sanitizers catch any resume of the freed owner
    EXPECT_EQ(h.engine->routines.count(), 0u);
}

TEST_F(RoutineFixture, DeactivatingTheObjectEndsItsRoutines) {
    auto& s = make();
    s.waitSeconds = 0.2;
    s.handle = s.startRoutine(s.run());
    s.gameObject().setActive(false);
    // Switching back on within the same frame must not revive the routine.
    s.gameObject().setActive(true);
    h.step(60);
    EXPECT_EQ(s.frames.size(), 1u);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectDoesNothing) {
    auto& s = make();
    s.gameObject().setActive(false);
    s.handle = s.startRoutine(s.run());
    EXPECT_FALSE(s.handle);
    // Calling run() only creates the coroutine; an empty list shows that its body was not entered.
    EXPECT_TRUE(s.frames.empty());
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItAsAChild) {
    auto& s = make();
    std::vector<std::string> log;
    s.startRoutine(s.parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    // The child's 0.5 seconds end on frame 30, and the parent needs one further frame for its own
    // wait.
    h.step(30);
    EXPECT_EQ(log.back(), "parent-after-child");
    h.step();
    EXPECT_EQ(log.back(), "parent-end");
    EXPECT_EQ(h.engine->routines.count(), 0u);
}

TEST_F(RoutineFixture, OwnerDestroyedWhileAChildRoutineWaits) {
    auto& s = make();
    std::vector<std::string> log;
    s.startRoutine(s.parent(log));
    destroy(&s.gameObject());
    h.step(60);
    // Only the two start entries remain, although 60 frames is twice the child's wait.
    EXPECT_EQ(log.size(), 2u);
}

// Forwarding keeps the value category: a plain type tests a temporary, a type with & tests a named
// object.
template <class F>
concept TakenAsPredicate = requires(F&& f) { waitUntil(std::forward<F>(f)); };

// GCC 12 destroys a lambda written inside a co_await twice when the routine is stopped
// mid-wait; the second release of its handle freed the target's token under a live handle.
TEST_F(RoutineFixture, StoppingAWaitUntilReleasesItsPredicateOnce) {
    auto pred = [s = std::string("held")] { return s.empty(); };
    static_assert(!TakenAsPredicate<decltype(pred)>, "a temporary lambda is refused");
    static_assert(TakenAsPredicate<decltype(pred)&>);
    static_assert(TakenAsPredicate<std::function<bool()>>);

    auto& target = h.scene().createRoot("Target");
    auto& w = h.scene().createRoot("Watcher").addComponent<Watcher>();
    auto kept = Ref<GameObject>(&target);
    auto handle = w.startRoutine(w.watch(kept));
    h.step(2);
    ASSERT_TRUE(h.engine->routines.isRunning(handle));
    // The stop comes before the target is destroyed, so the coroutine's copies of the handle are
    // released while the target lives and kept alone must still notice its end.
    w.stopRoutine(handle);
    destroy(&target);
    h.step();
    EXPECT_FALSE(kept) << "the handle outlives its target and reads empty";
}
