#pragma once
// How the game's dialogs open and close: open by scaling to 1.1 in 0.05 s and then to 1 in
// 0.1 s; close by scaling to 1.1 in 0.05 s and then to 0.7 in 0.1 s.
#include <functional>

#include "platform/tween.h"

namespace dialog {

inline eng::Sequence scaleTwice(eng::GameObject& obj, float first, float firstSeconds, float second,
                                float secondSeconds, std::function<void()> done) {
    auto seq = eng::tween::sequence()
                   .append(eng::tween::scale(obj, first, firstSeconds))
                   .append(eng::tween::scale(obj, second, secondSeconds));
    if (done) seq.onComplete(std::move(done));
    return seq;
}

inline eng::Sequence open(eng::GameObject& obj, std::function<void()> done = {}) {
    return scaleTwice(obj, 1.1f, 0.05f, 1.f, 0.1f, std::move(done));
}

inline eng::Sequence close(eng::GameObject& obj, std::function<void()> done = {}) {
    return scaleTwice(obj, 1.1f, 0.05f, 0.7f, 0.1f, std::move(done));
}

// Shows a dialog and the overlay it sits under.
inline void show(eng::GameObject& obj) {
    if (auto* parent = obj.parent()) parent->setActive(true);
    obj.setActive(true);
}

}  // namespace dialog
