// The tutorial: each id walks its chain one step per call, shows the step's text, frame and
// hand, switches the step's taps on, and stores the step as played.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/ui.h"
#include "progression/tutorial.h"
#include "scenes/tutorial_layer.h"
#include "support/harness.h"

namespace {

// The cases name objects up to 25, the pie's hand target, so this has to stay above that. The rest
// are there to show that a hint leaves them alone.
constexpr int kObjects = 42;

// A kitchen of plain objects, a manager that lists them and the tutorial layer on top. Tests build
// a new rig for each case and rely on it starting with no step stored: PattyTray and PattyStove
// both send A1, and the second would land on a later step if the first case's flags were still
// set.
struct TutorialRig {
    testing_support::Harness h;
    GameManager* gm = nullptr;
    Tutorial* tutorial = nullptr;
    std::vector<eng::Image*> images;
    explicit TutorialRig(int restaurant = 0) {
        auto& scene = h.engine->world.activeScene();
        gm = &scene.createRoot("GameManager").addComponent<GameManager>();
        auto& kitchen = scene.createRoot("Kitchen");
        for (int i = 0; i < kObjects; ++i) {
            auto& obj = kitchen.addChild("Object" + std::to_string(i));
            // Objects stand 28 apart, from x 40 for object 0 to x 1188 for object 41, so a hand
            // over the wrong one misses by far more than the half unit the tests allow.
            obj.localPosition = {40.f + 28.f * static_cast<float>(i), 500};
            obj.size = {60, 60};
            // Taps have to start off, because the hint test expects raycastTarget to be false on
            // each object that no step has switched on.
            images.push_back(&obj.addComponent<eng::Image>("tray", false));
            gm->objectsForTutorial.emplace_back(&obj);
        }
        tutorial = &buildTutorialLayer(scene.createRoot("Tutorial"), *gm, restaurant);
        h.step();
    }
    int flag(const std::string& key) { return eng::prefs().getInt(key, 0); }
    eng::GameObject& object(int n) { return *gm->objectsForTutorial[static_cast<size_t>(n)]; }
    // Looks at the frame's own switch, not at its parents, so it can tell a frame that was never
    // switched on from one merely hidden by an inactive layer. An empty entry counts as not shown.
    bool shown(int bg) {
        auto* g = tutorial->bgsForTutorial[static_cast<size_t>(bg)].get();
        return g && g->activeSelf();
    }
    std::string barText() { return tutorial->textOfCharecter->text; }
};

}  // namespace

TEST(Tutorial, WalksAChainOneStepPerCall) {
    struct Case {
        const char* id;
        int restaurant;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"A1", 0, {"isPattyTutorialPlayed", "isPattyStoveTutorialPlayed", "isPattyPlateTutorialPlayed"}},
        {"C1_3", 4, {"hummusMachineClickedTutorialPlayed", "hummusClickedTutorialPlayed"}},
        {"c1_Click", 0, {"isCakePlateTutorialPlayed"}},
        {"C1_0_Click", 1, {"isPieTutorialPlayed"}},
        {"D1_2_Click", 3, {"nanClickedTutorialPlayed"}},
        {"D1_4", 5, {"isThaiJuiceTutorialPlayed"}},
        {"UseForSidetutprial2", 0, {"RunTutorialForSideTarget_2"}},
    };
    for (auto& c : cases) {
        TutorialRig rig(c.restaurant);
        EXPECT_EQ(Tutorial::stepKeys(c.id), c.keys) << c.id;
        // After call i exactly the first i + 1 keys are stored. For A1 the three flags read 1,0,0
        // after the first call, then 1,1,0, then 1,1,1. Checking all keys after each call catches
        // both a skipped step and two steps taken at once.
        for (size_t i = 0; i < c.keys.size(); ++i) {
            rig.tutorial->sendIDForTutorial(c.id);
            for (size_t k = 0; k < c.keys.size(); ++k)
                EXPECT_EQ(rig.flag(c.keys[k]), k <= i ? 1 : 0) << c.id << " call " << i << " key " << c.keys[k];
        }
        rig.tutorial->sendIDForTutorial(c.id);  // every step played: harmless
    }
}

