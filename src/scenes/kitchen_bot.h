#pragma once
// A player for any restaurant's kitchen, for headless tests, benchmarks and the campaign
// report. It looks only at what a player sees: the order bubbles and patience bars of the
// seated customers, what lies on the stoves, plates, side plates and holder slots, which
// makers are busy, and the tutorial's hand. It taps at an object's place on screen the way a
// mouse would (so a tap an object does not take is lost, as it would be for a player).
//
// Nothing in it names a restaurant. At its first look it learns the kitchen: which product
// each plate builds (the plate's own combo tells), which ingredient each tray and add-on
// gives, which stoves a tray cooks on, which product each maker, machine and glass serves.
// An order is then a list of ingredients to gather on a plate of its family, in the order
// the bubble shows them, or a single item to fetch from a slot.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/object.h"

namespace eng {
class Engine;
}  // namespace eng
class GameManager;
class CookingItem;
class AddOn;
class Stove;
class DishPlate;
class SidePlate;
class BatchMaker;
class HolderSlot;
class Glass;
class CupCakes;
class DrinkMachine;

class KitchenBot {
public:
    explicit KitchenBot(eng::Engine& engine);

    // One look at the kitchen and at most one tap; false when it found nothing to do (or is
    // waiting after its last tap).
    bool act();
    // Steps the engine and acts until the level has a verdict or `maxSeconds` of play have
    // passed; returns the verdict: "won", "failed", "offer", "bonus over" or "running".
    std::string play(double maxSeconds);

    std::string verdict() const;
    int taps() const { return taps_; }
    // Names of the objects tapped, in order (for the scenario log and failure messages).
    const std::vector<std::string>& tapped() const { return tapped_; }

    // The products the kitchen can serve with what is open now: plated dishes whose every
    // ingredient has an open source, and single items an open maker, machine or glass gives.
    std::set<std::string> servableProducts();

private:
    struct Kitchen;
    struct Look;
    GameManager* gameManager() const;
    bool learn();
    void tap(eng::GameObject& obj, const std::string& label);
    double sinceTap(const eng::GameObject& obj) const;
    bool followHint();
    bool offerTaken();
    bool serve(Look& look);
    bool cupcake(Look& look);
    bool gather(Look& look);
    bool make(Look& look);

    eng::Engine& engine_;
    int taps_ = 0;
    int cooldown_ = 0;
    eng::Ref<eng::GameObject> throwing_;
    eng::Ref<eng::GameObject> hintTarget_;
    int hintTaps_ = 0;  // a plate tapped once to be thrown away
    std::map<const void*, double> lastTap_;
    std::map<const void*, double> unwantedSince_;  // plates with food no open order takes
    mutable eng::Ref<GameManager> gameManager_;
    std::vector<std::string> tapped_;
    struct KitchenDeleter {
        void operator()(Kitchen* k) const;
    };
    std::unique_ptr<Kitchen, KitchenDeleter> kitchen_;
    eng::Ref<GameManager> learnedFor_;  // the level the kitchen was learned in
};
