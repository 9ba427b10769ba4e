/*
 * Checks the order in which scenes load, components live and a frame's phases run. Most tests let
 * components write short notes to a shared log and compare it with the exact expected sequence;
 * the others look at handles, load progress or the active scene. The fixture points the global log
 * at its own vector before each test and detaches it afterwards. Log contents are cleared after
 * set-up frames, so the comparisons cover just the steps under test.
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
// Null outside a running test, which turns note() into a no-op.
std::vector<std::string>* gLog = nullptr;
void note(const std::string& s) {
    if (gLog) gLog->push_back(s);
}

struct Probe : Component {
    ENG_COMPONENT(Probe)
public:
    std::string tag;
    explicit Probe(std::string t = "") : tag(std::move(t)) {}
    void awake() override { note(tag + ":awake"); }
    void start() override { note(tag + ":start"); }
    void update() override { note(tag + ":update"); }
    void onDestroy() override { note(tag + ":destroy"); }
};

struct Service : Component {
    ENG_COMPONENT(Service)
public:
    // Read in awake(), so it has to be set before the object first becomes active.
    bool replace = false;
    bool kept = false;
    // Keeps the result of the claim; with replace set, a newcomer takes over from the current
    // holder.
    void awake() override { kept = SingleInstance<Service>::claim(*this, replace); }
    bool wantsUpdate() const override { return false; }
};

// Writes each phase of the frame to the log.
struct FrameOrder : Component {
    ENG_COMPONENT(FrameOrder)
public:
    // Lets a test pass the first frame quietly and then trigger exactly one update.
    bool armed = false;
    void update() override {
        if (!armed) return;
        armed = false;
        note("update");
        // With a duration of 0 the tween completes in this same frame, when the tween phase comes
        // round.
        tween::scale(gameObject(), 2, 0).onComplete([] { note("tween"); });
        // Runs at once up to nextFrame(), so its note appears one frame later.
        startRoutine(step());
        auto& doomed = gameObject().addChild("Doomed");
        doomed.addComponent<Probe>("doomed");
        // The object wakes as soon as the component is added, but destruction waits for the end of
        // the frame, which is why its destroy note comes last.
        destroy(&doomed);
    }
    Routine step() {
        co_await nextFrame();
        note("routine");
    }
};

struct SceneFixture : ::testing::Test {
    Harness h;
    std::vector<std::string> log;
    void SetUp() override {
        gLog = &log;
        // The slot belongs to the type and not to an engine, so a claim left by an earlier test
        // has to be cleared.
        SingleInstance<Service>::slot().reset();
    }
    // The log is declared after the harness and therefore dies first. Detaching it here keeps
    // components that are destroyed with the harness from writing to a dead vector.
    void TearDown() override { gLog = nullptr; }
};
}  // namespace

TEST_F(SceneFixture, LoadDestroysTheOldSceneBeforeBuildingAndAwakesAllBeforeAnyStart) {
    h.engine->world.registerScene("One", [](Scene& s) { s.createRoot("A").addComponent<Probe>("one"); });
    h.engine->world.registerScene("Two", [](Scene& s) {
        note("build-two");
        s.createRoot("B").addComponent<Probe>("b");
        s.createRoot("C").addComponent<Probe>("c");
        // Both components have been added by now, yet neither has written its awake note.
        EXPECT_TRUE(gLog->back() == "build-two") << "awake waits for the whole build";
    });
    h.engine->world.loadSceneNow("One");
    h.step();
    log.clear();
    h.engine->world.loadSceneNow("Two");
    // The whole sequence happens inside the call, before any frame is stepped.
    EXPECT_EQ(log, (std::vector<std::string>{"one:destroy", "build-two", "b:awake", "c:awake"}));
    h.step();
    EXPECT_EQ(log[4], "b:start");
    EXPECT_EQ(log[5], "c:start");
    // Entries 4 to 6 show that every start comes before the first update, even across objects.
    EXPECT_EQ(log[6], "b:update");
    EXPECT_EQ(h.engine->world.activeScene().name, "Two");
}

TEST_F(SceneFixture, LoadFromInsideAFrameHappensAtItsEndAndClearsTweens) {
    h.engine->world.registerScene("Menu", [](Scene& s) { s.createRoot("Menu"); });
    auto& g = h.scene().createRoot("Old");
    // Lasts 5 seconds, so it would still be active after one frame if the load did not clear it.
    tween::scale(g, 2, 5);
    struct Loader : Component {
        ENG_COMPONENT(Loader)
    public:
        // The load would destroy the very component that is running, so it is put off until the
        // updates are over.
        void update() override { world().loadScene("Menu"); }
    };
    g.addComponent<Loader>();
    h.step();
    EXPECT_EQ(h.engine->world.activeScene().name, "Menu");
    EXPECT_EQ(tween::activeCount(), 0);
}

// Notes each frame it is asked to draw.
class FrameNotes final : public Renderer {
public:
    void beginFrame(Color) override { note("drawn"); }
    void drawSprite(const SpriteDraw&) override {}
    void drawText(const TextDraw&) override {}
    void pushClip(Rect) override {}
    void popClip() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }
    Vec2 windowToDesign(Vec2 p) const override { return p; }
};

// A scene that is drawn before its start steps ran shows what they would have changed (texts
// still holding their keys, screens that hide themselves).
TEST_F(SceneFixture, ASceneLoadedDuringAFrameIsFirstDrawnAfterItStarted) {
    h.engine->renderer = std::make_unique<FrameNotes>();
    h.engine->world.registerScene("Next", [](Scene& s) { s.createRoot("N").addComponent<Probe>("next"); });
    // Activation is held back for three frames, so the notes of the old scene's drawing can be
    // cleared before the switch.
    auto op = h.engine->world.loadSceneAsync("Next");
    op->allowActivation = false;
    h.step(3);
    log.clear();
    op->allowActivation = true;
    h.step(2);
    EXPECT_EQ(h.engine->world.activeScene().name, "Next");
    // Two frames yield a single drawn note: the frame that activates the scene wakes it without
    // drawing, and the next one starts, updates and draws it.
    EXPECT_EQ(log, (std::vector<std::string>{"next:awake", "next:start", "next:update", "drawn"}));
}

TEST_F(SceneFixture, PersistentObjectsSurviveLoads) {
    h.engine->world.registerScene("Next", [](Scene&) {});
    auto& keep = h.scene().createRoot("Keep");
    auto& gone = h.scene().createRoot("Gone");
    dontDestroyOnLoad(keep);
    // Handles are needed because the plain reference to the second object is invalid after the
    // load, while a handle then reads as empty.
    Ref<GameObject> rk(keep), rg(gone);
    h.engine->world.loadSceneNow("Next");
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rg);
    EXPECT_EQ(h.engine->world.find("Keep"), &keep);
}

TEST_F(SceneFixture, AsyncLoadReportsProgressAndHoldsActivation) {
    h.engine->world.registerScene("Big", [](Scene& s) { s.createRoot("Big"); });
    auto op = h.engine->world.loadSceneAsync("Big");
    op->allowActivation = false;
    float last = 0;
    for (int i = 0; i < 10; ++i) {
        h.step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // Progress climbs to 0.9 and stays there while activation is held; the last tenth and isDone
    // come with the switch itself.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(h.engine->world.activeScene().name, "Big");
    op->allowActivation = true;
    h.step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_EQ(h.engine->world.activeScene().name, "Big");
}

TEST_F(SceneFixture, LaterServiceCopyDestroysItselfUnlessItReplaces) {
    h.engine->world.registerScene("Again", [](Scene& s) { s.createRoot("Svc").addComponent<Service>(); });
    h.engine->world.loadSceneNow("Again");
    auto* first = SingleInstance<Service>::instance();
    ASSERT_NE(first, nullptr);
    // Builds a second Service. The first must outlive the unloading of its own scene and remain
    // the instance, which the pointer comparison confirms.
    h.engine->world.loadSceneNow("Again");
    h.step();
    EXPECT_EQ(SingleInstance<Service>::instance(), first) << "the first survives, the copy went";

    auto& newer = h.scene().createRoot("Newer");
    // An active object would wake the component as soon as it was added, with replace still false.
    // Inactive, it waits until the flag is set.
    newer.setActive(false);
    newer.addComponent<Service>().replace = true;
    newer.setActive(true);
    h.step();
    EXPECT_EQ(SingleInstance<Service>::instance(), newer.getComponent<Service>());
}

TEST_F(SceneFixture, FrameRunsInputUpdateTweensRoutinesDestructionInOrder) {
    auto& g = h.scene().createRoot("Clock");
    auto& f = g.addComponent<FrameOrder>();
    // Gets the component's first frame out of the way unarmed, so the log below holds a single
    // armed frame.
    h.step();
    f.armed = true;
    log.clear();
    h.step();
    // the routine started this frame resumes next frame (its wait is 0)
    EXPECT_EQ(log, (std::vector<std::string>{"update", "doomed:awake", "tween", "doomed:destroy"}));
    log.clear();
    h.step();
    // Nothing else repeats, because the flag was cleared and the doomed object is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"routine"}));
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndIgnored) {
    auto& keep = h.scene().createRoot("Stay");
    h.engine->world.loadSceneNow("Nowhere");
    // The same object is still found, so an unknown name must be rejected before the current scene
    // is torn down.
    EXPECT_EQ(h.scene().find("Stay"), &keep);
}
