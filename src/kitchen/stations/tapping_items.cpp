/*
 * Works out from stored flags whether a tappable item is available and switches its object on or
 * off to match.
 */
#include "kitchen/stations/tapping_items.h"

#include "core/game_constants.h"
#include "kitchen/stations/kitchen_services.h"

bool TappingItems::applyUnlockRule(bool withEffect) {
    const std::string key = std::string(GameConstants::unlockItemWithName) + gameObject().name;
    const bool unlocked = kitchen::storedInt(key) == 1 || byDefaultUnlock;
    if (unlocked) {
        const std::string effectKey = key + std::string(GameConstants::particles);
        if (kitchen::storedInt(effectKey) == 0) {
            // Stored even when the effect is suppressed, so a silent first call also uses up the
            // one-time effect.
            kitchen::storeInt(effectKey, 1);
            if (withEffect) {
                if (unlockParticles) unlockParticles->setActive(true);
                kitchen::playSound(kitchen::Sound::UpgradeItem, 1);
            }
        }
    }
    gameObject().setActive(unlocked);
    return unlocked;
}
