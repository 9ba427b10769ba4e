/*
 * Checks tweens by the object state they leave and the completion callbacks they run, in a Harness
 * scene stepped by whole frames of 1/60 second. Making a tween moves nothing; values change only
 * inside h.step, so expected numbers are the elapsed share of the duration. Callbacks add to local
 * counters or logs captured by reference, which show whether and when an end was reached. Kills,
 * pauses and pool limits are read from handles, returned counts and activeCount.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/ui.h"
#include "support/harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
struct TweenFixture : ::testing::Test {
    Harness h;
    // Must stay below h, whose scene the initialiser uses. Each test gets a new object, at
    // position 0 and scale 1.
    GameObject& obj = h.scene().createRoot("Target");
};
}  // namespace

TEST_F(TweenFixture, ZeroSecondTweenReachesItsEndAtTheFirstUpdate) {
    int done = 0;
    tween::moveLocal(obj, {100, 50}, 0).onComplete([&] { ++done; });
    EXPECT_EQ(obj.localPosition, (Vec2{0, 0})) << "nothing happens before an update";
    h.step();
    EXPECT_EQ(obj.localPosition, (Vec2{100, 50}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, FinishesOnTheFrameItsDurationIsReached) {
    int doneAt = -1;
    // 0.5 s is 30 frames. After 15 of them the scale is 1 + (2 - 1) * 0.5 = 1.5, and the callback
    // notes the frame it runs in.
    tween::scale(obj, 2.f, 0.5f).setEase(Ease::Linear).onComplete([&] { doneAt = int(gameClock().frame()); });
    h.step(15);
    EXPECT_NEAR(obj.localScale.x, 1.5f, 1e-4);
    h.step(15);
    EXPECT_EQ(doneAt, 30);
    EXPECT_FLOAT_EQ(obj.localScale.x, 2.f);
}

// The kill comes after 30 of 60 frames: a plain kill leaves x at 10 * 0.5 = 5, completing first
// puts it at 10 and runs the callback once.
struct KillCase {
    const char* name;
    bool complete;
    int completions;
    float endX;
};
// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// raw bytes.
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }
class KillByTarget : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillByTarget, CompletesOnlyWhenAsked) {
    Harness h;
    auto& obj = h.scene().createRoot("T");
    int done = 0;
    tween::moveLocal(obj, {10, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++done; });
    h.step(30);
    // kill returns how many tweens it ended. The 60 frames after it would show a tween still
    // moving or a second completion.
    EXPECT_EQ(tween::kill(obj, GetParam().complete), 1);
    h.step(60);
    EXPECT_EQ(done, GetParam().completions);
    EXPECT_NEAR(obj.localPosition.x, GetParam().endX, 1e-3);
}
// The last argument turns each case name into a test name suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tweens, KillByTarget,
                         ::testing::Values(KillCase{"kill", false, 0, 5}, KillCase{"complete_and_kill", true, 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, KillByObjectAlsoKillsTweensOfItsGraphics) {
    auto& img = obj.addComponent<Image>("white");
    // One tween targets the image, the other the object that carries it; the kill by object has to
    // count both.
    tween::fade(img, 0, 1);
    tween::scale(obj, 2, 1);
    EXPECT_EQ(tween::kill(obj), 2);
    EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(TweenFixture, TimeScaleZeroFreezesScaledTweensWhileIgnoringOnesRun) {
    auto& other = h.scene().createRoot("Dialog");
    tween::moveLocal(obj, {60, 0}, 1).setEase(Ease::Linear);
    setTimeScale(0);
    // The default applies to tweens made while it is set, so only the next one ignores the time
    // scale. It covers 30 of its 60 frames: 60 * 0.5 = 30.
    tween::setDefaultIgnoreTimeScale(true);
    tween::moveLocal(other, {60, 0}, 1).setEase(Ease::Linear);
    tween::setDefaultIgnoreTimeScale(false);
    h.step(30);
    EXPECT_FLOAT_EQ(obj.localPosition.x, 0);
    EXPECT_NEAR(other.localPosition.x, 30, 1e-3);
}

TEST_F(TweenFixture, PauseAllHoldsExistingTweensAndPlayAllResumes) {
    tween::moveLocal(obj, {60, 0}, 1).setEase(Ease::Linear);
    tween::pauseAll();
    auto& fresh = h.scene().createRoot("Fresh");
    tween::moveLocal(fresh, {60, 0}, 1).setEase(Ease::Linear);
    h.step(30);
    EXPECT_FLOAT_EQ(obj.localPosition.x, 0);
    EXPECT_NEAR(fresh.localPosition.x, 30, 1e-3) << "tweens made after the pause run";
    // Paused time does not count as progress: after 30 more frames this tween is at 60 * 0.5 = 30,
    // not at its end.
    tween::playAll();
    h.step(30);
    EXPECT_NEAR(obj.localPosition.x, 30, 1e-3);
}

TEST_F(TweenFixture, TweenOfADestroyedTargetIsDroppedSilently) {
    int done = 0;
    tween::scale(obj, 3, 0.2f).onComplete([&] { ++done; });
    destroy(&obj);
    // Well past the 12 frames the tween would have needed, so a late completion would be counted.
    h.step(30);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(TweenFixture, SequenceRunsStepsInOrderAndCarriesLeftoverTime) {
    std::vector<std::string> log;
    tween::sequence()
        .append(tween::scale(obj, 1.1f, 0.05f).onComplete([&] { log.push_back("grow@" + std::to_string(gameClock().frame())); }))
        .append(tween::scale(obj, 1.0f, 0.1f).onComplete([&] { log.push_back("shrink@" + std::to_string(gameClock().frame())); }))
        .appendCallback([&] { log.push_back("callback"); })
        .onComplete([&] { log.push_back("done"); });
    // One frame more than both steps need. Time lost between the steps would show as a later frame
    // number in the log.
    h.step(10);
    // 0.05 s is 3 frames; 0.15 s in all is 9 frames.
    EXPECT_EQ(log, (std::vector<std::string>{"grow@3", "shrink@9", "callback", "done"}));
    EXPECT_FLOAT_EQ(obj.localScale.x, 1.0f);
}

TEST_F(TweenFixture, JoinRunsAlongsideThePreviousStep) {
    tween::sequence()
        .append(tween::moveLocal(obj, {100, 0}, 0.5f).setEase(Ease::Linear))
        .join(tween::scale(obj, 2.f, 0.5f).setEase(Ease::Linear));
    // Half of both 30-frame steps. Had the joined tween waited for the move to end, the scale
    // would still be 1.
    h.step(15);
    EXPECT_NEAR(obj.localPosition.x, 50, 1e-3);
    EXPECT_NEAR(obj.localScale.x, 1.5f, 1e-4);
}

TEST_F(TweenFixture, ClearAllDropsEverythingWithoutCompletions) {
    int done = 0;
    for (int i = 0; i < 5; ++i) tween::scale(obj, 2, 1).onComplete([&] { ++done; });
    tween::sequence().append(tween::rotate(obj, 90, 1)).onComplete([&] { ++done; });
    tween::clearAll();
    // Longer than the 60 frames of each dropped tween, so a survivor would have completed by now.
    h.step(90);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenFixture, FillAndColourTweensDriveTheImage) {
    auto& img = obj.addComponent<Image>("white");
    img.fillAmount = 0;
    tween::fill(img, 1, 1);
    // With no duration the colour arrives at the first update, while the fill is half way after 30
    // of 60 frames.
    tween::color(img, Color{1, 0, 0, 1}, 0);
    h.step(30);
    EXPECT_NEAR(img.fillAmount, 0.5f, 1e-3);
    EXPECT_EQ(img.color, (Color{1, 0, 0, 1}));
}

TEST_F(TweenFixture, CapacityHoldsTenThousandTweens) {
    // Nothing is stepped here, so each tween keeps its slot. A full pool answers with an inactive
    // handle, and clearAll makes room at once.
    for (int i = 0; i < 10000; ++i) EXPECT_TRUE(tween::scale(obj, 2, 1).isActive()) << i;
    EXPECT_FALSE(tween::scale(obj, 2, 1).isActive()) << "the pool is full";
    tween::clearAll();
    EXPECT_TRUE(tween::scale(obj, 2, 1).isActive());
}

TEST_F(TweenFixture, HandleOfAFinishedTweenIsInert) {
    Tween t = tween::scale(obj, 2, 0);
    h.step();
    EXPECT_FALSE(t.isActive());
    // a new tween may reuse the slot; the old handle must not reach it
    Tween fresh = tween::scale(obj, 3, 1);
    t.kill();
    EXPECT_TRUE(fresh.isActive());
}

// A sequence's finished step gives its tween slot back; a later tween in that slot belongs
// to someone else: it must outlive the first sequence's end, and killing its target must not
// end the first sequence.
TEST_F(TweenFixture, FinishedStepsOfASequenceLeaveReusedSlotsAlone) {
    auto& other = h.scene().createRoot("Other");
    tween::sequence()
        .append(tween::scale(obj, 2.f, 0.1f).setEase(Ease::Linear))
        .append(tween::scale(obj, 3.f, 0.5f).setEase(Ease::Linear));
    // 12 frames are 0.2 s: the first step took 6, the second has done 6 of its 30.
    h.step(12);  // the first step is over, its slot free again
    tween::sequence().append(tween::scale(other, 5.f, 1.0f).setEase(Ease::Linear));
    h.step(48);  // the first sequence ended at frame 36
    EXPECT_FLOAT_EQ(obj.localScale.x, 3.f);
    // 48 of 60 frames from scale 1 towards 5 give 1 + 4 * 0.8 = 4.2.
    EXPECT_NEAR(other.localScale.x, 1 + 4 * 48 / 60.f, 0.1f) << "the newer tween runs on";

    Sequence a = tween::sequence()
                     .append(tween::scale(obj, 1.f, 0.1f).setEase(Ease::Linear))
                     .append(tween::scale(obj, 2.f, 0.5f).setEase(Ease::Linear));
    h.step(12);
    tween::scale(other, 9.f, 1.0f);  // takes the slot of the first step
    tween::kill(other);
    EXPECT_TRUE(a.isActive()) << "killing the other object leaves this sequence alone";
}
