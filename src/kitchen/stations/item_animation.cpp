/*
 * Swings an object's rotation to both sides and back to 0, stopping any clip still running first.
 */
#include "kitchen/stations/item_animation.h"

void ItemAnimation::play() {
    auto& obj = gameObject();
    if (!obj.activeInHierarchy()) return;
    stop();
    // With 0.28 s a step is 0.07 s; the middle swing covers twice the angle, so it gets two steps,
    // 0.14 s.
    const float step = seconds / 4;
    clip_ = eng::tween::sequence()
                .append(eng::tween::rotate(obj, degrees, step))
                .append(eng::tween::rotate(obj, -degrees, step * 2))
                .append(eng::tween::rotate(obj, 0, step));
}

void ItemAnimation::stop() {
    if (!clip_.isActive()) return;
    clip_.kill();
    if (auto* o = owner()) o->localRotation = 0;
}

void ItemAnimation::playOn(eng::GameObject* obj) {
    if (!obj) return;
    if (auto* a = obj->getComponent<ItemAnimation>()) a->play();
}

void ItemAnimation::stopOn(eng::GameObject* obj) {
    if (!obj) return;
    if (auto* a = obj->getComponent<ItemAnimation>()) a->stop();
}
