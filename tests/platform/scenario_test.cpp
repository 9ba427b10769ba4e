/*
 * Runs small text scripts through ScenarioRunner against a real engine and checks both the result
 * and the written log. The fixture registers a scene with one button whose Counter mirrors its
 * taps into a text and a stored preference, so scripts can observe a tap in two ways. A script
 * passes when run() returns true; a failing line makes it return false and write FAILED to the
 * stream. Preferences and the loaded scene belong to the engine, so they carry over from one run
 * to the next within a test.
 */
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
        // Needs a Text on the same object, since the pointer is used unchecked; the scene builder
        // below adds one.
        gameObject().getComponent<Text>()->text = std::to_string(taps);
        prefs().setInt("Taps", taps);
    }
    bool wantsUpdate() const override { return false; }
};

struct ScenarioFixture : ::testing::Test {
    Harness h;
    std::ostringstream out;
    // Must stay declared after h and out, because members are initialised in declaration order and
    // the runner is built from both.
    ScenarioRunner runner{*h.engine, out};
    void SetUp() override {
        // Only stores the builder; nothing exists until a script runs its scene line.
        h.engine->world.registerScene("Counter", [](Scene& s) {
            auto& b = s.createRoot("Panel").addChild("Button");
            // The script line that clicks at 200 200 depends on this position.
            b.localPosition = {200, 200};
            b.size = {100, 60};
            b.addComponent<Image>("button", true);
            b.addComponent<Text>("0");
            b.addComponent<Counter>();
        });
        // A probe is a named callback returning text, which scripts compare with expect probe or
        // waitfor probe.
        runner.addProbe("answer", [] { return std::string("42"); });
    }
};
}  // namespace

TEST_F(ScenarioFixture, PlaysTapsWaitsAndChecks) {
    // One tap goes by object path and one by screen position. Both must reach the same onClick, so
    // text and preference end at 2.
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
    // The runner's log is attached to the failure message, as it names the line that went wrong.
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
    // Every line gets its own engine and runner, so no state leaks between cases; the fixture's
    // scene and probe are not registered here.
    Harness h;
    std::ostringstream out;
    ScenarioRunner runner(*h.engine, out);
    EXPECT_FALSE(runner.run(GetParam().line)) << GetParam().line;
    EXPECT_NE(out.str().find("FAILED"), std::string::npos);
}
// Besides unknown words and missing targets, the cases cover numbers that parse but must be
// refused, such as 1e30 seconds or 2147483647 frames, which still fits a 32-bit int. Names must be
// unique, as they become test names.
INSTANTIATE_TEST_SUITE_P(Scenario, ScenarioFailures,
                         ::testing::Values(BadLine{"TapOnNothing", "tap Nowhere"},
                                           BadLine{"WaitWithoutANumber", "wait soon"},
                                           BadLine{"UnknownCommand", "dance"},
                                           BadLine{"ExpectMissingObject", "expect Nowhere exists"},
                                           BadLine{"ExpectPrefNotStored", "expect pref X == 1"},
                                           BadLine{"ExpectUnknownProbe", "expect probe unknown == 1"},
                                           BadLine{"UnknownScene", "scene Missing"},
                                           BadLine{"WaitforTimesOut", "waitfor Nothing 0.1"},
                                           BadLine{"WaitTooLong", "wait 1e30"},
                                           BadLine{"WaitNotFinite", "wait inf"},
                                           BadLine{"WaitNegative", "wait -1"},
                                           BadLine{"FramesTooMany", "frames 2147483647"},
                                           BadLine{"WaitforJunkAfterThePath", "waitfor Panel junk"},
                                           BadLine{"WaitforWordsAfterTheSeconds", "waitfor Panel 1 more"},
                                           BadLine{"WaitforProbeTooLong", "waitfor probe answer == 42 1e30"},
                                           BadLine{"WaitforProbeNeverMatches", "waitfor probe answer == 41 0.1"},
                                           BadLine{"UnclosedQuote", "expect Panel text == \"open"},
                                           BadLine{"UnknownState", "expect Panel shiny"},
                                           BadLine{"ClickTooFar", "click 1e30 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines of blanks only (any kind of blank) are skipped, and words split at any of them.
TEST_F(ScenarioFixture, AnyBlankSeparatesAndBlankLinesAreSkipped) {
    // The first four lines hold nothing but blanks. The carriage return before a newline counts as
    // a blank too, so the scene name is read as Counter without a stray character.
    bool ok = runner.run("\v\n\f\n\r\n \t\v\f\r\nscene Counter\r\ntap\vPanel/Button\f\r\nexpect\tPanel/Button text == 1\n");
    EXPECT_TRUE(ok) << out.str();
}

TEST_F(ScenarioFixture, QuotedValuesAreComparedExactly) {
    bool ok = runner.run(
        "scene Counter\n"
        "set pref \"A KEY WITH BLANKS\" \" : 10:0 \"\n"
        "set pref Coins 250\n"
        "set pref Word hello\n"
        "expect pref \"A KEY WITH BLANKS\" == \" : 10:0 \"\n"
        "expect pref \"A KEY WITH BLANKS\" != \": 10:0\"\n"
        "expect pref Coins == 250\n"
        "expect pref Coins > 249\n"
        "expect pref Word == hello\n"
        "expect probe answer == \"42\"\n");
    EXPECT_TRUE(ok) << out.str();
    EXPECT_EQ(h.engine->prefs.getString("A KEY WITH BLANKS"), " : 10:0 ");
    EXPECT_EQ(h.engine->prefs.getInt("Coins"), 250);
    // A second runner on the same engine sees the stored preferences but has its own stream, so
    // the expected failure stays out of the first log.
    std::ostringstream again;
    ScenarioRunner strict(*h.engine, again);
    EXPECT_FALSE(strict.run("expect pref \"A KEY WITH BLANKS\" == \": 10:0\"\n")) << "a quoted value was trimmed";
}

TEST_F(ScenarioFixture, WaitforProbeEndsAtTheMoment) {
    int frames = 0;
    // Returns the count before raising it, so the value 30 comes from the 31st call. The final 31
    // shows one read per try and an end at the first match. It also shows a numeric comparison: as
    // text, "4" would already rank above "30" and stop at 5 calls.
    runner.addProbe("frames", [&] { return std::to_string(frames++); });
    bool ok = runner.run("waitfor probe frames >= 30 2\n");
    EXPECT_TRUE(ok) << out.str();
    EXPECT_EQ(frames, 31);
}

TEST_F(ScenarioFixture, EnabledAndDisabledReadTheComponentNotTheObject) {
    ASSERT_TRUE(runner.run("scene Counter\n"));
    // Turns off the Image alone. The object stays active, so disabled and active must both hold at
    // once.
    h.engine->world.find("Panel/Button")->getComponent<Image>()->setEnabled(false);
    bool ok = runner.run("expect Panel/Button disabled\nexpect Panel/Button active\n");
    EXPECT_TRUE(ok) << out.str();
    // The scene loaded by the first run is still there, so this fails because of the state and not
    // for want of the object.
    EXPECT_FALSE(runner.run("expect Panel/Button enabled\n"));
}

// A failed line says why.
TEST_F(ScenarioFixture, AFailedLineSaysWhy) {
    EXPECT_FALSE(runner.run("wait 1e30\n"));
    // 1e30 is a readable number, so this reason is also given for values refused for their size.
    EXPECT_NE(out.str().find("not a number of seconds"), std::string::npos) << out.str();
}
