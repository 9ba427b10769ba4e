#pragma once
// The cook-and-burn countdown both stove families share: the cook gauge fills over the cook
// time, then, unless the level or a power-up protects it, the cooked food waits out its burn
// time on the burn gauge, and burning counts, reports and shows the burnt sprite. A family
// adds its own look through the hooks.
#include <string_view>

#include "kitchen/stations/stove.h"

namespace eng {
class Image;
}

struct StoveCountdown {
    int (*cookingTime)();  // seconds, from the economy store
    int (*burningTime)();
    std::string_view unlockKeyPrefix;  // followed directly by unlockedNumber
    int tutorialLevel;                 // cooked food never burns on this level
    std::string_view cookedId;         // tutorial step id sent when the item has cooked
};

class CountdownStove : public Stove {
public:
    void stopBurnCoroutine() override;
    void stopCookCoroutine() override;
    void upgradeItems() override;

    void setCookingTime();
    eng::Routine waitTillItemCooked();
    eng::Routine waitTillItemBurnt();

    virtual const StoveCountdown& countdown() const = 0;

protected:
    // Kept in cookCorutine, so that a reset of the stove can stop it.
    void startCookCountdown();
    void showSmoke(int index);  // only smoke[index] shows
    void hideSmoke();

    // Called once unlocked by the stored key, before the stove is freed.
    virtual void onUnlockedByKey() {}
    // Called as the food has cooked (the item may have left meanwhile).
    virtual void onCooked(eng::GameObject* item) { (void)item; }
    // Called as the food burns, before the burnt smoke shows.
    virtual void onBurning(eng::GameObject& item) { (void)item; }
    // The image that takes the burnt sprite; none keeps the look.
    virtual eng::Image* burntPicture(eng::GameObject& item) = 0;

private:
    void showBurnGauge();
};
