// The tutorial's least layer: each step of a chain is marked played once, in order, and
// nothing it could point at is left untappable.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/ui.h"
#include "progression/tutorial.h"
#include "support/harness.h"

namespace {

struct TutorialRig {
    testing_support::Harness h;
    Tutorial* tutorial = nullptr;
    TutorialRig() {
        auto& scene = h.engine->world.activeScene();
        tutorial = &scene.createRoot("Tutorial").addComponent<Tutorial>();
    }
    int flag(const std::string& key) { return eng::prefs().getInt(key, 0); }
};

}  // namespace

TEST(Tutorial, WalksAChainOneStepPerCall) {
    TutorialRig rig;
    struct Case {
        const char* id;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"A1", {"isPattyTutorialPlayed", "isPattyStoveTutorialPlayed", "isPattyPlateTutorialPlayed"}},
        {"C1_3", {"hummusMachineClickedTutorialPlayed", "hummusClickedTutorialPlayed"}},
        {"c1_Click", {"isCakePlateTutorialPlayed"}},
        {"C1_0_Click", {"isPieTutorialPlayed"}},
        {"D1_2_Click", {"nanClickedTutorialPlayed"}},
        {"D1_4", {"isThaiJuiceTutorialPlayed"}},
        {"UseForSidetutprial2", {"RunTutorialForSideTarget_2"}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Tutorial::stepKeys(c.id), c.keys) << c.id;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            rig.tutorial->sendIDForTutorial(c.id);
            for (size_t k = 0; k < c.keys.size(); ++k)
                EXPECT_EQ(rig.flag(c.keys[k]), k <= i ? 1 : 0) << c.id << " call " << i << " key " << c.keys[k];
        }
        rig.tutorial->sendIDForTutorial(c.id);  // every step played: harmless
    }
}

TEST(Tutorial, UnknownIdsAndLetterCaseDoNothing) {
    TutorialRig rig;
    EXPECT_TRUE(Tutorial::stepKeys("C1_Click").empty());
    EXPECT_TRUE(Tutorial::stepKeys("UseForSidetutprial4").empty());
    rig.tutorial->sendIDForTutorial("C1_Click");
    rig.tutorial->sendIDForTutorial("Garbage");
    EXPECT_EQ(rig.flag("isCakePlateTutorialPlayed"), 0);
}

TEST(Tutorial, LeavesHintedObjectsTappable) {
    TutorialRig rig;
    auto& scene = rig.h.engine->world.activeScene();
    auto& gm = scene.createRoot("GameManager").addComponent<GameManager>();
    auto& tray = scene.createRoot("Tray");
    auto& img = tray.addComponent<eng::Image>("tray", false);
    gm.objectsForTutorial.emplace_back(&tray);
    rig.tutorial->gameManager = &gm;
    rig.h.step(3);
    EXPECT_TRUE(img.raycastTarget);
    EXPECT_EQ(Tutorial::instance(), rig.tutorial);
}
