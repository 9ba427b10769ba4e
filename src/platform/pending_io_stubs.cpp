// Placeholder bodies until prefs/files/log/random/wall clock lands; delete this file when it does.
#include <cstdio>
#include <map>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/visuals.h"

namespace eng {
// A string_view need not end in a null byte, so the length is passed as the precision. The level
// is ignored and every message goes to stderr.
void log(LogLevel, std::string_view m) { std::fprintf(stderr, "%.*s\n", int(m.size()), m.data()); }
void setLogFile(const std::string&) {}
void setLogVerbose(bool) {}
void setLogSink(std::function<void(LogLevel, std::string_view)>) {}
// The transparent std::less<> lets find() and count() take a string_view without building a
// string. Integers and texts live in separate maps, so one key can hold both at once.
struct Prefs::Impl {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strs;
};
Prefs::Prefs() : impl_(std::make_unique<Impl>()) {}
Prefs::~Prefs() = default;
// Reports success without touching the path; values last as long as this object, which is why
// persistent() is false.
bool Prefs::open(const std::string&) { return true; }
void Prefs::close() {}
bool Prefs::persistent() const { return false; }
int Prefs::getInt(std::string_view k, int d) const {
    auto it = impl_->ints.find(k);
    return it == impl_->ints.end() ? d : it->second;
}
void Prefs::setInt(std::string_view k, int v) { impl_->ints[std::string(k)] = v; }
std::string Prefs::getString(std::string_view k, std::string_view d) const {
    auto it = impl_->strs.find(k);
    return it == impl_->strs.end() ? std::string(d) : it->second;
}
void Prefs::setString(std::string_view k, std::string_view v) { impl_->strs[std::string(k)] = v; }
bool Prefs::hasKey(std::string_view k) const { return impl_->ints.count(k) || impl_->strs.count(k); }
void Prefs::deleteKey(std::string_view k) {
    // Both maps are checked because the key may be in either.
    if (auto it = impl_->ints.find(k); it != impl_->ints.end()) impl_->ints.erase(it);
    if (auto it = impl_->strs.find(k); it != impl_->strs.end()) impl_->strs.erase(it);
}
void Prefs::deleteAll() { impl_->ints.clear(), impl_->strs.clear(); }
// The upper bound is excluded: range(0, 3) gives 0, 1 or 2. An empty or reversed range returns a,
// since the distribution would not accept it.
int Random::range(int a, int b) { return b <= a ? a : std::uniform_int_distribution<int>(a, b - 1)(gen_); }
float Random::range(float a, float b) { return b <= a ? a : std::uniform_real_distribution<float>(a, b)(gen_); }
float Random::value() { return range(0.f, 1.f); }
int64_t SystemWallClock::utcMillis() const { return 0; }
int64_t SystemWallClock::utcOffsetMillis() const { return 0; }
namespace files {
static std::string gData = "/tmp", gAssets = SK_ASSETS_DIR;
void setDataDir(const std::string& d) { gData = d; }
const std::string& dataDir() { return gData; }
std::string dataPath(std::string_view n) { return gData + "/" + std::string(n); }
bool dataDirWritable(std::string*) { return true; }
void setAssetsDir(const std::string& d) { gAssets = d; }
const std::string& assetsDir() { return gAssets; }
}  // namespace files
}  // namespace eng
#include <charconv>
#include "platform/json.h"
namespace eng::json {
// The whole text must be a number: "12a" stops early and is refused, as are empty text, a leading
// space or plus sign, and values that do not fit an int.
std::optional<int> parseInt(std::string_view s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}
std::optional<float> parseFloat(std::string_view s) {
    try {
        size_t n = 0;
        // stof throws on text that is no number and on values out of range; the catch turns both
        // into an empty result. For "1.5x" it reads 3 of 4 characters, so the length check refuses
        // it.
        float f = std::stof(std::string(s), &n);
        if (n != s.size()) return std::nullopt;
        return f;
    } catch (...) {
        return std::nullopt;
    }
}
}  // namespace eng::json
namespace eng::json {
std::optional<int64_t> parseInt64(std::string_view s) {
    int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}
}  // namespace eng::json
namespace eng::files {
// Every read reports a missing file, so callers take their path for absent text.
std::optional<std::string> tryReadText(const std::string&) { return std::nullopt; }
}
