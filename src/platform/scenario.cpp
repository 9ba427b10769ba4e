/*
 * Runs a plain text script against the engine, one command a line, to drive and check the game
 * without a player. Each line is split into words and dispatched on the first one; commands that
 * need time to pass step the engine in fixed sixtieths of a second. Checks read preferences,
 * probes or objects in the scene and compare them with the words given. A failing command leaves
 * its reason in error_ and returns false, and run writes both to the log and goes on with the next
 * line.
 */
#include "platform/scenario.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/ui.h"

namespace eng {

namespace {
// Compares characters directly, so the result does not depend on the locale and bytes of UTF-8
// text, which may be negative as char, are never taken for blanks.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Words split at any blank; "a quoted word" keeps its blanks exactly (\" and \\ inside).
// False when a quote is not closed.
bool splitWords(const std::string& s, std::vector<std::string>& out, std::vector<bool>& quoted) {
    // The two output lists grow together, so quoted[i] tells whether out[i] was written in quotes.
    // Callers use it to tell the text "5" from the number 5.
    size_t i = 0;
    while (i < s.size()) {
        if (isBlank(s[i])) {
            ++i;
            continue;
        }
        std::string w;
        // A quote opens a quoted word only at the start of a word. In the middle, as in ab"c d",
        // it is an ordinary character and the blank still splits.
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                // A backslash before any other character stays as it is, so \n in a quoted word
                // remains two characters.
                if (c == '\\' && i < s.size() && (s[i] == '"' || s[i] == '\\')) {
                    w += s[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) return false;
            quoted.push_back(true);
        } else {
            while (i < s.size() && !isBlank(s[i])) w += s[i++];
            quoted.push_back(false);
        }
        out.push_back(std::move(w));
    }
    return true;
}

// Returns the line after its first words with the inner blanks untouched, which joining the split
// words would lose. It counts words by blanks alone and knows nothing of quotes.
std::string restAfter(const std::string& line, size_t words) {
    size_t pos = 0;
    for (size_t i = 0; i < words; ++i) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        while (pos < line.size() && !isBlank(line[pos])) ++pos;
    }
    return trim(line.substr(std::min(pos, line.size())));
}

// Seconds for wait and waitfor: finite, 0 to an hour.
constexpr double kMaxSeconds = 3600;
// An hour of steps at 60 a second, 216000.
constexpr int kMaxFrames = 60 * 3600;

// Equality compares text, so "1.0" == "1" is false. The ordering operators compare numbers, so 9 <
// 10 holds although "9" sorts after "10" as text; if either side is not a number the check fails.
bool compare(const std::string& actual, const std::string& op, const std::string& expected) {
    if (op == "==") return actual == expected;
    if (op == "!=") return actual != expected;
    auto a = json::parseFloat(actual);
    auto b = json::parseFloat(expected);
    if (!a || !b) return false;
    if (op == "<") return *a < *b;
    if (op == "<=") return *a <= *b;
    if (op == ">") return *a > *b;
    if (op == ">=") return *a >= *b;
    return false;
}
}  // namespace

void ScenarioRunner::stepSeconds(double s) {
    // Rounds to the nearest whole step: 0.5 s gives 30 steps, 0.01 s gives one (0.6 rounds up) and
    // 0.005 s gives none (0.3 rounds down). A quit request ends the wait early.
    int frames = static_cast<int>(s * 60 + 0.5);
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.step(1.0 / 60);
}

// Returns true only if every command succeeded. A failure does not end the script, so one run
// reports them all, and failures_ keeps adding up over several runs.
bool ScenarioRunner::run(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    bool ok = true;
    while (std::getline(in, raw)) {
        ++n;
        // Trimming also takes off the carriage return that getline leaves on files with Windows
        // line ends.
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        char stamp[32];
        // Taken before the command runs, so the log shows the game time at which the line began,
        // not when a wait ended.
        std::snprintf(stamp, sizeof stamp, "[%8.2f] ", gameClock().time());
        // Cleared for each line, or a command that fails without a reason would be reported with
        // an older one.
        error_.clear();
        bool lineOk = runLine(line);
        out_ << stamp << line << (lineOk ? "" : "   <-- FAILED") << "\n";
        if (!lineOk) {
            out_ << sourceName << ":" << n << ": failed" << (error_.empty() ? "" : ": " + error_) << "\n";
            ++failures_;
            ok = false;
        }
    }
    out_.flush();
    return ok;
}

// Always returns false, so a command can store its reason and fail in one expression, as in "done
// || fail(why)".
bool ScenarioRunner::fail(std::string why) {
    error_ = std::move(why);
    return false;
}

// Writes to out only when the word is valid. The finite test is needed for NaN, which passes both
// range comparisons.
bool ScenarioRunner::seconds(const std::string& word, double& out) {
    auto s = json::parseFloat(word);
    if (!s || !std::isfinite(*s) || *s < 0 || *s > kMaxSeconds)
        return fail("\"" + word + "\" is not a number of seconds from 0 to " + std::to_string(int(kMaxSeconds)));
    out = *s;
    return true;
}

