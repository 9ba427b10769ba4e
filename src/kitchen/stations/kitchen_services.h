#pragma once
// The kitchen's one seam to the services it reports to: sounds, the tutorial, the
// achievement record and the preference store. Every kitchen class goes through here, so
// tests can read what was reported (trace()) and the services can change in one place.
#include <string>
#include <string_view>
#include <vector>

class ItemsEconomy;
class ProductCatalogue;

namespace kitchen {

// The economy store (prices, timers, side-rule numbers); a default store when the scene
// has none (tests of a bare kitchen).
ItemsEconomy& economy();
// The product catalogue (combo matching); a plain catalogue when the scene has none.
const ProductCatalogue& catalogue();

enum class Sound { Grilling, Frying, Boiling, ItemCook, ItemTap, PlacePlate, Trash, UpgradeItem,
                   Chopping, Sparkle, DosaMaking, OvenDoorOpen, OvenDoorClose, Oven, GolGappyMaking,
                   Grinder, FryingComplete, Pouring, CakeOrPiePlace, ItemThrow };
const char* soundName(Sound s);

void playSound(Sound s, float volume = 1);
void sendIDForTutorial(std::string_view id);
void offTutorial();
// items_burned + 1 and the record saved.
void countBurntItem();

// Stored integers (default 0 unless given).
int storedInt(std::string_view key, int def = 0);
void storeInt(std::string_view key, int value);
// The upgrade level of an item: 2 when key+"2" is 1, else 1 when key+"1" is 1, else 0.
int upgradeLevel(std::string_view keyPrefix);
// key followed directly by a number, as the stored keys are formed.
std::string keyWithNumber(std::string_view key, int number);

// Bounds-checked read of a design-time array: `fallback` when the index is outside it.
template <class V>
auto elementOr(const V& v, int index, const typename V::value_type& fallback) ->
    typename V::value_type {
    return index >= 0 && static_cast<size_t>(index) < v.size() ? v[static_cast<size_t>(index)]
                                                               : fallback;
}

// What the kitchen reported, in order, for tests and the bot.
struct Trace {
    std::vector<std::string> sounds;        // soundName()s
    std::vector<std::string> tutorialIds;   // sendIDForTutorial
    int offTutorialCalls = 0;
    int burntItems = 0;
    void clear() { *this = Trace{}; }
};
Trace& trace();

}  // namespace kitchen
