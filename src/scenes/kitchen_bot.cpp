#include "scenes/kitchen_bot.h"

#include <algorithm>
#include <array>

#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/kitchen_services.h"
#include "core/items_economy.h"
#include "kitchen/stations/stove.h"
#include "platform/engine.h"

namespace {
constexpr int kFramesBetweenTaps = 6;  // and between looks: ten a second, like a quick player
constexpr double kPlateTapGap = 0.7;  // never a double tap by accident
constexpr double kFrame = 1.0 / 60;
constexpr float kCalmBelow = 0.56f;  // a cupcake before a customer turns angry at half patience
}  // namespace

// One dish of the kitchen: its objects by name, its add-ons in tier order and its ids.
struct KitchenBot::Dish {
    std::string tray;
    std::array<std::string, 3> stoves, plates;
    std::array<std::string, 2> addOns;
    std::array<std::string, 3> ids;
};

namespace {
const std::array<std::string, 3> kPattyStoves{"PattyStove1", "PattyStove2", "PattyStove3"};
const std::array<std::string, 3> kFishStoves{"FishStove1", "FishStove2", "FishStove3"};
}  // namespace

KitchenBot::KitchenBot(eng::Engine& engine) : engine_(engine) {}

GameManager* KitchenBot::gameManager() const {
    if (gameManager_) return gameManager_.get();
    for (auto& root : engine_.world.activeScene().roots())
        if (auto* gm = root->getComponentInChildren<GameManager>(true)) {
            gameManager_ = eng::Ref<GameManager>(gm);
            found_.clear();
            return gm;
        }
    return nullptr;
}

eng::GameObject* KitchenBot::find(const std::string& name) const {
    auto it = found_.find(name);
    if (it != found_.end() && it->second) return it->second.get();
    auto* gm = gameManager();
    if (!gm || !gm->plateManager) return nullptr;
    // The kitchen root holds the managers' folder.
    auto* managers = gm->plateManager->gameObject().parent();
    auto* kitchen = managers ? managers->parent() : nullptr;
    auto* obj = kitchen ? kitchen->findDeep(name) : nullptr;
    found_[name] = eng::Ref<eng::GameObject>(obj);
    return obj;
}

void KitchenBot::tap(const std::string& name) {
    auto* obj = find(name);
    if (!obj) return;
    engine_.tapAt(obj->position());
    lastTap_[name] = engine_.clock.time();
    cooldown_ = kFramesBetweenTaps;
    ++taps_;
    tapped_.push_back(name);
}

std::string KitchenBot::verdict() const {
    auto* gm = gameManager();
    if (!gm) return "none";
    if (gm->hasBonusLevelEnded()) return "bonus over";
    if (gm->hasLevelFailed()) return "failed";
    if (gm->isSucceeded) return "won";
    if (gm->isGameCompleted) return "offer";
    return "running";
}

bool KitchenBot::act() {
    if (cooldown_ > 0) {
        --cooldown_;
        return false;
    }
    // The first free auto-serve waits on the player: take it, as a new player would.
    for (const char* path : {"Dialogs/AutoServeOverlay/AutoServeBuyDialogue/Free", "GamePlayUI/AutoServeHighlight"}) {
        auto* offer = engine_.world.find(path);
        if (!offer || !offer->activeInHierarchy()) continue;
        auto* target = std::string_view(path).ends_with("Highlight") ? engine_.world.find("GamePlayUI/AutoServe") : offer;
        if (!target) continue;
        engine_.tapAt(target->position());
        cooldown_ = kFramesBetweenTaps;
        ++taps_;
        tapped_.push_back(target->name);
        return true;
    }
    if (!throwing_.empty()) {
        tap(throwing_);
        throwing_.clear();
        return true;
    }
    static const Dish kDishes[] = {
        {"PattyTray", kPattyStoves, {"PattyPlate1", "PattyPlate2", "PattyPlate3"}, {"TomatoSalad", "Ketchup"},
         {"A1", "A2", "A3"}},
        {"FishTray", kFishStoves, {"FishPlate1", "FishPlate2", "FishPlate3"}, {"LettuceSalad", "FishSauce"},
         {"B1", "B2", "B3"}},
    };
    cooldown_ = kFramesBetweenTaps;
    if (actOnMachines()) return true;
    for (const auto& d : kDishes)
        if (actOn(d)) return true;
    return false;
}

