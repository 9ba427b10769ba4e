#pragma once
// The visual catalogue: how each sprite name is drawn. Game code only names sprites.
// Entries come from every assets/visuals*.json file:
//   { "sprites": { "patty_raw": { "emoji": "🥩", "tint": "#c06060", "size": [96, 96] }, ... } }
// Kinds: "emoji" (a Noto Color Emoji glyph; "tint" multiplies it, "dark" 0..1 darkens it,
// e.g. burnt food, "grey" 0..1 takes its colour away), "shape" ("rect", "round", "circle",
// "ring") with "color" and optional "border"/"borderWidth"/"radius", "label" (a text in a
// rounded box, "labelColor"), and combinations ("emoji" on a "shape", "emojiScale"). A shape
// can carry a checker pattern ("tile" size, "tileColor") for floors.
// Colours are "#rrggbb" or "#rrggbbaa"; lengths are design units.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/types.h"

namespace eng {

struct SpriteDef {
    std::string name;
    std::string emoji;  // UTF-8 glyph sequence, or empty
    std::string shape;  // "", "rect", "round", "circle", "ring"
    Color color{1, 1, 1, 1};
    Color tint{1, 1, 1, 1};
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    float radius = 12;
    float dark = 0;        // 0 = as drawn, 1 = black (burnt look)
    float grey = 0;        // 0 = as drawn, 1 = no colour left (locked or empty look)
    float emojiScale = 1;  // emoji size relative to the sprite box
    float tile = 0;        // > 0: a checker of this size (design units) in tileColor over the shape
    Color tileColor{0, 0, 0, 0};
    std::string label;     // text drawn centred on the shape
    Color labelColor{0, 0, 0, 1};
    Vec2 nativeSize{64, 64};
};

class VisualCatalogue {
public:
    // Loads every visuals*.json in the folder; bad files or entries are logged and skipped.
    void loadFolder(const std::string& assetsDir);
    // Parses one document; returns the number of entries added.
    int loadJson(std::string_view text, std::string_view sourceName);
    const SpriteDef* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    Vec2 nativeSize(std::string_view name) const;
    size_t size() const { return defs_.size(); }
    std::vector<std::string> names() const;  // sorted
    // Goes up whenever entries change, so drawn copies can be thrown away.
    uint64_t revision() const { return revision_; }

private:
    std::unordered_map<std::string, SpriteDef> defs_;
    uint64_t revision_ = 0;
};

// "#rrggbb" or "#rrggbbaa" (either case); nullopt for anything else.
std::optional<Color> parseColor(std::string_view text);

}  // namespace eng
