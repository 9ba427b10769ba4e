#pragma once
// The little "clip" a kitchen object plays when tapped, placed or cooked: a short wiggle
// of its rotation, so it never fights the scale tweens of stoves and plates.
#include "platform/object.h"
#include "platform/tween.h"

class ItemAnimation : public eng::Component {
    ENG_COMPONENT(ItemAnimation)
public:
    ItemAnimation() = default;
    // A copy (a clone of a tray) starts with no clip running.
    ItemAnimation(const ItemAnimation& o) : eng::Component(o), degrees(o.degrees), seconds(o.seconds) {}

    float degrees = 9;      // swing to either side
    float seconds = 0.28f;  // whole clip
    void play();
    void stop();
    bool isPlaying() const { return clip_.isActive(); }
    bool wantsUpdate() const override { return false; }
    void onDisable() override { stop(); }

    // Plays the clip of the object's ItemAnimation, if it has one.
    static void playOn(eng::GameObject* obj);
    static void stopOn(eng::GameObject* obj);

private:
    eng::Sequence clip_;
};