// Dispatches on the first word. Several commands also test the word count in their condition, so a
// wrong count falls through to the general failure at the end, while others report their own
// usage.
bool ScenarioRunner::runLine(const std::string& line) {
    std::vector<std::string> w;
    std::vector<bool> quoted;
    if (!splitWords(line, w, quoted)) return fail("a quote is not closed");
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    World& world = engine_.world;
    if (cmd == "wait") {
        double s = 0;
        if (w.size() != 2) return fail("wait takes one number of seconds");
        if (!seconds(w[1], s)) return false;
        stepSeconds(s);
        return true;
    }
    if (cmd == "frames") {
        if (w.size() != 2) return fail("frames takes one count");
        auto f = json::parseInt(w[1]);
        if (!f || *f < 0 || *f > kMaxFrames)
            return fail("\"" + w[1] + "\" is not a frame count from 0 to " + std::to_string(kMaxFrames));
        for (int i = 0; i < *f; ++i) engine_.step(1.0 / 60);
        return true;
    }
    if (cmd == "scene" && w.size() >= 2) {
        // The rest of the line is the name, so a scene name may contain blanks without being
        // quoted.
        std::string name = restAfter(line, 1);
        if (!world.hasScene(name)) return fail("no scene named \"" + name + "\"");
        world.loadSceneNow(name);
        return true;
    }
    if (cmd == "waitfor") return waitFor(w);
    if (cmd == "tap" && w.size() == 2) {
        auto* g = world.find(w[1]);
        if (!g) return fail("nothing at " + w[1]);
        return engine_.tap(*g) || fail(w[1] + " takes no taps");
    }
    if (cmd == "tapdeep" && w.size() == 2) {
        // Searches by name at any depth, the active scene first and then the persistent one, so an
        // object in the active scene wins when both have the name.
        GameObject* g = world.activeScene().findDeep(w[1]);
        if (!g) g = world.persistentScene().findDeep(w[1]);
        if (!g) return fail("no object named " + w[1]);
        return engine_.tap(*g) || fail(w[1] + " takes no taps");
    }
    if (cmd == "click" && w.size() == 3) {
        auto x = json::parseFloat(w[1]), y = json::parseFloat(w[2]);
        if (!x || !y || std::abs(*x) > 1e5f || std::abs(*y) > 1e5f) return fail("click takes two coordinates");
        // The step after the tap lets the game handle it before the next line checks the outcome.
        engine_.tapAt({*x, *y});
        engine_.step(1.0 / 60);
        return true;
    }
    if (cmd == "back" && w.size() == 1) {
        engine_.input.pressBack();
        engine_.step(1.0 / 60);
        return true;
    }
    if (cmd == "log") {
        out_ << "          log: " << restAfter(line, 1) << "\n";
        return true;
    }
    if (cmd == "screenshot" && w.size() == 2) {
        // The load count is compared after the step to find out whether a scene was loaded during
        // it.
        const uint64_t loads = engine_.world.loads();
        engine_.requestDraw();
        engine_.step(1.0 / 60);  // draw the current state
        // A scene loaded in that frame is first drawn in the next, once it has started.
        if (engine_.world.loads() != loads) engine_.step(1.0 / 60);
        return (engine_.renderer && engine_.renderer->saveScreenshot(w[1])) || fail("could not save " + w[1]);
    }
    // For example, set pref coins 12 stores the integer 12, while set pref coins "12" stores text.
    if (cmd == "set" && w.size() == 4 && w[1] == "pref") {
        // A number is stored as an integer, anything else (or anything quoted) as text.
        auto n = quoted[3] ? std::nullopt : json::parseInt(w[3]);
        if (n)
            engine_.prefs.setInt(w[2], *n);
        else
            engine_.prefs.setString(w[2], w[3]);
        return true;
    }
    if (cmd == "expect") return expect(w, quoted);
    return fail("unknown or malformed line");
}

// Gives the current value as text whatever its source. An empty result means the read failed and
// fail has already recorded why, so callers only need to return false.
std::optional<std::string> ScenarioRunner::read(const std::string& what, const std::string& key) {
    World& world = engine_.world;
    if (what == "pref") {
        // A preference that was never set reads as 0, so a check for == 0 passes on a fresh store.
        if (!engine_.prefs.hasKey(key)) return std::string("0");
        // A marker used as the default for getString. Getting it back means the key holds no text,
        // and the value is then read as an integer.
        static const std::string kNotText = "\x01";
        std::string s = engine_.prefs.getString(key, kNotText);
        return s == kNotText ? std::to_string(engine_.prefs.getInt(key, 0)) : s;
    }
    if (what == "probe") {
        auto it = probes_.find(key);
        if (it == probes_.end()) {
            fail("no probe named " + key);
            return std::nullopt;
        }
        return it->second();
    }
    auto* g = world.find(what);
    if (!g) {
        fail("nothing at " + what);
        return std::nullopt;
    }
    if (key == "text") {
        if (auto* t = g->getComponentInChildren<Text>(true)) return t->text;
        fail(what + " shows no text");
        return std::nullopt;
    }
    if (key == "sprite") {
        if (auto* i = g->getComponent<Image>()) return i->sprite;
        fail(what + " shows no image");
        return std::nullopt;
    }
    fail("cannot read \"" + key + "\" of " + what);
    return std::nullopt;
}