// The ids in "before" walk the chain up to the step under test. Taps switched on by those earlier
// steps stay on, so "tappable" lists them too: PattyStove expects object 0 from the first A1 call
// as well as object 1 from the second.
TEST(Tutorial, AHintShowsItsFrameHandAndTapObject) {
    struct Case {
        const char* name;
        int restaurant;
        std::vector<const char*> before;  // ids sent first
        const char* id;
        int background, hand;
        std::vector<int> tappable;  // objects taking taps afterwards
    };
    const Case cases[] = {
        {"PattyTray", 0, {}, "A1", 0, 0, {0}},
        {"PattyStove", 0, {"A1"}, "A1", 1, 1, {0, 1}},
        // The sauce hint switches the tomato on and points at the ketchup; the player must
        // be able to tap what the hand points at too.
        {"SauceSwitchesAnotherObject", 0, {}, "A3", 10, 10, {8, 10}},
        {"HummusSecondStep", 4, {"C1_3"}, "C1_3", 11, 11, {10, 1, 11}},
        {"CakeOnPlateSwitchesNothing", 0, {}, "c1_Click", 6, 24, {}},
        {"PieOnItsPlate", 1, {}, "C1_0_Click", 19, 25, {}},
    };
    for (auto& c : cases) {
        TutorialRig rig(c.restaurant);
        for (auto* id : c.before) rig.tutorial->sendIDForTutorial(id);
        rig.tutorial->sendIDForTutorial(c.id);
        // Long enough for the bar to finish sliding in, as its position is compared below.
        rig.h.run(0.4);
        EXPECT_TRUE(rig.shown(c.background)) << c.name;
        EXPECT_EQ(rig.barText(), "Tap Here") << c.name;
        // A wrong target ends the whole test, not just this case, so the cases after it are not
        // reported.
        ASSERT_EQ(rig.tutorial->handTarget(), &rig.object(c.hand)) << c.name;
        auto* bar = rig.tutorial->dialogueBar.get();
        EXPECT_TRUE(bar->activeSelf()) << c.name;
        EXPECT_NEAR(bar->position().x, rig.tutorial->dialogueBarPositions[2]->position().x, 0.5) << c.name;
        for (int i = 0; i < kObjects; ++i) {
            // Runs over all the objects, so a hint that switches on one too many fails just like
            // one that forgets its own. For the cake the list is empty: the hand points at object
            // 24, yet that object takes no taps.
            bool expected = std::find(c.tappable.begin(), c.tappable.end(), i) != c.tappable.end();
            EXPECT_EQ(rig.images[static_cast<size_t>(i)]->raycastTarget, expected) << c.name << " object " << i;
        }
    }
}

TEST(Tutorial, SideRuleHintsShowTheRuleWithoutAHand) {
    // The blank first entry lets the rule number index the text directly. All three rules share
    // frame 12 and differ in text and stored key.
    const char* texts[] = {"", "No Item should BURN!", "Don't DISPOSE any item!", "No Customer should get ANGRY!"};
    for (int n = 1; n <= 3; ++n) {
        TutorialRig rig;
        rig.tutorial->sendIDForTutorial("UseForSidetutprial" + std::to_string(n));
        EXPECT_EQ(rig.flag("RunTutorialForSideTarget_" + std::to_string(n)), 1) << n;
        EXPECT_EQ(rig.barText(), texts[n]) << n;
        EXPECT_TRUE(rig.shown(12)) << n;
        EXPECT_EQ(rig.tutorial->handTarget(), nullptr) << n;
    }
}

// Ids are matched with their letter case: "c1_Click" is the cake plate step, while "C1_Click" is
// no id at all. The cake flag staying 0 shows that the near miss did not run that chain.
// UseForSidetutprial4 is one past the last side rule.
TEST(Tutorial, UnknownIdsAndLetterCaseDoNothing) {
    TutorialRig rig;
    EXPECT_TRUE(Tutorial::stepKeys("C1_Click").empty());
    EXPECT_TRUE(Tutorial::stepKeys("UseForSidetutprial4").empty());
    rig.tutorial->sendIDForTutorial("C1_Click");
    rig.tutorial->sendIDForTutorial("Garbage");
    EXPECT_EQ(rig.flag("isCakePlateTutorialPlayed"), 0);
    EXPECT_FALSE(rig.tutorial->dialogueBar->activeSelf());
}

