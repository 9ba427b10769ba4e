// The level loop's scenario file plays its job to a win, as
// `sixkitchens --headless --level 1 --job 1 --script` plays it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/scenario.h"
#include "scenes/gameplay_scene.h"
#include "scenes/scene_registry.h"
#include "support/harness.h"

TEST(LevelScenarioFile, FirstJobOfLevel1PlaysToAWin) {
    testing_support::Harness h;
    scenes::registerAll(h.engine->world);
    startLevelDirect(1, 1);
    h.step(2);
    auto text = eng::files::tryReadText(std::string(SK_SOURCE_DIR) + "/assets/scenarios/play_level1_job1.txt");
    ASSERT_TRUE(text.has_value());
    std::ostringstream log;
    eng::ScenarioRunner runner(*h.engine, log);
    scenes::addProbes(runner);
    EXPECT_TRUE(runner.run(*text, "play_level1_job1")) << log.str();
}