// The value of a check: a quoted word exactly, else the remaining words joined by one blank.
static std::string expectedValue(const std::vector<std::string>& w, const std::vector<bool>& quoted, size_t from,
                                 size_t to) {
    // From the words Hello and world the value is "Hello world", however many blanks stood between
    // them in the script. To check for exact blanks the whole value has to be quoted.
    if (to == from + 1 && quoted[from]) return w[from];
    std::string v;
    for (size_t i = from; i < to; ++i) v += (i > from ? " " : "") + w[i];
    return v;
}

static bool isOperator(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// The object may be null, which is what makes "missing" testable. Known turns false for a word
// that is no state, so the caller can tell a typing error from a state that does not hold.
bool ScenarioRunner::stateHolds(GameObject* g, const std::string& state, bool& known) {
    known = true;
    if (state == "exists") return g != nullptr;
    if (state == "missing") return g == nullptr;
    if (state == "active") return g && g->activeInHierarchy();
    // An object that does not exist counts as inactive too.
    if (state == "inactive") return !g || !g->activeInHierarchy();
    if (state == "enabled" || state == "disabled") {
        // The object's picture or text, else its first component.
        Component* c = g ? g->getComponent<Graphic>() : nullptr;
        if (!c && g && !g->components().empty()) c = g->components().front().get();
        if (!c) return false;
        // The two are not opposites: an enabled component on an object in an inactive hierarchy is
        // neither "enabled" nor "disabled". A missing object, or one without components, is
        // neither as well.
        return state == "enabled" ? g->activeInHierarchy() && c->enabled() : !c->enabled();
    }
    known = false;
    return false;
}

// Three words check a state, as in expect PATH active. Five or more compare a value, as in expect
// PATH text == Hello world, where everything after the operator belongs to the value.
bool ScenarioRunner::expect(const std::vector<std::string>& w, const std::vector<bool>& quoted) {
    World& world = engine_.world;
    if (w.size() == 3) {
        bool known = false;
        bool holds = stateHolds(world.find(w[1]), w[2], known);
        if (!known) return fail("unknown state \"" + w[2] + "\"");
        return holds || fail(w[1] + " is not " + w[2]);
    }
    if (w.size() >= 5 && isOperator(w[3])) {
        const std::string expected = expectedValue(w, quoted, 4, w.size());
        auto actual = read(w[1], w[2]);
        // The reason was set by read, so it is not replaced here.
        if (!actual) return false;
        bool ok = compare(*actual, w[3], expected);
        if (!ok) out_ << "          expected " << expected << " (" << w[3] << "), found \"" << *actual << "\"\n";
        return ok;
    }
    return fail("malformed check");
}

// Steps the game until a probe comparison holds or an object is active, for 30 seconds of steps
// unless the line gives another limit. The condition is tested before the first step, so one that
// already holds costs no game time.
bool ScenarioRunner::waitFor(const std::vector<std::string>& w) {
    World& world = engine_.world;
    double limit = 30;
    // waitfor probe NAME OP VALUE [SECONDS]
    if (w.size() >= 5 && w[1] == "probe") {
        if (!isOperator(w[3])) return fail("waitfor probe NAME OP VALUE [SECONDS]");
        if (w.size() > 6) return fail("waitfor probe NAME OP VALUE [SECONDS]");
        // The value has to be a single word or quoted here, because a sixth word is taken as the
        // time limit.
        if (w.size() == 6 && !seconds(w[5], limit)) return false;
        auto it = probes_.find(w[2]);
        if (it == probes_.end()) return fail("no probe named " + w[2]);
        // The default of 30 s gives 1800 steps. The loop bound is inclusive, so a limit of 0 still
        // tests the condition once.
        const int frames = static_cast<int>(limit * 60);
        std::string last;
        for (int i = 0; i <= frames; ++i) {
            // Kept outside the loop so that the failure message can show the last value seen.
            last = it->second();
            if (compare(last, w[3], w[4])) return true;
            engine_.step(1.0 / 60);
        }
        return fail("probe " + w[2] + " stayed \"" + last + "\"");
    }
    if (w.size() < 2 || w.size() > 3) return fail("waitfor PATH [SECONDS]");
    if (w.size() == 3 && !seconds(w[2], limit)) return false;
    const int frames = static_cast<int>(limit * 60);
    for (int i = 0; i <= frames; ++i) {
        // Looked up anew after each step, so an object created while waiting is found and no
        // pointer is held across a step that might destroy it. Existing is not enough: its whole
        // hierarchy must be active.
        if (auto* g = world.find(w[1]); g && g->activeInHierarchy()) return true;
        engine_.step(1.0 / 60);
    }
    return fail(w[1] + " did not show within " + (w.size() == 3 ? w[2] : std::string("30")) + " s");
}

}  // namespace eng
