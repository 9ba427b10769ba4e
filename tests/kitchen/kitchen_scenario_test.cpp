// The kitchen's scenario file runs to a win on the headless engine, as
// `sixkitchens --headless --level 1 --job 1 --script` runs it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/scenario.h"
#include "scenes/gameplay_scene.h"
#include "scenes/scene_registry.h"
#include "support/harness.h"

TEST(KitchenScenario, FirstJobOfLevel1PlaysToAWin) {
    testing_support::Harness h;
    startLevelDirect(1, 1);
    h.step(2);
    auto text = eng::files::tryReadText(std::string(SK_SOURCE_DIR) + "/assets/scenarios/kitchen_level1_job1.txt");
    ASSERT_TRUE(text.has_value());
    std::ostringstream log;
    eng::ScenarioRunner runner(*h.engine, log);
    scenes::addProbes(runner);
    addGameplayProbes(runner);
    EXPECT_TRUE(runner.run(*text, "kitchen_level1_job1")) << log.str();
}
