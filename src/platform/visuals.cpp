/*
 * Turns sprite descriptions in JSON into SpriteDef entries and answers lookups by sprite name.
 * loadFolder picks the matching files, sorts them and hands each text to loadJson, which has
 * readEntry check an entry completely before it goes into defs_. A bad entry or file costs a log
 * line and is skipped, while the rest still loads. Files share one map, so a name met again
 * replaces the earlier definition, and revision_ moves so that users of drawn copies can notice.
 */
#include "platform/visuals.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace eng {

namespace {

// Returns -1 for a character that is not a hex digit; parseColor tests the sign to refuse the
// whole text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An empty shape passes because the key is optional; whether the entry has anything to draw is
// decided at the end of readEntry.
bool knownShape(const std::string& s) {
    return s.empty() || s == "rect" || s == "round" || s == "circle" || s == "ring";
}

// One entry's fields; returns an error text, or empty when the entry is good.
std::string readEntry(const nlohmann::json& e, SpriteDef& def, std::vector<std::string>& unknownKeys) {
    // Must come first: the key loop below calls it.key(), which throws when the value is not an
    // object.
    if (!e.is_object()) return "is not an object";
    // The three readers share one contract: an absent key keeps the default already in def and
    // counts as success, and an error text starts with the key so that loadJson can put the sprite
    // name in front.
    auto color = [&](const char* key, Color& out) -> std::string {
        auto it = e.find(key);
        if (it == e.end()) return {};
        if (!it->is_string()) return std::string(key) + " is not a colour text";
        auto c = parseColor(it->get_ref<const std::string&>());
        if (!c) return std::string(key) + " is not #rrggbb or #rrggbbaa";
        out = *c;
        return {};
    };
    auto number = [&](const char* key, float& out, float lo, float hi) -> std::string {
        auto it = e.find(key);
        if (it == e.end()) return {};
        if (!it->is_number()) return std::string(key) + " is not a number";
        float v = it->get<float>();
        // Both bounds are allowed. The negated form also refuses a NaN, for which each comparison
        // is false.
        if (!(v >= lo && v <= hi)) return std::string(key) + " is out of range";
        out = v;
        return {};
    };
    auto text = [&](const char* key, std::string& out) -> std::string {
        auto it = e.find(key);
        if (it == e.end()) return {};
        if (!it->is_string()) return std::string(key) + " is not a text";
        out = it->get<std::string>();
        return {};
    };

    // An unlisted key does not fail the entry. A "colour" typed for "color" is collected here, the
    // default colour stays, and loadJson logs the key if the entry is otherwise good.
    for (auto it = e.begin(); it != e.end(); ++it) {
        // Keep this list in step with the reads below: a key that is read but not listed would be
        // logged as unknown.
        static const char* kKnown[] = {"emoji", "shape", "color", "tint", "border", "borderWidth", "radius",
                                       "dark", "grey", "emojiScale", "label", "labelColor", "size",
                                       "tile", "tileColor"};
        if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }) ==
            std::end(kKnown))
            unknownKeys.push_back(it.key());
    }

    // The first error ends the reading and leaves def partly filled, so the caller must drop def
    // whenever a text comes back.
    std::string err;
    if (!(err = text("emoji", def.emoji)).empty()) return err;
    if (!(err = text("shape", def.shape)).empty()) return err;
    if (!(err = text("label", def.label)).empty()) return err;
    if (!knownShape(def.shape)) return "has an unknown shape \"" + def.shape + "\"";
    if (!(err = color("color", def.color)).empty()) return err;
    if (!(err = color("tint", def.tint)).empty()) return err;
    if (!(err = color("border", def.border)).empty()) return err;
    if (!(err = color("labelColor", def.labelColor)).empty()) return err;
    if (!(err = number("borderWidth", def.borderWidth, 0, 1000)).empty()) return err;
    if (!(err = number("radius", def.radius, 0, 10000)).empty()) return err;
    if (!(err = number("dark", def.dark, 0, 1)).empty()) return err;
    if (!(err = number("grey", def.grey, 0, 1)).empty()) return err;
    if (!(err = number("emojiScale", def.emojiScale, 0.01f, 10)).empty()) return err;
    if (!(err = number("tile", def.tile, 0, 10000)).empty()) return err;
    if (!(err = color("tileColor", def.tileColor)).empty()) return err;
    // Needs exactly two numbers, both above 0 and below 100000: [96, 96] is taken, [0, 96] is
    // refused.
    if (auto it = e.find("size"); it != e.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return "size is not [w, h]";
        float w = (*it)[0].get<float>(), h = (*it)[1].get<float>();
        if (!(w > 0 && h > 0 && w < 100000 && h < 100000)) return "size is not positive";
        def.nativeSize = {w, h};
    }
    // A label alone is drawn in a rounded box.
    if (!def.label.empty() && def.shape.empty() && def.emoji.empty()) def.shape = "round";
    // Runs after the label default above; the other way round, an entry with only a label would be
    // refused.
    if (def.emoji.empty() && def.shape.empty()) return "has nothing to draw (no emoji, shape or label)";
    // A visible border with no width gets 3 units. An explicit width of 0 looks the same as a
    // missing one, so a border is turned off by leaving out its colour or giving it alpha 0.
    if (def.border.a > 0 && def.borderWidth <= 0) def.borderWidth = 3;
    return {};
}

}  // namespace

