#pragma once
// A player for the first restaurant's kitchen, for headless tests and benchmarks. It looks at
// the waiting customers, the stoves, the plates and the machines, and taps the kitchen's
// objects (and what lies on its holders), found by
// name, at their place on screen the way a mouse would (so a tap an object does not take is
// lost, as it would be for a player).
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"

namespace eng {
class Engine;
}  // namespace eng
class GameManager;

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

private:
    struct Dish;
    GameManager* gameManager() const;
    eng::GameObject* find(const std::string& name) const;
    void tap(const std::string& name);
    bool actOn(const Dish& d);
    // The cake maker and its cakes, the juice glasses and the cupcake tray.
    bool actOnMachines();
    // Seconds since the object was last tapped.
    double sinceTap(const std::string& name) const;

    eng::Engine& engine_;
    int taps_ = 0;
    int cooldown_ = 0;
    std::string throwing_;  // a plate tapped once to be thrown away
    std::map<std::string, double> lastTap_;
    // Found once by name, looked up again only when gone.
    mutable eng::Ref<GameManager> gameManager_;
    mutable std::map<std::string, eng::Ref<eng::GameObject>> found_;
    std::vector<std::string> tapped_;
    // Each customer's patience when first seen waiting, by its seat visit.
    std::map<std::pair<const void*, int>, float> fullPatience_;
};
