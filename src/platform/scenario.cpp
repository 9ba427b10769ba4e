#include "platform/scenario.h"

#include <cstdio>
#include <sstream>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/ui.h"

namespace eng {

namespace {
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::string restAfter(const std::string& line, size_t words) {
    size_t pos = 0;
    for (size_t i = 0; i < words; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return "";
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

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
    int frames = static_cast<int>(s * 60 + 0.5);
    for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.step(1.0 / 60);
}

bool ScenarioRunner::run(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%8.2f] ", gameClock().time());
        bool lineOk = runLine(line);
        out_ << stamp << line << (lineOk ? "" : "   <-- FAILED") << "\n";
        if (!lineOk) {
            out_ << sourceName << ":" << n << ": failed\n";
            ++failures_;
            ok = false;
        }
    }
    out_.flush();
    return ok;
}

bool ScenarioRunner::runLine(const std::string& line) {
    auto w = splitWords(line);
    const std::string& cmd = w[0];
    World& world = engine_.world;
    if (cmd == "wait" && w.size() == 2) {
        auto s = json::parseFloat(w[1]);
        if (!s || *s < 0) return false;
        stepSeconds(*s);
        return true;
    }
    if (cmd == "frames" && w.size() == 2) {
        auto f = json::parseInt(w[1]);
        if (!f || *f < 0) return false;
        for (int i = 0; i < *f; ++i) engine_.step(1.0 / 60);
        return true;
    }
    if (cmd == "scene" && w.size() >= 2) {
        std::string name = restAfter(line, 1);
        if (!world.hasScene(name)) return false;
        world.loadSceneNow(name);
        return true;
    }
    if (cmd == "waitfor" && w.size() >= 2) {
        double limit = 30;
        if (w.size() >= 3)
            if (auto s = json::parseFloat(w[2])) limit = *s;
        int frames = static_cast<int>(limit * 60);
        for (int i = 0; i <= frames; ++i) {
            if (auto* g = world.find(w[1]); g && g->activeInHierarchy()) return true;
            engine_.step(1.0 / 60);
        }
        return false;
    }
    if (cmd == "tap" && w.size() == 2) {
        auto* g = world.find(w[1]);
        return g && engine_.tap(*g);
    }
    if (cmd == "tapdeep" && w.size() == 2) {
        GameObject* g = world.activeScene().findDeep(w[1]);
        if (!g) g = world.persistentScene().findDeep(w[1]);
        return g && engine_.tap(*g);
    }
    if (cmd == "click" && w.size() == 3) {
        auto x = json::parseFloat(w[1]), y = json::parseFloat(w[2]);
        if (!x || !y) return false;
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
        engine_.requestDraw();
        engine_.step(1.0 / 60);  // draw the current state
        return engine_.renderer && engine_.renderer->saveScreenshot(w[1]);
    }
    if (cmd == "expect") return expect(w);
    return false;
}

bool ScenarioRunner::expect(const std::vector<std::string>& w) {
    World& world = engine_.world;
    if (w.size() == 3) {
        auto* g = world.find(w[1]);
        const std::string& state = w[2];
        if (state == "exists") return g != nullptr;
        if (state == "missing") return g == nullptr;
        if (state == "active") return g && g->activeInHierarchy();
        if (state == "inactive") return !g || !g->activeInHierarchy();
        return false;
    }
    if (w.size() >= 5) {
        const std::string& what = w[1];
        const std::string& key = w[2];
        const std::string& op = w[3];
        std::string expected = w[4];
        for (size_t i = 5; i < w.size(); ++i) expected += " " + w[i];
        std::string actual;
        if (what == "pref") {
            actual = std::to_string(engine_.prefs.getInt(key, 0));
        } else if (what == "probe") {
            auto it = probes_.find(key);
            if (it == probes_.end()) return false;
            actual = it->second();
        } else {
            auto* g = world.find(what);
            if (!g) return false;
            if (key == "text") {
                auto* t = g->getComponentInChildren<Text>(true);
                if (!t) return false;
                actual = t->text;
            } else if (key == "sprite") {
                auto* i = g->getComponent<Image>();
                if (!i) return false;
                actual = i->sprite;
            } else {
                return false;
            }
        }
        bool ok = compare(actual, op, expected);
        if (!ok) out_ << "          expected " << expected << " (" << op << "), found \"" << actual << "\"\n";
        return ok;
    }
    return false;
}

}  // namespace eng