bool KitchenBot::actOn(const Dish& d) {
    auto* gm = gameManager();
    if (!gm || !gm->customerManager) return false;
    const double now = engine_.clock.time();
    auto since = [&](const std::string& name) {
        auto it = lastTap_.find(name);
        return it == lastTap_.end() ? 1e9 : now - it->second;
    };
    auto tierOf = [&](const std::string& id) {
        for (int t = 0; t < 3; ++t)
            if (d.ids[t] == id) return t + 1;
        return 0;
    };

    // What the seated customers want of this dish, by tier; served only to those waiting.
    std::array<int, 4> wanted{}, waiting{};
    int totalWanted = 0;
    for (auto& ref : gm->customerManager->customerOnTableList) {
        auto* c = ref.get();
        if (!c) continue;
        for (auto& id : c->orderID) {
            const int t = tierOf(id);
            if (t == 0) continue;
            ++wanted[t];
            ++totalWanted;
            if (c->isWaiting) ++waiting[t];
        }
    }

    // Stoves: burnt food goes to the bin first.
    int inProgress = 0;
    std::string cookedStove, freeStove;
    for (auto& name : d.stoves) {
        auto* o = find(name);
        auto* s = o ? o->getComponent<Stove>() : nullptr;
        if (!s || s->isLocked) continue;
        auto* item = s->itemOnStove ? s->itemOnStove->getComponent<CookingItem>() : nullptr;
        if (item && item->isBurnt) {
            tap(name);
            return true;
        }
        if (item) ++inProgress;
        if (item && item->isCooked && cookedStove.empty()) cookedStove = name;
        if (!item && s->isFree && freeStove.empty()) freeStove = name;
    }

    struct P {
        std::string name;
        DishPlate* plate;
        int tier;  // 0 empty, -1 matches nothing
    };
    std::vector<P> plates;
    for (auto& name : d.plates) {
        auto* o = find(name);
        auto* p = o ? o->getComponent<DishPlate>() : nullptr;
        if (!p || p->isLocked || !o->activeInHierarchy() || p->isBusyFlying()) continue;
        int tier = 0;
        if (p->isMainItemPlaced) tier = tierOf(p->idOfProduct) ? tierOf(p->idOfProduct) : -1;
        plates.push_back({name, p, tier});
    }

    for (auto& p : plates)
        if (p.tier > 0 && waiting[p.tier] > 0 && since(p.name) > kPlateTapGap) {
            tap(p.name);
            return true;
        }
    for (auto& p : plates)
        if (p.tier < 0 && since(p.name) > kPlateTapGap) {
            tap(p.name);
            throwing_ = p.name;
            return true;
        }

    std::array<int, 5> atLeast{};
    int withMain = 0;
    for (auto& p : plates) {
        if (p.plate->isMainItemPlaced) ++withMain;
        for (int t = 1; t <= 3; ++t) atLeast[t] += p.tier >= t;
    }
    // Add-ons: the dispatcher gives one to the first plate that lacks it; tap only when that
    // plate is one more customer wants raised.
    for (int k = 0; k < 2; ++k) {
        auto* tray = find(d.addOns[k]);
        if (!tray || !tray->activeInHierarchy()) continue;
        const P* first = nullptr;
        for (auto& p : plates) {
            const bool has = k == 0 ? p.plate->firstAddOnAdded() : p.plate->isAdOn3Added;
            if (p.plate->isMainItemPlaced && !has) {
                first = &p;
                break;
            }
        }
        if (!first || first->tier != k + 1) continue;
        int need = 0;
        for (int t = k + 2; t <= 3; ++t) need += wanted[t];
        if (need > atLeast[k + 2]) {
            tap(d.addOns[k]);
            return true;
        }
    }

    bool freePlate = false;
    for (auto& p : plates) freePlate = freePlate || !p.plate->isMainItemPlaced;
    if (!cookedStove.empty() && freePlate && withMain < totalWanted) {
        tap(cookedStove);
        return true;
    }
    if (!freeStove.empty() && inProgress + withMain < totalWanted) {
        tap(d.tray);
        return true;
    }
    return false;
}

