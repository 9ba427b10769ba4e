// Pause, Continue, Leave, Stay and the back key in any order and at any speed: the level ends
// up running, or in exactly one open dialog that answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_driver.h"
#include "core/ui_manager.h"

using namespace level_test;

namespace {

enum class Act { Pause, Continue, Exit, Stay, Back };
struct Step {
    Act act;
    // With 0 the next act, or the final wait, follows without a frame in between.
    int framesAfter;
};
struct DialogCase {
    const char* name;
    std::vector<Step> steps;
};
// GoogleTest picks this up to print the parameter; otherwise a failing case would show up as raw
// bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

const char* kPause = "Dialogs/PauseOverlay/PauseDialogue";
const char* kLeave = "Dialogs/PauseOverlay/EnergyDialogue";

class LevelDialogs : public ::testing::TestWithParam<DialogCase> {
protected:
    LevelDriver d;
    void SetUp() override {
        Job j;
        // The high coin target, the 300 s clock and the long customer time keep the level from
        // ending by itself during a case, so a dialog comes only from the steps.
        j.coins = 1000;
        j.customerTime = 600;
        j.time = 300;
        j.customers.assign(3, {"A1"});
        d.start(j);
        d.run(1);
    }
    eng::GameObject* obj(const char* path) { return d.h.engine->world.find(path); }
    bool shown(const char* path) {
        auto* o = obj(path);
        return o && o->activeInHierarchy();
    }
    // Whether a tap landed is not checked, because a step may aim at a button whose dialog is
    // still opening or already closing. Only the end state counts.
    void act(Act a) {
        switch (a) {
            case Act::Pause:
                if (auto* b = d.h.engine->world.activeScene().findDeep("PauseButton")) d.h.engine->tap(*b);
                break;
            case Act::Continue: d.tap(std::string(kPause) + "/Continue"); break;
            case Act::Exit: d.tap(std::string(kPause) + "/Exit"); break;
            case Act::Stay: d.tap(std::string(kLeave) + "/No"); break;
            case Act::Back: d.h.engine->input.pressBack(); break;
        }
    }
    // Hidden dialogs alone are not enough: a level left with time stopped or the escape flag set
    // looks normal but is stuck.
    bool running() {
        return !shown(kPause) && !shown(kLeave) && eng::timeScale() == 1 && !d.gm().uiManager->isEscapedPressed;
    }
    // Exactly one dialog is up, time stands still, and its own button brings the level back.
    bool oneDialogAnswers() {
        const bool pause = shown(kPause), leave = shown(kLeave);
        // Equal flags mean that both dialogs are up or neither is, and both cases fail.
        if (pause == leave || !d.gm().uiManager->isEscapedPressed || eng::timeScale() != 0) return false;
        act(pause ? Act::Continue : Act::Stay);
        d.step(30);
        return running();
    }
};

TEST_P(LevelDialogs, EndRunningOrInOneDialogThatAnswers) {
    for (auto& s : GetParam().steps) {
        act(s.act);
        d.step(s.framesAfter);
    }
    // Lets a dialog that is still moving come to rest before the state is judged.
    d.step(60);
    // The order matters: oneDialogAnswers() presses a button and so changes the level, and it runs
    // only when running() is false. The values printed on a failure are those after that press.
    EXPECT_TRUE(running() || oneDialogAnswers())
        << "pause shown " << shown(kPause) << ", leave shown " << shown(kLeave) << ", time scale "
        << eng::timeScale() << ", escaped " << d.gm().uiManager->isEscapedPressed;
    // And from running, the back key still opens the leave dialog, whose Stay answers.
    act(Act::Back);
    d.step(30);
    EXPECT_TRUE(shown(kLeave));
    EXPECT_TRUE(oneDialogAnswers());
}

// The frame counts aim each act: 30 frames let a dialog finish opening, while 1 to 5 put the next
// act in the middle of a movement.
INSTANTIATE_TEST_SUITE_P(
    Level, LevelDialogs,
    ::testing::Values(DialogCase{"BackRightAfterContinue", {{Act::Pause, 30}, {Act::Continue, 2}, {Act::Back, 0}}},
                      DialogCase{"BackRightAfterStay", {{Act::Back, 30}, {Act::Stay, 5}, {Act::Back, 0}}},
                      DialogCase{"ContinueDuringThePausesOpening", {{Act::Pause, 3}, {Act::Continue, 0}}},
                      DialogCase{"StayDuringTheLeaveDialogsOpening", {{Act::Back, 2}, {Act::Stay, 0}}},
                      DialogCase{"ContinueDuringExitsClose", {{Act::Pause, 30}, {Act::Exit, 3}, {Act::Continue, 0}}},
                      DialogCase{"ExitTwice", {{Act::Pause, 30}, {Act::Exit, 1}, {Act::Exit, 0}}},
                      DialogCase{"PauseRightAfterContinue", {{Act::Pause, 30}, {Act::Continue, 2}, {Act::Pause, 0}}},
                      DialogCase{"PauseContinueBackInOneFrameEach",
                                 {{Act::Pause, 1}, {Act::Continue, 1}, {Act::Back, 1}, {Act::Stay, 1}, {Act::Back, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
