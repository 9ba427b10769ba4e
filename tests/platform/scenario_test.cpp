#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine.h"
#include "platform/scenario.h"
#include "platform/ui.h"
#include "support/harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
struct Counter : Component {
    ENG_COMPONENT(Counter)
public:
    int taps = 0;
    bool acceptsTaps() const override { return true; }
    void onClick() override {
        ++taps;
        gameObject().getComponent<Text>()->text = std::to_string(taps);
        prefs().setInt("Taps", taps);
    }
    bool wantsUpdate() const override { return false; }
};

struct ScenarioFixture : ::testing::Test {
    Harness h;
    std::ostringstream out;
    ScenarioRunner runner{*h.engine, out};
    void SetUp() override {
        h.engine->world.registerScene("Counter", [](Scene& s) {
            auto& b = s.createRoot("Panel").addChild("Button");
            b.localPosition = {200, 200};
            b.size = {100, 60};
            b.addComponent<Image>("button", true);
            b.addComponent<Text>("0");
            b.addComponent<Counter>();
        });
        runner.addProbe("answer", [] { return std::string("42"); });
    }
};
}  // namespace

TEST_F(ScenarioFixture, PlaysTapsWaitsAndChecks) {
    bool ok = runner.run(
        "# a player taps twice\n"
        "scene Counter\n"
        "tap Panel/Button\n"
        "wait 0.5\n"
        "click 200 200\n"
        "expect Panel/Button text == 2\n"
        "expect pref Taps >= 2\n"
        "expect probe answer == 42\n"
        "expect Panel/Nothing missing\n"
        "log done\n");
    EXPECT_TRUE(ok) << out.str();
    EXPECT_NE(out.str().find("tap Panel/Button"), std::string::npos);
}

struct BadLine {
    const char* name;
    const char* line;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }
class ScenarioFailures : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioFailures, FailTheRun) {
    Harness h;
    std::ostringstream out;
    ScenarioRunner runner(*h.engine, out);
    EXPECT_FALSE(runner.run(GetParam().line)) << GetParam().line;
    EXPECT_NE(out.str().find("FAILED"), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(Scenario, ScenarioFailures,
                         ::testing::Values(BadLine{"TapOnNothing", "tap Nowhere"},
                                           BadLine{"WaitWithoutANumber", "wait soon"},
                                           BadLine{"UnknownCommand", "dance"},
                                           BadLine{"ExpectMissingObject", "expect Nowhere exists"},
                                           BadLine{"ExpectPrefNotStored", "expect pref X == 1"},
                                           BadLine{"ExpectUnknownProbe", "expect probe unknown == 1"},
                                           BadLine{"UnknownScene", "scene Missing"},
                                           BadLine{"WaitforTimesOut", "waitfor Nothing 0.1"}),
                         [](const auto& info) { return std::string(info.param.name); });