// An object that exists but is inactive holds the chain at its step, so the hint comes once the
// object is back. An empty entry in the list lets the chain move past that step within the same
// call.
TEST(Tutorial, AHiddenObjectKeepsItsHintAndAMissingOneIsPassedOver) {
    TutorialRig rig;
    rig.object(0).setActive(false);
    rig.tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(rig.flag("isPattyTutorialPlayed"), 0) << "not marked played unseen";
    EXPECT_EQ(rig.tutorial->handTarget(), nullptr);
    rig.object(0).setActive(true);
    rig.tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(rig.flag("isPattyTutorialPlayed"), 1);
    EXPECT_EQ(rig.tutorial->handTarget(), &rig.object(0));

    // A kitchen without the object: the hint is skipped, the chain goes on.
    rig.gm->objectsForTutorial[3] = {};
    // B1's first step needs object 3, which is gone. The step is passed over without being stored,
    // and this one call goes on to show and store the stove step at object 4.
    rig.tutorial->sendIDForTutorial("B1");
    EXPECT_EQ(rig.flag("isFishTutorialPlayed"), 0);
    EXPECT_EQ(rig.flag("isFishStoveTutorialPlayed"), 1);
    EXPECT_EQ(rig.tutorial->handTarget(), &rig.object(4));
}

TEST(Tutorial, OffParksTheBarAndTheNextHintSlidesIn) {
    TutorialRig rig;
    rig.tutorial->sendIDForTutorial("A1");
    rig.h.run(0.4);
    rig.tutorial->offTutorial();
    auto* bar = rig.tutorial->dialogueBar.get();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FALSE(rig.shown(0));
    EXPECT_EQ(rig.tutorial->handTarget(), nullptr);
    EXPECT_FALSE(rig.tutorial->hand->activeSelf());
    // Either of the first two positions is a parking place, and the test accepts both. Position 2
    // is where the bar rests while a hint shows.
    float x = bar->position().x;
    EXPECT_TRUE(x == rig.tutorial->dialogueBarPositions[0]->position().x ||
                x == rig.tutorial->dialogueBarPositions[1]->position().x);

    rig.tutorial->sendIDForTutorial("A1");
    // Brackets the slide: after 0.15 s the bar must still be more than one unit away, and after
    // 0.35 s in total it must have arrived. A change to the slide's duration has to stay between
    // the two.
    rig.h.run(0.15);
    float show = rig.tutorial->dialogueBarPositions[2]->position().x;
    EXPECT_GT(std::abs(bar->position().x - show), 1) << "still sliding";
    rig.h.run(0.2);
    EXPECT_NEAR(bar->position().x, show, 0.5);
}

TEST(Tutorial, TheHandPulsesOverItsObject) {
    TutorialRig rig;
    rig.tutorial->sendIDForTutorial("A1");
    auto& hand = *rig.tutorial->hand;
    // Checked with no time run since the call, so the hand has to be placed at once and not slide
    // there like the bar.
    EXPECT_NEAR(hand.position().x, rig.object(0).position().x, 0.5);
    // One pulse takes 0.6 s: the scale grows from 1.0 to 1.2 in 0.3 s and shrinks back in the next
    // 0.3 s. The third check, at 0.9 s, proves that the pulse loops instead of playing once.
    rig.h.run(0.3);
    EXPECT_NEAR(hand.localScale.x, 1.2, 0.02);
    rig.h.run(0.3);
    EXPECT_NEAR(hand.localScale.x, 1.0, 0.02);
    rig.h.run(0.3);
    EXPECT_NEAR(hand.localScale.x, 1.2, 0.02) << "pulses again";
}

// Unlike a hidden kitchen object, an inactive tutorial layer does not hold the chain: the step is
// stored as played although the player saw nothing. The frame and the hand must not even be
// switched on, or they would appear as soon as the layer became active.
TEST(Tutorial, AnInactiveTutorialStillMarksStepsButShowsNothing) {
    TutorialRig rig;
    rig.tutorial->gameObject().setActive(false);
    rig.tutorial->sendIDForTutorial("A1");
    EXPECT_EQ(rig.flag("isPattyTutorialPlayed"), 1);
    EXPECT_FALSE(rig.shown(0));
    EXPECT_FALSE(rig.tutorial->hand->activeSelf());
}
