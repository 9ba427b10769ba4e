#pragma once
// The building blocks every scene builder places objects with, so that a child at a local
// position, a picture, a dimmed overlay or a sprite at a design point is made one way.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace scene_parts {

// A child at a local position with a size.
inline eng::GameObject& node(eng::GameObject& parent, std::string name, eng::Vec2 pos = {},
                             eng::Vec2 size = {}) {
    auto& o = parent.addChild(std::move(name));
    o.localPosition = pos;
    o.size = size;
    return o;
}

inline eng::Image& image(eng::GameObject& o, std::string sprite, bool takesTaps = false) {
    return o.addComponent<eng::Image>(std::move(sprite), takesTaps);
}

inline eng::GameObject& picture(eng::GameObject& parent, std::string name, std::string sprite,
                                eng::Vec2 pos, eng::Vec2 size) {
    auto& o = node(parent, std::move(name), pos, size);
    image(o, std::move(sprite));
    return o;
}

// A full-screen dimmed layer that takes taps, so nothing behind a dialog can be pressed;
// it starts hidden.
inline eng::GameObject& overlay(eng::GameObject& parent, std::string name) {
    auto& o = node(parent, std::move(name), {eng::kDesignWidth / 2, eng::kDesignHeight / 2},
                   {eng::kDesignWidth, eng::kDesignHeight});
    image(o, "dim", true);
    o.setActive(false);
    return o;
}

// A child placed at a design point rather than relative to its parent.
inline eng::GameObject& anchor(eng::GameObject& parent, std::string name, eng::Vec2 world) {
    auto& o = parent.addChild(std::move(name));
    o.setPosition(world);
    return o;
}

// A sprite at a design point, at the size of its look.
inline eng::GameObject& sprite(eng::GameObject& parent, std::string name, std::string look,
                               eng::Vec2 world, bool takesTaps = false) {
    auto& o = anchor(parent, std::move(name), world);
    image(o, std::move(look), takesTaps).setNativeSize();
    return o;
}

}  // namespace scene_parts
