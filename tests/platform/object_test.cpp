/*
 * Runs the object tree, component callbacks, handles, cloning, tap input, widgets and sprite
 * animation inside a real engine held by a harness. A test builds objects in the harness scene,
 * changes them or queues input, then steps frames so that deferred work such as destruction, start
 * callbacks and animation can happen. Small probe components record what the engine calls on them,
 * either in their own counters or through a shared log pointer that the fixture sets for the
 * length of one test. Animation timings are counted in steps of 1/60 second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"
#include "support/harness.h"

using namespace eng;
using testing_support::Harness;

namespace {

// Points at the running fixture's log and is null outside a test, in which case note() drops the
// message.
std::vector<std::string>* gLog = nullptr;
void note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

struct Lifecycle : Component {
    ENG_COMPONENT(Lifecycle)
public:
    std::string tag;
    explicit Lifecycle(std::string t = "") : tag(std::move(t)) {}
    void awake() override { note(tag + ":awake"); }
    void onEnable() override { note(tag + ":enable"); }
    void start() override { note(tag + ":start"); }
    void onDisable() override { note(tag + ":disable"); }
    void onDestroy() override { note(tag + ":destroy"); }
    bool wantsUpdate() const override { return false; }
};

// Holds handles to check that clones point at their own copies.
struct Holder : Component {
    ENG_COMPONENT(Holder)
public:
    Ref<GameObject> inner;
    Ref<GameObject> outside;
    std::vector<Ref<Image>> images;
    int value = 0;
    // Starts at -1, which differs from the default of value, so a test can tell "awake has not
    // run" from "awake saw 0".
    int valueAtAwake = -1;
    void awake() override { valueAtAwake = value; }
    bool wantsUpdate() const override { return false; }
};

struct Tapper : Component {
    ENG_COMPONENT(Tapper)
public:
    int downs = 0, clicks = 0;
    bool destroySelfOnTap = false;
    bool acceptsTaps() const override { return true; }
    void onPointerDown() override {
        ++downs;
        // Asks for destruction while the engine is still delivering this very tap, before the
        // release has been handled.
        if (destroySelfOnTap) destroy(&gameObject());
    }
    void onClick() override { ++clicks; }
    bool wantsUpdate() const override { return false; }
};

struct ObjectFixture : ::testing::Test {
    Harness h;
    std::vector<std::string> log;
    void SetUp() override { gLog = &log; }
    // Runs before the members are destroyed. They go in reverse order, log first and then h, so an
    // onDestroy note fired while h shuts down finds a null pointer instead of a dead vector.
    void TearDown() override { gLog = nullptr; }
};

}  // namespace

TEST_F(ObjectFixture, HandlesReadEmptyOnceTheTargetIsDestroyed) {
    auto& a = h.scene().createRoot("A");
    auto& child = a.addChild("Child");
    Ref<GameObject> ra(a), rc(child);
    // Only requests the destruction: both handles stay filled until the step below finishes the
    // frame, and then the child's empties along with its parent's.
    destroy(&a);
    EXPECT_TRUE(ra) << "destruction waits for the end of the frame";
    h.step();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc) << "children go with their parent";
}

TEST_F(ObjectFixture, ActiveInHierarchyFollowsParents) {
    auto& root = h.scene().createRoot("Root");
    auto& mid = root.addChild("Mid");
    auto& leaf = mid.addChild("Leaf");
    leaf.addComponent<Lifecycle>("leaf");
    EXPECT_TRUE(leaf.activeInHierarchy());
    mid.setActive(false);
    EXPECT_TRUE(leaf.activeSelf());
    EXPECT_FALSE(leaf.activeInHierarchy());
    mid.setActive(true);
    // Awake comes once, while enable comes again on each return to the active state. No start
    // appears because start waits for a frame and this test never steps.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:awake", "leaf:enable", "leaf:disable", "leaf:enable"}));
}

TEST_F(ObjectFixture, AwakeWaitsUntilTheObjectIsFirstActive) {
    auto& root = h.scene().createRoot("Root");
    // Must come before addComponent: on an active object the component would wake as soon as it is
    // added, and the log would not be empty below.
    root.setActive(false);
    root.addComponent<Lifecycle>("c");
    EXPECT_TRUE(log.empty());
    root.setActive(true);
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start"}));
}

TEST_F(ObjectFixture, FindByNamePathAndComponent) {
    auto& kitchen = h.scene().createRoot("Kitchen");
    auto& tray = kitchen.addChild("PattyTray");
    auto& slot = tray.addChild("Slot2");
    slot.addComponent<Tapper>();
    EXPECT_EQ(h.scene().findPath("Kitchen/PattyTray/Slot2"), &slot);
    EXPECT_EQ(h.engine->world.find("Kitchen/PattyTray"), &tray);
    EXPECT_EQ(h.scene().findPath("Kitchen/Nope"), nullptr);
    EXPECT_EQ(kitchen.findDeep("Slot2"), &slot);
    EXPECT_NE(kitchen.getComponentInChildren<Tapper>(), nullptr);
    slot.setActive(false);
    // An inactive object is skipped by default; passing true makes the search include it.
    EXPECT_EQ(kitchen.getComponentInChildren<Tapper>(), nullptr);
    EXPECT_NE(kitchen.getComponentInChildren<Tapper>(true), nullptr);
}

TEST_F(ObjectFixture, SiblingOrderCanBeChanged) {
    auto& root = h.scene().createRoot("Root");
    auto& a = root.addChild("A");
    auto& b = root.addChild("B");
    auto& c = root.addChild("C");
    // The order goes from A B C to B C A here, and to C B A after the setSiblingIndex call.
    a.setAsLastSibling();
    EXPECT_EQ(root.child(0), &b);
    EXPECT_EQ(root.child(2), &a);
    c.setSiblingIndex(0);
    EXPECT_EQ(c.siblingIndex(), 0);
}

TEST_F(ObjectFixture, WorldPositionComposesParentScale) {
    auto& root = h.scene().createRoot("Root");
    root.localPosition = {100, 100};
    root.localScale = {2, 2};
    auto& child = root.addChild("Child");
    child.localPosition = {10, 5};
    // The parent's scale applies to the child's offset before the parent's position is added: 100
    // + 2 * 10 = 120 and 100 + 2 * 5 = 110. setPosition solves the reverse, (0 - 100) / 2 = -50 on
    // both axes.
    EXPECT_EQ(child.position(), (Vec2{120, 110}));
    child.setPosition({0, 0});
    EXPECT_EQ(child.localPosition, (Vec2{-50, -50}));
}

TEST_F(ObjectFixture, CloneCopiesFieldsAndRemapsHandlesIntoTheCopy) {
    auto& outside = h.scene().createRoot("Outside");
    auto& tmpl = h.scene().createRoot("Template");
    auto& inner = tmpl.addChild("Inner");
    auto& img = inner.addComponent<Image>("patty");
    auto& holder = tmpl.addComponent<Holder>();
    holder.inner = Ref<GameObject>(inner);
    holder.outside = Ref<GameObject>(outside);
    holder.images.push_back(Ref<Image>(img));
    // The template's holder already woke when it was added, with value still 0. A valueAtAwake of
    // 7 in the copy can therefore only come from the copy's own awake.
    holder.value = 7;
    // The copy starts out inactive like its template, which holds back its awake until
    // setActive(true), after the fields and handles have been filled in.
    tmpl.setActive(false);

    GameObject& copy = instantiate(tmpl, nullptr);
    copy.setActive(true);
    auto* ch = copy.getComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->value, 7);
    EXPECT_EQ(ch->valueAtAwake, 7) << "awake sees the copied fields";
    // A handle to something inside the cloned subtree is redirected to the matching object of the
    // copy, and this also holds for handles kept in a vector, as the images check shows.
    EXPECT_EQ(ch->inner.get(), copy.find("Inner"));
    EXPECT_NE(ch->inner.get(), &inner);
    EXPECT_EQ(ch->outside.get(), &outside) << "handles outside the subtree stay";
    ASSERT_EQ(ch->images.size(), 1u);
    EXPECT_EQ(ch->images[0].get(), copy.find("Inner")->getComponent<Image>());
    EXPECT_EQ(holder.inner.get(), &inner) << "the template is untouched";
}

TEST_F(ObjectFixture, CloneUnderAParentKeepsLocalTransform) {
    auto& parent = h.scene().createRoot("Parent");
    parent.localPosition = {50, 0};
    auto& tmpl = h.scene().createRoot("T");
    tmpl.localPosition = {5, 5};
    GameObject& copy = instantiate(tmpl, &parent);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.position(), (Vec2{55, 5}));
    // The position passed here is a world position. Without it the copy keeps the local (5, 5),
    // which under the parent at (50, 0) gives (55, 5).
    GameObject& placed = instantiate(tmpl, &parent, {0, 0});
    EXPECT_EQ(placed.position(), (Vec2{0, 0}));
}

TEST_F(ObjectFixture, TapGoesToTheTopmostActiveImageThatTakesTaps) {
    // Stacks objects with the same 50 by 50 box at one point; those created later lie on top.
    // Every one gets a Tapper, so only the image's own flag decides whether it can catch the tap.
    auto make = [&](const char* name, bool takes) -> Tapper& {
        auto& g = h.scene().createRoot(name);
        g.localPosition = {100, 100};
        g.size = {50, 50};
        g.addComponent<Image>("white", takes);
        return g.addComponent<Tapper>();
    };
    auto& bottom = make("Bottom", true);
    auto& middle = make("Middle", true);
    auto& top = make("Top", false);  // drawn last but takes no taps
    (void)top;
    h.engine->tapAt({100, 100});
    h.step();
    EXPECT_EQ(middle.clicks, 1);
    EXPECT_EQ(bottom.clicks, 0);
    middle.gameObject().setActive(false);
    h.engine->tapAt({100, 100});
    h.step();
    EXPECT_EQ(bottom.clicks, 1);
    h.engine->tapAt({200, 200});
    h.step();
    EXPECT_EQ(bottom.clicks, 1) << "outside every box";
}

TEST_F(ObjectFixture, TapBubblesToTheNearestParentThatTakesTaps) {
    auto& button = h.scene().createRoot("Button");
    auto& tapper = button.addComponent<Tapper>();
    auto& label = button.addChild("Label");
    label.size = {40, 40};
    label.addComponent<Image>("white", true);
    // The tap hits the label's image, but the label has no component that accepts taps. The search
    // climbs to the button, which has a Tapper though no image of its own.
    h.engine->tapAt({0, 0});
    h.step();
    EXPECT_EQ(tapper.clicks, 1);
}

TEST_F(ObjectFixture, ReleaseElsewhereIsNoClick) {
    auto& g = h.scene().createRoot("B");
    g.size = {20, 20};
    g.addComponent<Image>("white", true);
    auto& t = g.addComponent<Tapper>();
    h.engine->input.pointerDown({0, 0});
    // The release lands far outside the 20 by 20 box. Press and release both arrive before one
    // step, so the press must be counted even though no click follows.
    h.engine->input.pointerUp({300, 300});
    h.step();
    EXPECT_EQ(t.downs, 1);
    EXPECT_EQ(t.clicks, 0);
}

TEST_F(ObjectFixture, ObjectDestroyedInItsOwnTapHandlerIsSafe) {
    auto& g = h.scene().createRoot("Bomb");
    g.size = {20, 20};
    g.addComponent<Image>("white", true);
    auto& t = g.addComponent<Tapper>();
    t.destroySelfOnTap = true;
    Ref<GameObject> ref(g);
    // The press handler requests destruction and the release follows in the same tap, so the
    // object must stay usable until the frame ends. After that the handle reads empty.
    h.engine->tapAt({0, 0});
    h.step();
    EXPECT_FALSE(ref);
}

TEST_F(ObjectFixture, ButtonCallsItsHandlers) {
    auto& g = h.scene().createRoot("Ok");
    g.size = {20, 20};
    g.addComponent<Image>("button", true);
    int clicks = 0;
    auto& b = g.addComponent<Button>([&] { ++clicks; });
    EXPECT_TRUE(h.tap("Ok"));
    b.interactable = false;
    h.tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ObjectFixture, ToggleFlipsAndShowsItsCheckmark) {
    auto& g = h.scene().createRoot("Sound");
    auto& mark = g.addChild("Check");
    auto& t = g.addComponent<Toggle>();
    t.checkmark = Ref<GameObject>(mark);
    std::vector<bool> seen;
    t.onValueChanged = [&](bool on) { seen.push_back(on); };
    // The callback is already attached. If this call reached it, seen would begin with an extra
    // false and the final comparison would fail.
    t.setIsOn(false, false);
    EXPECT_FALSE(mark.activeSelf());
    h.tap("Sound");
    h.tap("Sound");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ObjectFixture, ScrollViewPositionRunsFromTopToBottom) {
    auto& view = h.scene().createRoot("Map");
    view.size = {400, 300};
    view.addComponent<RectMask>();
    auto& content = view.addChild("Content");
    auto& sv = view.addComponent<ScrollView>();
    sv.content = Ref<GameObject>(content);
    sv.contentHeight = 1300;
    // The content can travel 1300 - 300 = 1000 units. Position 1 is the top at offset 0 and
    // position 0 is the bottom at y = -1000; scrolling by -500 from there goes halfway back up, to
    // 0.5.
    EXPECT_FLOAT_EQ(sv.normalizedPosition(), 1);
    sv.setNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.localPosition.y, -1000);
    sv.scrollBy(-500);
    EXPECT_FLOAT_EQ(sv.normalizedPosition(), 0.5f);
    sv.scrollBy(-5000);
    EXPECT_FLOAT_EQ(sv.normalizedPosition(), 1) << "clamped at the top";
}

TEST_F(ObjectFixture, BackKeyIsPressedForOneFrameAndHeldUntilReleased) {
    h.engine->input.setBackHeld(true);
    h.step();
    EXPECT_TRUE(h.engine->input.backPressed());
    EXPECT_TRUE(h.engine->input.backHeld());
    // The press is an edge that lasts for one step, while the held state stays on until
    // setBackHeld(false).
    h.step();
    EXPECT_FALSE(h.engine->input.backPressed());
    EXPECT_TRUE(h.engine->input.backHeld());
    h.engine->input.setBackHeld(false);
    h.step();
    EXPECT_FALSE(h.engine->input.backHeld());
}

TEST_F(ObjectFixture, AnimatorShowsTheClipOfItsIntegerParameter) {
    auto& g = h.scene().createRoot("Customer");
    auto& img = g.addComponent<Image>("walk0");
    auto& anim = g.addComponent<Animator>();
    anim.parameterName = "Customer State";
    anim.states = {{0, {"move", {"walk0", "walk1"}, 10, true}}, {4, {"angry", {"angry0"}, 1, false}}};
    // At 10 images a second each one lasts 6 steps, so 7 steps reach the second image. The integer
    // before each clip is the parameter value that selects it.
    h.step(7);
    EXPECT_EQ(img.sprite, "walk1");
    anim.setInteger("Customer State", 4);
    EXPECT_EQ(img.sprite, "angry0");
    // The name differs from parameterName, so the call is ignored and state 4 stays.
    anim.setInteger("Other", 0);
    EXPECT_EQ(anim.getInteger(), 4);
}

// A one-shot run with its own frame time hands over to the next clip when its last frame
// has shown; a run with nothing to hand over to ends on its last frame.
TEST_F(ObjectFixture, AnimatorRunsAOneShotClipThenHandsOver) {
    auto& g = h.scene().createRoot("Stove");
    auto& own = g.addComponent<Image>("stove");
    auto& food = h.scene().createRoot("Food").addComponent<Image>("raw");
    auto& anim = g.addComponent<Animator>();
    anim.setTarget(&food);
    // The rate is 0, so the 0.5 seconds per frame apply: 30 steps for each of three frames, 90 in
    // all, and then state 2 takes over.
    AnimationClip run{"run", {"a0", "", "a2"}, 0, false, 0.5, 2};
    AnimationClip loop{"loop", {"b0", "b1"}, 0, true, 0.1};
    AnimationClip once{"once", {"c0", "c1"}, 0, false, 0.25};
    anim.states = {{1, run}, {2, loop}, {3, once}};
    anim.play(1);
    EXPECT_EQ(food.sprite, "a0");
    struct Mark {
        int frames;  // since the run started, at 60 frames a second
        const char* shown;
        int state;
    };
    // The loop starts at step 90 and changes image every 6 steps: b0 from 90, b1 from 96, b0 from
    // 102, b1 from 108. The marks sit inside these spans, away from the borders, so rounding of
    // the frame time cannot tip a check.
    const Mark marks[] = {
        {15, "a0", 1}, {45, "a0", 1},  // a blank frame leaves the look alone
        {75, "a2", 1}, {95, "b0", 2}, {100, "b1", 2}, {106, "b0", 2}, {112, "b1", 2},
    };
    int at = 0;
    for (const auto& m : marks) {
        // Marks count from the start of the run, so only the difference to the previous mark is
        // stepped.
        h.step(m.frames - at);
        at = m.frames;
        EXPECT_EQ(food.sprite, m.shown) << "at frame " << m.frames;
        EXPECT_EQ(anim.getInteger(), m.state) << "at frame " << m.frames;
        EXPECT_FALSE(anim.hasEnded());
    }
    EXPECT_EQ(own.sprite, "stove") << "the owner's image is not drawn on";

    anim.play(3);
    // Each frame lasts 0.25 s, or 15 steps. After 20 steps the second is showing, and the 12 below
    // pass the end at 30.
    h.step(20);
    EXPECT_EQ(food.sprite, "c1");
    EXPECT_TRUE(anim.isPlaying());
    h.step(12);
    EXPECT_TRUE(anim.hasEnded());
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(food.sprite, "c1") << "the run ends on its last frame";
    // Starts on frame index 1 with 0.2 s of its 0.25 s already spent. The remaining 0.05 s is 3
    // steps, so 4 are enough to end the run.
    anim.play(3, 1, 0.2);
    EXPECT_FALSE(anim.hasEnded()) << "a new run clears the end";
    EXPECT_EQ(food.sprite, "c1");
    h.step(4);
    EXPECT_TRUE(anim.hasEnded()) << "started 0.2 s into its last frame";

    // A stopped run draws nothing more.
    anim.play(2);
    anim.stop();
    h.step(30);
    EXPECT_EQ(food.sprite, "b0");
    EXPECT_FALSE(anim.hasEnded());
}

// Clips that hand over to each other without any time to show still settle every frame.
TEST_F(ObjectFixture, AnimatorHandOverCycleWithoutFrameTimeNeverSpins) {
    auto& g = h.scene().createRoot("Spinner");
    auto& img = g.addComponent<Image>("x");
    auto& anim = g.addComponent<Animator>();
    // Each of the first two clips lasts a ten-millionth of a second and names the other as next,
    // so a single step has time for over 160,000 hand-overs. Which image is left showing is open;
    // what matters is that step returns and the run has not ended.
    anim.states = {{1, {"a", {"a0"}, 0, false, 1e-7, 2}}, {2, {"b", {"b0"}, 0, false, 1e-7, 1}},
                   {3, {"still", {"s0", "s1"}, 0, false, 0}}};
    anim.play(1);
    h.step(3);
    EXPECT_TRUE(img.sprite == "a0" || img.sprite == "b0");
    EXPECT_FALSE(anim.hasEnded());
    // A clip with no frame time holds its frame instead of racing through it.
    anim.play(3);
    h.step(10);
    EXPECT_EQ(img.sprite, "s0");
    EXPECT_TRUE(anim.isPlaying());
}

// A run squeezed to no time at all still shows each frame, one update each, and stands
// still while game time does.
TEST_F(ObjectFixture, AnimatorStepsAFramePerUpdateClipOncePerFrame) {
    auto& g = h.scene().createRoot("Spread");
    auto& img = g.addComponent<Image>("raw");
    auto& anim = g.addComponent<Animator>();
    AnimationClip spread{"spread", {"s0", "s1", "s2"}, 0, false, 0};
    // Without this flag a frame time of 0 would hold the first frame. With it each update moves on
    // by one frame, and the update after the last frame ends the run.
    spread.oneFramePerUpdate = true;
    anim.states = {{1, spread}, {2, {"after", {"a0"}, 0, false, 0}}};
    anim.play(1);
    EXPECT_EQ(img.sprite, "s0");
    setTimeScale(0);
    h.step(5);
    EXPECT_EQ(img.sprite, "s0") << "frozen with game time";
    // Game time must run again before the steps below, because the clip stands still while the
    // scale is 0.
    setTimeScale(1);
    h.step(1);
    EXPECT_EQ(img.sprite, "s1");
    h.step(1);
    EXPECT_EQ(img.sprite, "s2");
    EXPECT_FALSE(anim.hasEnded());
    h.step(1);
    EXPECT_TRUE(anim.hasEnded());
    EXPECT_EQ(img.sprite, "s2");

    // Handed over to, it shows its first frame for a whole update before stepping.
    anim.states[1].second.frames = {"a0"};
    // Index 1 is the second entry of the list, the clip for state 2. It is so short that its
    // hand-over to state 1 falls within the next single step.
    anim.states[1].second.frameSeconds = 1e-6;
    anim.states[1].second.next = 1;
    anim.play(2);
    h.step(1);
    EXPECT_EQ(img.sprite, "s0");
    h.step(1);
    EXPECT_EQ(img.sprite, "s1");
}
