/*
 * Forwards the kitchen's reports to the sound, tutorial and achievement singletons, and reads
 * upgrade levels from stored integers. Each singleton is looked up at the time of the call and may
 * be absent. Reports go into the shared trace before that lookup, so they are recorded even when
 * no service receives them.
 */
#include "kitchen/stations/kitchen_services.h"

#include "core/items_economy.h"
#include "core/products_game.h"
#include "core/sound_manager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "progression/tutorial.h"

namespace kitchen {

// A new Sound needs a case here and another in playSound(). Without them it is traced as "?" and
// plays nothing.
const char* soundName(Sound s) {
    switch (s) {
        case Sound::Grilling: return "grilling";
        case Sound::Frying: return "frying";
        case Sound::Boiling: return "boiling";
        case Sound::ItemCook: return "itemCook";
        case Sound::ItemTap: return "itemTap";
        case Sound::PlacePlate: return "placePlate";
        case Sound::Trash: return "trash";
        case Sound::UpgradeItem: return "upgradeItem";
        case Sound::Chopping: return "chopping";
        case Sound::Sparkle: return "sparkle";
        case Sound::DosaMaking: return "dosaMaking";
        case Sound::OvenDoorOpen: return "ovenDoorOpen";
        case Sound::OvenDoorClose: return "ovenDoorClose";
        case Sound::Oven: return "oven";
        case Sound::GolGappyMaking: return "golGappyMaking";
        case Sound::Grinder: return "grinder";
        case Sound::FryingComplete: return "fryingComplete";
        case Sound::Pouring: return "pouring";
        case Sound::CakeOrPiePlace: return "cakeOrPiePlace";
        case Sound::ItemThrow: return "itemThrow";
    }
    return "?";
}

// The fallback is built the first time it is needed and then lives until the program ends, so
// changes made to it are seen by later callers. A store that appears later takes over from the
// next call.
ItemsEconomy& economy() {
    if (auto* e = ItemsEconomy::instance()) return *e;
    static ItemsEconomy fallback;
    return fallback;
}

const ProductCatalogue& catalogue() {
    if (auto* p = ProductsGame::instance()) return *p;
    static const ProductCatalogue fallback;
    return fallback;
}

Trace& trace() {
    // One trace serves the whole process and keeps growing until clear() is called.
    static Trace t;
    return t;
}

void playSound(Sound s, float volume) {
    trace().sounds.emplace_back(soundName(s));
    auto* sm = SoundManager::instance();
    if (!sm) return;
    switch (s) {
        case Sound::Grilling: sm->grillingSound(volume); break;
        case Sound::Frying: sm->fryingSound(volume); break;
        case Sound::Boiling: sm->boilingSound(volume); break;
        case Sound::ItemCook: sm->itemCookSound(volume); break;
        case Sound::ItemTap: sm->itemTapSound(volume); break;
        case Sound::PlacePlate: sm->placePlateSound(volume); break;
        case Sound::Trash: sm->trashSound(volume); break;
        case Sound::UpgradeItem: sm->upgradeItemSound(volume); break;
        case Sound::Chopping: sm->choppingSound(volume); break;
        case Sound::Sparkle: sm->sparckleSound(volume); break;
        case Sound::DosaMaking: sm->dosaMakingSound(volume); break;
        case Sound::OvenDoorOpen: sm->ovenDoorOpenSound(volume); break;
        case Sound::OvenDoorClose: sm->ovenDoorCloseSound(volume); break;
        case Sound::Oven: sm->ovenSound(volume); break;
        case Sound::GolGappyMaking: sm->golGappyMakingSound(volume); break;
        case Sound::Grinder: sm->grinderSound(volume); break;
        case Sound::FryingComplete: sm->fryingCompleteSound(volume); break;
        case Sound::Pouring: sm->pouringSound(volume); break;
        case Sound::CakeOrPiePlace: sm->cakeOrPiePlaceSound(volume); break;
        case Sound::ItemThrow: sm->itemThrowSound(volume); break;
    }
}

void sendIDForTutorial(std::string_view id) {
    // The trace makes its own string, because the view may point to text that is gone after the
    // call.
    trace().tutorialIds.emplace_back(id);
    if (auto* t = Tutorial::instance()) t->sendIDForTutorial(std::string(id));
}

void offTutorial() {
    ++trace().offTutorialCalls;
    if (auto* t = Tutorial::instance()) t->offTutorial();
}

void countBurntItem() {
    ++trace().burntItems;
    if (auto* am = achievementManager::instance()) {
        // The count goes up before recordChange(), so the record it handles already includes this
        // item.
        countOne(am->data.statistics.items_burned);
        am->recordChange();
    }
}

int storedInt(std::string_view key, int def) { return eng::prefs().getInt(key, def); }
void storeInt(std::string_view key, int value) { eng::prefs().setInt(key, value); }

// There is no separator: "item" and 2 give "item2".
std::string keyWithNumber(std::string_view key, int number) {
    std::string k(key);
    k += std::to_string(number);
    return k;
}

// The higher level is tested first, so it wins when both flags are set, and it does not need the
// level 1 flag. A stored value other than 1 counts as not reached: "2" holding 0 and "1" holding 1
// give level 1.
int upgradeLevel(std::string_view keyPrefix) {
    if (storedInt(keyWithNumber(keyPrefix, 2)) == 1) return 2;
    if (storedInt(keyWithNumber(keyPrefix, 1)) == 1) return 1;
    return 0;
}

}  // namespace kitchen
