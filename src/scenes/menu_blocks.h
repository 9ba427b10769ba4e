#pragma once
// Building blocks of the menu scene's screens: named objects with a size, pictures, labels
// that show a localization key's text, buttons and dialog panels.
#include <functional>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/types.h"
#include "platform/ui.h"
#include "scenes/scene_parts.h"

namespace menu_blocks {

using eng::GameObject;
using eng::Vec2;

inline constexpr eng::Color kInk = eng::Color::rgb(74, 46, 24);
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kRed = eng::Color::rgb(200, 50, 40);
inline constexpr Vec2 kCentre{eng::kDesignWidth / 2, eng::kDesignHeight / 2};

// Children, pictures and the dimmed overlay are made as in every scene.
using scene_parts::image;
using scene_parts::node;
using scene_parts::overlay;
using scene_parts::picture;
// A label showing the text of a localization key; an empty key is a label that code fills later.
eng::Text& text(GameObject& o, std::string_view key, float size, eng::Color color = kInk);
// A label for numbers and other text that code writes.
eng::Text& value(GameObject& o, std::string s, float size, eng::Color color = kWhite, float outline = 2);
// A value label composed of texts: each "{key}" of the pattern shows that key's text, also
// after a language change.
eng::Text& composed(GameObject& o, std::string pattern, float size, eng::Color color = kWhite, float outline = 2);
GameObject& label(GameObject& parent, std::string name, std::string_view key, Vec2 pos, Vec2 size, float fontSize,
                  eng::Color color = kInk);
GameObject& button(GameObject& parent, std::string name, Vec2 pos, Vec2 size, std::string sprite,
                   std::function<void()> onClick, std::string_view key = {}, float fontSize = 32);
GameObject& panel(GameObject& parent, std::string name, Vec2 size, std::string sprite = "panel");
// The cross in a dialog's corner.
GameObject& closeCross(GameObject& dlg, std::function<void()> onClick);

// A handler that calls fn on the component while it still exists.
template <class C, class Fn>
std::function<void()> call(C& component, Fn fn) {
    eng::Ref<C> ref(&component);
    return [ref, fn] {
        if (ref) fn(*ref);
    };
}

}  // namespace menu_blocks
