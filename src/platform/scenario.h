#pragma once
// Scenario files: a player's actions and checks, one per line, run on the headless engine.
//
//   # comment
//   scene Main Menu            load a scene now
//   wait 3.5                   play on for 3.5 s of real time (0 to 3600)
//   frames 10                  play on for 10 frames
//   waitfor PATH [SECONDS]     play on until the object exists and is active (default 30 s)
//   waitfor probe NAME OP VALUE [SECONDS]   play on until the probe's value compares so
//   tap PATH                   tap an object by path ("Kitchen/PattyTray"), straight to it
//   tapdeep NAME               tap the first active object of that name anywhere
//   click X Y                  tap at a design-space point through hit-testing
//   back                       press the back key
//   expect PATH exists|missing|active|inactive
//   expect PATH enabled|disabled   its image or text (else its first component) switched on/off
//   expect PATH text == VALUE  (also sprite; != and, for numbers, < <= > >=)
//   expect pref KEY == VALUE   an integer or text in the preference store
//   set pref KEY VALUE         store an integer (or, when not a number or quoted, a text)
//   expect probe NAME == VALUE a value the game exposes through addProbe
//   log TEXT                   write TEXT to the event log
//   screenshot FILE            save what a player would see now
//
// Words are split at any blank; "a quoted word" keeps its blanks and is compared exactly
// ("text ==  \" : 10:0\""), also as a KEY. Numbers out of range or not finite fail the line.
// Every line is echoed to the event log with the game time; a failed check or an unknown
// line fails the run.
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Engine;
class GameObject;

class ScenarioRunner {
public:
    explicit ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}
    void addProbe(const std::string& name, std::function<std::string()> probe) { probes_[name] = std::move(probe); }
    // Runs the text; returns true when every line ran and every check held.
    bool run(const std::string& text, const std::string& sourceName = "script");
    int failures() const { return failures_; }

private:
    bool runLine(const std::string& line);
    bool expect(const std::vector<std::string>& words, const std::vector<bool>& quoted);
    bool waitFor(const std::vector<std::string>& words);
    bool stateHolds(GameObject* g, const std::string& state, bool& known);
    std::optional<std::string> read(const std::string& what, const std::string& key);
    bool seconds(const std::string& word, double& out);
    bool fail(std::string why);
    void stepSeconds(double s);
    std::string error_;
    Engine& engine_;
    std::ostream& out_;
    std::map<std::string, std::function<std::string()>> probes_;
    int failures_ = 0;
};

}  // namespace eng