double KitchenBot::sinceTap(const std::string& name) const {
    auto it = lastTap_.find(name);
    return it == lastTap_.end() ? 1e9 : engine_.clock.time() - it->second;
}

bool KitchenBot::actOnMachines() {
    auto* gm = gameManager();
    if (!gm || !gm->customerManager) return false;
    auto opensFor = [&](const std::string& id, bool waitingOnly) {
        int n = 0;
        for (auto& ref : gm->customerManager->customerOnTableList)
            if (auto* c = ref.get(); c && (c->isWaiting || !waitingOnly))
                for (auto& o : c->orderID) n += o == id;
        return n;
    };

    // A cupcake for a customer about to turn angry.
    if (auto* tray = find("CupCakeTray"); tray && tray->activeInHierarchy() && sinceTap("CupCakeTray") > 1.0 &&
                                          kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME() > 0) {
        for (auto& ref : gm->customerManager->customerOnTableList) {
            auto* c = ref.get();
            if (!c || !c->isWaiting) continue;
            auto key = std::make_pair(static_cast<const void*>(c), c->servingTicket());
            auto [it, fresh] = fullPatience_.try_emplace(key, c->timeOfCustomer);
            if (!fresh && c->timeOfCustomer > it->second) it->second = c->timeOfCustomer;
            if (c->timeOfCustomer < kCalmBelow * it->second) {
                tap("CupCakeTray");
                return true;
            }
        }
    }

    // Filled juice glasses to waiting customers who ordered juice.
    int juiceWanted = opensFor("D1", true);
    for (const char* name : {"JuiceGlass1", "JuiceGlass2", "JuiceGlass3"}) {
        if (juiceWanted <= 0) break;
        auto* o = find(name);
        auto* g = o ? o->getComponent<Glass>() : nullptr;
        if (!g || !o->activeInHierarchy() || !g->isFilled || g->isSentToCustomer || sinceTap(name) < 0.5) continue;
        tap(name);
        return true;
    }

    // Cakes on their slots to waiting customers who ordered cake; the maker bakes what is missing.
    int cakesReady = 0, cakesLanded = 0;
    for (const char* name : {"CakeHolder1", "CakeHolder2", "CakeHolder3"}) {
        auto* o = find(name);
        auto* slot = o ? o->getComponent<HolderSlot>() : nullptr;
        if (!slot || !slot->itemOnPlace) continue;
        ++cakesReady;
        auto* cake = slot->itemOnPlace.get();
        auto* img = cake->getComponent<eng::Image>();
        auto* held = slot->heldItem();
        if (!img || !img->raycastTarget || !held || held->isSentToCustomer) continue;
        ++cakesLanded;
        if (opensFor("C1", true) > 0 && sinceTap(name) > 0.5) {
            engine_.tapAt(cake->position());
            lastTap_[name] = engine_.clock.time();
            ++taps_;
            tapped_.push_back("Cake on " + std::string(name));
            return true;
        }
    }
    (void)cakesLanded;
    auto* makerObj = find("CakeMaker");
    auto* maker = makerObj ? makerObj->getComponent<BatchMaker>() : nullptr;
    if (maker && makerObj->activeInHierarchy() && !maker->isWorking && opensFor("C1", false) > cakesReady) {
        tap("CakeMaker");
        return true;
    }
    return false;
}

std::string KitchenBot::play(double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        act();
        engine_.step(kFrame);
        auto v = verdict();
        if (v != "running") return v;
    }
    return verdict();
}