// Reads the digits in pairs, and alpha stays 255 when only three pairs are given. "#c06060" gives
// 12 * 16 + 0 = 192, then 6 * 16 + 0 = 96 twice, so the result is 192, 96, 96, 255.
std::optional<Color> parseColor(std::string_view t) {
    // The length is tested before t[0], so an empty text is refused without being indexed.
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return std::nullopt;
    int v[4] = {0, 0, 0, 255};
    // Runs three times for 7 characters and four times for 9, so the second digit's index stays
    // inside the text.
    for (size_t i = 0; i * 2 + 1 < t.size(); ++i) {
        int hi = hexDigit(t[1 + i * 2]), lo = hexDigit(t[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = hi * 16 + lo;
    }
    return Color::rgb(v[0], v[1], v[2], v[3]);
}

int VisualCatalogue::loadJson(std::string_view text, std::string_view sourceName) {
    std::string where(sourceName);
    try {
        // With exceptions turned off, a syntax error comes back as a discarded value, which is
        // tested next.
        auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            logWarning("visuals: " + where + " is not valid JSON; skipped");
            return 0;
        }
        auto sprites = doc.is_object() ? doc.find("sprites") : doc.end();
        if (!doc.is_object() || sprites == doc.end() || !sprites->is_object()) {
            logWarning("visuals: " + where + " has no \"sprites\" object; skipped");
            return 0;
        }
        int added = 0;
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            SpriteDef def;
            def.name = it.key();
            std::vector<std::string> unknown;
            std::string err = readEntry(*it, def, unknown);
            if (!err.empty()) {
                logWarning("visuals: " + where + ": \"" + def.name + "\" " + err + "; skipped");
                continue;
            }
            for (auto& k : unknown) logWarning("visuals: " + where + ": \"" + def.name + "\" has unknown key \"" + k + "\"");
            // The later definition replaces the earlier one as a whole. Nothing is merged: a key
            // it leaves out falls back to the SpriteDef default, not to the earlier value.
            if (defs_.count(def.name)) logWarning("visuals: " + where + " redefines \"" + def.name + "\"");
            // std::move is only a cast here; def.name is read for the key before the assignment
            // empties def.
            defs_[def.name] = std::move(def);
            ++added;
        }
        // One step per document however many entries it brought, and none if it brought nothing,
        // so drawn copies are not dropped for no reason.
        if (added) ++revision_;
        return added;
    } catch (const std::exception& ex) {
        logWarning("visuals: " + where + " could not be read: " + ex.what());
        return 0;
    }
}

void VisualCatalogue::loadFolder(const std::string& assetsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms report a missing or unreadable folder through ec instead of throwing.
    for (fs::directory_iterator it(assetsDir, ec), end; !ec && it != end; it.increment(ec)) {
        auto name = it->path().filename().string();
        // Searching backwards from position 0 can only match at the start, so "visuals_food.json"
        // is taken and "my_visuals.json" is not.
        if (name.rfind("visuals", 0) == 0 && name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
            files.push_back(it->path());
    }
    // An error part way through the listing also ends here, so the files found up to then are not
    // loaded.
    if (ec) {
        logWarning("visuals: cannot list " + assetsDir + ": " + ec.message());
        return;
    }
    // Sorted, so that a later file's redefinition wins the same way every run.
    std::sort(files.begin(), files.end());
    for (auto& p : files) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            logWarning("visuals: cannot open " + p.string());
            continue;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        loadJson(ss.str(), p.filename().string());
    }
}

// The pointer leads into defs_. Growth of an unordered_map does not move its elements, but a later
// redefinition changes the entry behind the pointer.
const SpriteDef* VisualCatalogue::find(std::string_view name) const {
    auto it = defs_.find(std::string(name));
    return it == defs_.end() ? nullptr : &it->second;
}

// An unknown name gets 64 by 64, the same as an entry without "size"; use has() to tell the two
// apart.
Vec2 VisualCatalogue::nativeSize(std::string_view name) const {
    const SpriteDef* d = find(name);
    return d ? d->nativeSize : Vec2{64, 64};
}

// The map has no fixed order, so the names are sorted to give the same list each time.
std::vector<std::string> VisualCatalogue::names() const {
    std::vector<std::string> out;
    out.reserve(defs_.size());
    for (auto& [k, v] : defs_) out.push_back(k);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
