#include "scenes/kitchen_bot.h"

#include <algorithm>
#include <span>

#include "core/customer.h"
#include "core/customer_manager.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/add_on.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/dish_plate.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/pouring_machine.h"
#include "kitchen/stations/stove.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/tutorial.h"

namespace {
constexpr int kFramesBetweenTaps = 6;  // and between looks: ten a second, like a quick player
constexpr int kFramesAfterHint = 20;   // a hint's hand is read before it is followed
constexpr double kPlateTapGap = 0.7;   // never a double tap by accident
constexpr double kItemTapGap = 0.5;
constexpr double kFrame = 1.0 / 60;
constexpr float kCalmBelow = 0.56f;  // a cupcake before a customer turns angry at half patience
constexpr float kRescueFrom = 0.4f;   // share of a burn gauge run before cooked food is saved
constexpr double kStaleSeconds = 6;  // a plate no order wants this long, while one waits, goes
// Side rules of a job, as its target card shows them.
constexpr int kNoBurning = 1;
constexpr int kNoThrowing = 2;

using Names = std::vector<std::string>;

bool has(const std::set<std::string>& s, const std::string& n) { return s.count(n) > 0; }

bool visible(const eng::GameObject& o) { return o.activeInHierarchy(); }

// The product a list of bubble icons stands for, as a player reads a bubble.
const std::string* productShown(const Names& icons) {
    static const std::map<Names, std::string> byNames = [] {
        std::map<Names, std::string> m;
        const auto& cat = kitchen::catalogue();
        for (auto id : ProductCatalogue::productIds()) m.emplace(cat.getIngridientsList(id), std::string(id));
        return m;
    }();
    auto it = byNames.find(icons);
    return it == byNames.end() ? nullptr : &it->second;
}

const Names& namesOf(const std::string& product) { return kitchen::catalogue().getIngridientsList(product); }

// How far the burn gauge over a stove has run, as a player reads it; 0 while it shows the
// cooking gauge or none.
float burnShown(const Stove& s) {
    auto* frame = s.timer.get();
    if (!frame || !frame->activeInHierarchy() || s.counterImages.size() < 2) return 0;
    auto* img = frame->getComponent<eng::Image>();
    auto* fill = s.timerFill();
    auto* fillImg = fill ? fill->getComponent<eng::Image>() : nullptr;
    if (!img || !fillImg || img->sprite != s.counterImages[1]) return 0;
    return fillImg->fillAmount;
}

// The product a single item on a slot, or a glass, is served as.
std::string productOf(eng::GameObject& item) {
    if (auto* held = item.getComponent<HeldItem>()) {
        if (held->spec().productId) return held->spec().productId();
        return {};
    }
    if (item.getComponent<Glass>()) return ProductCatalogue::glass_Juice_ID();
    return {};
}
}  // namespace

// What the bot learnt of the kitchen at its first look.
struct KitchenBot::Kitchen {
    struct Tray {
        eng::Ref<CookingItem> tray;
        std::vector<eng::Ref<Stove>> stoves;
    };
    std::vector<Tray> trays;
    std::vector<eng::Ref<AddOn>> addOns;
    std::vector<eng::Ref<Stove>> stoves;
    // Dish plates in the plate dispatcher's order: a cooked item or add-on goes to the first
    // of its family that takes it.
    std::vector<eng::Ref<DishPlate>> plates;
    std::map<const DishPlate*, std::set<std::string>> family;  // products each plate builds
    std::vector<eng::Ref<SidePlate>> sidePlates;
    std::vector<eng::Ref<BatchMaker>> makers;
    std::map<const BatchMaker*, std::string> makes;
    std::vector<eng::Ref<DrinkMachine>> machines;
    std::vector<eng::Ref<HolderSlot>> slots;
    std::vector<eng::Ref<Glass>> glasses;
    eng::Ref<CupCakes> cupcakes;
    std::set<std::string> cooked;   // ingredients that come off a stove
    // Ingredients seen waiting on a side plate, and the side plates that held them.
    std::map<std::string, std::set<const SidePlate*>> viaSide;
};

void KitchenBot::KitchenDeleter::operator()(Kitchen* k) const { delete k; }

// One look: the open orders and the plates they are gathered on.
struct KitchenBot::Look {
    struct Bubble {
        Customer* customer;
        std::string product;
        std::set<std::string> needs;  // its ingredients but the plate's own name
        const Names* names;
        float patience;
        int plate = -1;
        bool plated = false;
    };
    struct PlateState {
        DishPlate* plate;
        std::set<std::string> have;  // ingredients on it, but the plate's own name
        const std::set<std::string>* family;
        int bubble = -1;
    };
    std::vector<Bubble> bubbles;
    std::vector<PlateState> plates;
    std::map<std::string, int> wanted;  // open orders by product
    int sideRule = 0;                   // the job's side rule, shown on its target card
    int servedPlates = 0;               // plates flying to a customer, back empty soon

    // The first ingredient of the bubble's list its plate lacks.
    std::string nextNeed(const PlateState& p) const {
        if (p.bubble < 0) return {};
        const auto& b = bubbles[static_cast<size_t>(p.bubble)];
        for (size_t i = 1; i < b.names->size(); ++i)
            if (!has(p.have, (*b.names)[i])) return (*b.names)[i];
        return {};
    }
};

KitchenBot::KitchenBot(eng::Engine& engine) : engine_(engine) {}

GameManager* KitchenBot::gameManager() const {
    if (gameManager_) return gameManager_.get();
    for (auto& root : engine_.world.activeScene().roots())
        if (auto* gm = root->getComponentInChildren<GameManager>(true)) {
            gameManager_ = eng::Ref<GameManager>(gm);
            return gm;
        }
    return nullptr;
}

namespace {
template <class T>
std::vector<eng::Ref<T>> refsIn(eng::GameObject& root) {
    std::vector<T*> found;
    root.getComponentsInChildren<T>(found, true);
    std::vector<eng::Ref<T>> out;
    for (auto* t : found) out.emplace_back(t);
    return out;
}

bool isUnder(const eng::GameObject& obj, const eng::GameObject& root) {
    for (auto* p = obj.parent(); p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// A copy made by a tap lies on a stove or on a plate; a tray or a source sits on its own.
bool isCopy(const eng::GameObject& obj) {
    for (auto* p = obj.parent(); p; p = p->parent())
        if (p->getComponent<Stove>() || p->getComponent<OrderServingScript>()) return true;
    return false;
}
template <class T>
std::vector<eng::Ref<T>> sourcesIn(eng::GameObject& root) {
    auto all = refsIn<T>(root);
    std::erase_if(all, [](auto& t) { return isCopy(t->gameObject()); });
    return all;
}
}  // namespace

bool KitchenBot::learn() {
    // A kitchen learned in a level that has since been left (home, next, replay) is forgotten.
    auto* gm = gameManager();
    if (kitchen_ && gm && learnedFor_.get() == gm) return true;
    if (kitchen_) {
        kitchen_.reset();
        learnedFor_ = {};
        // Keyed by address: a new scene's objects may reuse the old ones'.
        lastTap_.clear();
        unwantedSince_.clear();
        hintTaps_ = 0;
    }
    if (!gm || !gm->plateManager || !gm->customerManager) return false;
    const auto r = static_cast<size_t>(gm->gpNumber);
    eng::GameObject* root = r < gm->gplays.size() ? gm->gplays[r].get() : nullptr;
    if (!root) return false;
    std::unique_ptr<Kitchen, KitchenDeleter> k(new Kitchen);
    const auto& cat = kitchen::catalogue();

    std::vector<Stove*> stoves;
    for (auto& tray : sourcesIn<CookingItem>(*root)) {
        if (tray->occupiesStove) continue;
        Kitchen::Tray t{tray, {}};
        stoves.clear();
        if (gm->stoveManager) gm->stoveManager->stovesFor(*tray, stoves);
        for (auto* s : stoves) t.stoves.emplace_back(s);
        k->cooked.insert(tray->nameOfItem);
        k->trays.push_back(std::move(t));
    }
    k->addOns = sourcesIn<AddOn>(*root);
    k->stoves = refsIn<Stove>(*root);
    for (auto* p : gm->plateManager->servingPlates()) {
        auto* dish = dynamic_cast<DishPlate*>(p);
        if (!dish || !isUnder(dish->gameObject(), *root)) continue;
        k->plates.emplace_back(dish);
        auto& fam = k->family[dish];
        // A plate builds the products its own combo turns their ingredient list into.
        for (auto id : ProductCatalogue::productIds()) {
            const auto& names = cat.getIngridientsList(id);
            if (names.size() < 2) continue;
            if ((cat.*dish->spec().combo)(std::span<const std::string>(names)) == id) fam.insert(std::string(id));
        }
    }
    k->sidePlates = refsIn<SidePlate>(*root);
    k->makers = refsIn<BatchMaker>(*root);
    for (auto& m : k->makers)
        if (m->item) k->makes[m.get()] = productOf(*m->item);
    k->machines = refsIn<DrinkMachine>(*root);
    k->slots = refsIn<HolderSlot>(*root);
    k->glasses = refsIn<Glass>(*root);
    auto cupcakes = refsIn<CupCakes>(*root);
    if (!cupcakes.empty()) k->cupcakes = cupcakes.front();
    kitchen_ = std::move(k);
    learnedFor_ = eng::Ref<GameManager>(gm);
    return true;
}

std::set<std::string> KitchenBot::servableProducts() {
    std::set<std::string> out;
    if (!learn()) return out;
    auto& k = *kitchen_;
    std::set<std::string> sources;
    for (auto& t : k.trays)
        if (t.tray && visible(t.tray->gameObject()) &&
            std::any_of(t.stoves.begin(), t.stoves.end(),
                        [](auto& s) { return s && !s->isLocked && visible(s->gameObject()); }))
            sources.insert(t.tray->nameOfItem);
    for (auto& a : k.addOns)
        if (a && visible(a->gameObject())) sources.insert(a->nameOfItem);
    for (auto& [plate, fam] : k.family) {
        if (plate->isLocked || !visible(plate->gameObject())) continue;
        for (auto& id : fam) {
            const auto& names = namesOf(id);
            if (std::all_of(names.begin() + 1, names.end(), [&](auto& n) { return has(sources, n); }))
                out.insert(id);
        }
    }
    for (auto& m : k.makers)
        if (m && visible(m->gameObject()) && !k.makes[m.get()].empty()) out.insert(k.makes[m.get()]);
    for (auto& m : k.machines)
        if (m && visible(m->gameObject()) && !m->isLocked && m->glass) {
            if (auto id = productOf(*m->glass); !id.empty()) out.insert(id);
        }
    for (auto& g : k.glasses)
        if (g && visible(g->gameObject())) out.insert(ProductCatalogue::glass_Juice_ID());
    return out;
}

void KitchenBot::tap(eng::GameObject& obj, const std::string& label) {
    engine_.tapAt(obj.position());
    lastTap_[&obj] = engine_.clock.time();
    cooldown_ = kFramesBetweenTaps;
    ++taps_;
    tapped_.push_back(label);
}

double KitchenBot::sinceTap(const eng::GameObject& obj) const {
    auto it = lastTap_.find(&obj);
    return it == lastTap_.end() ? 1e9 : engine_.clock.time() - it->second;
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

// A hint that leads the kitchen (its other objects take no taps yet) is followed: tap what the
// hand points at, a few times; a hand that stays on its object after that waits for something
// else. A hint in a kitchen the player already runs is only advice, and the bot knows better.
bool KitchenBot::followHint() {
    constexpr int kTapsPerHint = 3;
    auto* t = Tutorial::instance();
    auto* target = t ? t->handTarget() : nullptr;
    if (!target || !kitchen_) return false;
    auto off = [](const eng::GameObject& o) {
        auto* img = o.getComponent<eng::Image>();
        return visible(o) && img && !img->raycastTarget;
    };
    bool led = false;
    for (auto& t : kitchen_->trays) led = led || (t.tray && off(t.tray->gameObject()));
    for (auto& p : kitchen_->plates) led = led || (p && !p->isLocked && off(p->gameObject()));
    if (!led) return false;
    if (hintTarget_.get() != target) {
        hintTarget_ = eng::Ref<eng::GameObject>(target);
        hintTaps_ = 0;
    }
    if (++hintTaps_ > kTapsPerHint) return false;
    engine_.tapAt(target->position());
    cooldown_ = kFramesAfterHint;
    ++taps_;
    tapped_.push_back(target->name);
    return true;
}

// The first free auto-serve waits on the player: take it, as a new player would.
bool KitchenBot::offerTaken() {
    for (const char* path : {"Dialogs/AutoServeOverlay/AutoServeBuyDialogue/Free", "GamePlayUI/AutoServeHighlight"}) {
        auto* offer = engine_.world.find(path);
        if (!offer || !offer->activeInHierarchy()) continue;
        auto* target = std::string_view(path).ends_with("Highlight") ? engine_.world.find("GamePlayUI/AutoServe") : offer;
        if (!target) continue;
        tap(*target, target->name);
        return true;
    }
    return false;
}

bool KitchenBot::act() {
    if (cooldown_ > 0) {
        --cooldown_;
        return false;
    }
    cooldown_ = kFramesBetweenTaps;
    learn();  // before the first tap makes copies of the trays
    if (followHint() || offerTaken()) return true;
    auto* gm = gameManager();
    if (!kitchen_ || !gm) return false;
    if (throwing_) {
        auto* plate = throwing_.get();
        throwing_.reset();
        tap(*plate, plate->name);
        return true;
    }
    auto& k = *kitchen_;

    Look look;
    look.sideRule = gm->sideTarget;
    // The open orders: each visible bubble's icons, unless a dish is already flying to it.
    for (auto& ref : gm->customerManager->customerOnTableList) {
        auto* c = ref.get();
        if (!c || !c->isWaiting) continue;
        const float patience = c->patienceBar ? c->patienceBar->fillAmount : 1.f;
        for (size_t i = 0; i < c->orders.size(); ++i) {
            auto* bubble = c->orders[i].get();
            if (!bubble || !bubble->activeSelf()) continue;
            if (i < c->orderID.size() && c->orderID[i] == kGarbageCustomerId) continue;
            Names icons;
            for (auto& icon : bubble->children())
                if (icon->activeSelf())
                    if (auto* label = icon->getComponent<IngridientName>()) icons.push_back(label->ingridientName);
            const std::string* product = productShown(icons);
            if (!product) continue;
            const Names& names = namesOf(*product);
            Look::Bubble b{c, *product, std::set<std::string>(names.begin() + 1, names.end()), &names, patience};
            look.bubbles.push_back(std::move(b));
            ++look.wanted[*product];
        }
    }
    // The least patient first.
    std::stable_sort(look.bubbles.begin(), look.bubbles.end(),
                     [](auto& a, auto& b) { return a.patience < b.patience; });

    for (auto& ref : k.plates) {
        auto* p = ref.get();
        if (!p || p->isLocked || !visible(p->gameObject())) continue;
        if (p->isSentToCustomer) ++look.servedPlates;
        if (p->isBusyFlying()) continue;
        Look::PlateState s{p, {}, &k.family[p]};
        for (auto& n : p->orderNames) s.have.insert(n);
        look.plates.push_back(std::move(s));
    }
    for (auto& b : look.bubbles)
        for (auto& p : look.plates) b.plated = b.plated || has(*p.family, b.product);
    // Plates to orders, least patient first: each takes a plate that finishes its dish, else
    // the furthest plate on its way to it (the first such, in the dispatcher's order). So a
    // dish half built for an impatient customer is not handed to a later one whose smaller
    // order it happens to complete.
    auto headOf = [](const Look::Bubble& b) { return (*b.names)[0]; };
    auto fits = [&](const Look::PlateState& p, const Look::Bubble& b, bool whole) {
        if (p.bubble >= 0 || !has(*p.family, b.product)) return false;
        size_t extra = 0;
        for (auto& n : p.have) {
            if (n == headOf(b)) continue;
            if (!has(b.needs, n)) return false;
            ++extra;
        }
        return !whole || extra == b.needs.size();
    };
    for (size_t bi = 0; bi < look.bubbles.size(); ++bi) {
        auto& b = look.bubbles[bi];
        if (!b.plated) continue;
        int best = -1;
        bool bestWhole = false;
        for (size_t pi = 0; pi < look.plates.size(); ++pi) {
            const auto& p = look.plates[pi];
            if (!fits(p, b, false)) continue;
            const bool whole = fits(p, b, true);
            if (best < 0 || whole > bestWhole ||
                (whole == bestWhole && p.have.size() > look.plates[static_cast<size_t>(best)].have.size())) {
                best = static_cast<int>(pi);
                bestWhole = whole;
            }
        }
        if (best < 0) continue;
        b.plate = best;
        look.plates[static_cast<size_t>(best)].bubble = static_cast<int>(bi);
    }

    // Burnt food goes to the bin first.
    for (auto& ref : k.stoves) {
        auto* s = ref.get();
        if (!s || s->isLocked || !s->itemOnStove) continue;
        auto* item = s->itemOnStove->getComponent<CookingItem>();
        if (item && item->isBurnt && !item->isOnWayToBin() && sinceTap(s->gameObject()) > kItemTapGap) {
            tap(s->gameObject(), s->gameObject().name);
            return true;
        }
    }
    if (serve(look) || cupcake(look) || gather(look) || make(look)) return true;
    return false;
}

bool KitchenBot::serve(Look& look) {
    // Finished dishes to their orders.
    for (auto& p : look.plates) {
        if (p.bubble < 0 || !p.plate->isReadyToServe() || !look.nextNeed(p).empty()) continue;
        auto& obj = p.plate->gameObject();
        if (sinceTap(obj) <= kPlateTapGap) continue;
        tap(obj, obj.name);
        return true;
    }
    // Single items on their slots, and filled glasses.
    for (auto& ref : kitchen_->slots) {
        auto* slot = ref.get();
        if (!slot || !slot->itemOnPlace) continue;
        auto& item = *slot->itemOnPlace;
        auto* img = item.getComponent<eng::Image>();
        auto* held = slot->heldItem();
        if (!img || !img->raycastTarget || !held || held->isSentToCustomer || !visible(item)) continue;
        auto& want = look.wanted[productOf(item)];
        if (want <= 0) continue;
        --want;
        if (sinceTap(slot->gameObject()) <= kItemTapGap) continue;
        engine_.tapAt(item.position());
        lastTap_[&slot->gameObject()] = engine_.clock.time();
        cooldown_ = kFramesBetweenTaps;
        ++taps_;
        tapped_.push_back(std::string(held->spec().className) + " on " + slot->gameObject().name);
        return true;
    }
    for (auto& ref : kitchen_->glasses) {
        auto* g = ref.get();
        if (!g || !visible(g->gameObject()) || !g->isFilled || g->isSentToCustomer) continue;
        auto& want = look.wanted[productOf(g->gameObject())];
        if (want <= 0) continue;
        --want;
        if (sinceTap(g->gameObject()) <= kItemTapGap) continue;
        tap(g->gameObject(), g->gameObject().name);
        return true;
    }
    // A plate no order of its family could ever take goes to the bin (two taps); so does one
    // that no open order takes for a while when another order of its family has no plate.
    const double now = engine_.clock.time();
    for (auto& p : look.plates) {
        auto& obj = p.plate->gameObject();
        if (p.have.empty() || p.bubble >= 0) {
            unwantedSince_.erase(&obj);
            continue;
        }
        const double since = unwantedSince_.try_emplace(&obj, now).first->second;
        bool possible = false;
        for (auto& id : *p.family) {
            const auto& names = namesOf(id);
            possible = possible || std::all_of(p.have.begin(), p.have.end(), [&](auto& n) {
                           return std::find(names.begin(), names.end(), n) != names.end();
                       });
        }
        const bool blocking = std::any_of(look.bubbles.begin(), look.bubbles.end(), [&](auto& b) {
            return b.plate < 0 && has(*p.family, b.product);
        });
        const bool stale = blocking && now - since >= kStaleSeconds;
        if ((possible && !stale) || look.sideRule == kNoThrowing || sinceTap(obj) <= kPlateTapGap) continue;
        unwantedSince_.erase(&obj);
        tap(obj, obj.name);
        throwing_ = eng::Ref<eng::GameObject>(&obj);
        return true;
    }
    return false;
}

bool KitchenBot::cupcake(Look& look) {
    auto* tray = kitchen_->cupcakes.get();
    if (!tray || !visible(tray->gameObject()) || sinceTap(tray->gameObject()) <= 1.0 ||
        kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME() <= 0)
        return false;
    for (auto& b : look.bubbles)
        if (b.patience < kCalmBelow) {
            tap(tray->gameObject(), tray->gameObject().name);
            return true;
        }
    return false;
}

// Puts the next ingredient on the plates that wait for it: a cooked item off its stove, an
// add-on from its tray, a part waiting on a side plate. Every such source hands its item to
// the first plate of the family that takes it, so a source is tapped only when that plate's
// order wants that ingredient next (a cooked part: at all).
bool KitchenBot::gather(Look& look) {
    auto& k = *kitchen_;
    std::map<std::string, int> lacking;  // filled below, before the first use
    // Whether any dish of the plate's family has `n` among its parts.
    auto inFamily = [&](const auto& p, const std::string& n) {
        for (auto& id : *p.family) {
            const auto& names = namesOf(id);
            if (std::find(names.begin() + 1, names.end(), n) != names.end()) return true;
        }
        return false;
    };
    auto firstTakerWants = [&](const std::string& n) {
        const bool cooked = has(k.cooked, n);
        for (auto& p : look.plates) {
            if (!inFamily(p, n) || has(p.have, n)) continue;
            // Add-ons go only onto a plate with its dish on it; cooked parts onto any.
            if (!cooked && !p.plate->isMainItemPlaced) continue;
            if (look.nextNeed(p) == n) return true;
            if (!cooked) return false;
            // A dish is the same whichever of its cooked parts comes first, so a cooked part
            // goes to a plate whose order needs it, or to a free plate when an order lacks it:
            // better a dish started than the food burning while its plate waits for another.
            if (p.bubble >= 0) return has(look.bubbles[static_cast<size_t>(p.bubble)].needs, n);
            return p.have.empty() && lacking[n] > 0;
        }
        return false;
    };
    // Cooked food about to burn is better on a plate than in the bin: the first plate that
    // takes it, if that still makes a dish (of its own order, when it has one).
    auto firstTakerKeeps = [&](const std::string& n) {
        for (auto& p : look.plates) {
            if (!inFamily(p, n) || has(p.have, n)) continue;
            if (p.bubble >= 0) return has(look.bubbles[static_cast<size_t>(p.bubble)].needs, n);
            for (auto& id : *p.family) {
                const auto& names = namesOf(id);
                auto in = [&](const std::string& x) { return std::find(names.begin() + 1, names.end(), x) != names.end(); };
                if (in(n) && std::all_of(p.have.begin(), p.have.end(), in)) return true;
            }
            return false;
        }
        return false;
    };
    // How many orders still lack each ingredient, and how many are on their way to them.
    // An order without a plate is cooked for ahead only when a plate is about to be free: one
    // flying to a customer, or a dish of its family that has all its cooked parts (it waits
    // for add-ons or to be served).
    std::map<std::string, int> coming, waitingAside;
    std::set<size_t> freeing;
    for (auto& b : look.bubbles) {
        if (!b.plated) continue;
        const std::set<std::string>* have = nullptr;
        if (b.plate >= 0) {
            have = &look.plates[static_cast<size_t>(b.plate)].have;
        } else {
            bool ahead = false;
            if (look.servedPlates > 0) {
                --look.servedPlates;
                ahead = true;
            }
            for (size_t i = 0; i < look.plates.size() && !ahead; ++i) {
                auto& p = look.plates[i];
                if (p.bubble < 0 || !has(*p.family, b.product) || freeing.count(i)) continue;
                const auto& order = look.bubbles[static_cast<size_t>(p.bubble)];
                const bool cooking = std::any_of(order.needs.begin(), order.needs.end(),
                                                 [&](auto& n) { return has(k.cooked, n) && !has(p.have, n); });
                if (!cooking) ahead = freeing.insert(i).second;
            }
            if (!ahead) continue;
        }
        for (auto& n : b.needs)
            if (!have || !has(*have, n)) ++lacking[n];
    }
    for (auto& ref : k.stoves)
        if (auto* s = ref.get(); s && s->itemOnStove)
            if (auto* item = s->itemOnStove->getComponent<CookingItem>(); item && !item->isBurnt)
                ++coming[item->nameOfItem];
    for (auto& ref : k.sidePlates) {
        auto* sp = ref.get();
        if (!sp || !sp->held()) continue;
        auto* item = sp->held()->getComponent<TappingItems>();
        if (!item) continue;
        k.viaSide[item->nameOfItem].insert(sp);
        ++coming[item->nameOfItem];
        ++waitingAside[item->nameOfItem];
    }

    // Parts waiting on side plates.
    for (auto& ref : k.sidePlates) {
        auto* sp = ref.get();
        if (!sp || !sp->held() || sp->isLocked || !visible(sp->gameObject())) continue;
        auto* item = sp->held()->getComponent<TappingItems>();
        auto& obj = sp->gameObject();
        if (!item || sinceTap(obj) <= kItemTapGap || !firstTakerWants(item->nameOfItem)) continue;
        tap(obj, obj.name);
        return true;
    }
    auto sideFree = [&](const std::string& n) {
        for (auto& ref : k.sidePlates)
            if (auto* sp = ref.get(); sp && k.viaSide[n].count(sp) && !sp->isLocked && visible(sp->gameObject()) &&
                                      !sp->held())
                return true;
        return false;
    };
    // Cooked food off the stoves.
    for (auto& ref : k.stoves) {
        auto* s = ref.get();
        if (!s || s->isLocked || !s->itemOnStove) continue;
        auto* item = s->itemOnStove->getComponent<CookingItem>();
        if (!item || !item->isCooked || item->isBurnt) continue;
        const std::string& n = item->nameOfItem;
        const bool go = k.viaSide.count(n) ? sideFree(n) && lacking[n] > waitingAside[n]
                                           : firstTakerWants(n) || (burnShown(*s) >= kRescueFrom && firstTakerKeeps(n));
        if (!go || sinceTap(s->gameObject()) <= kItemTapGap) continue;
        tap(s->gameObject(), s->gameObject().name);
        return true;
    }
    // Raw food onto free stoves, as much as the orders lack.
    for (auto& t : k.trays) {
        auto* tray = t.tray.get();
        if (!tray || !visible(tray->gameObject())) continue;
        const std::string& n = tray->nameOfItem;
        if (lacking[n] <= coming[n]) continue;
        const bool freeStove = std::any_of(t.stoves.begin(), t.stoves.end(), [](auto& s) {
            return s && !s->isLocked && s->isFree && !s->itemOnStove && visible(s->gameObject());
        });
        if (!freeStove || sinceTap(tray->gameObject()) <= kItemTapGap) continue;
        ++coming[n];
        tap(tray->gameObject(), tray->gameObject().name);
        return true;
    }
    // Add-ons from their trays.
    for (auto& ref : k.addOns) {
        auto* a = ref.get();
        if (!a || !visible(a->gameObject()) || !a->isClickable) continue;
        if (auto* cutter = dynamic_cast<CuttingAddOn*>(a); cutter && cutter->isCutting) continue;
        if (auto* mixer = dynamic_cast<MixingAddOn*>(a); mixer && mixer->isMixing) continue;
        const std::string& n = a->nameOfItem;
        const bool go = k.viaSide.count(n) ? lacking[n] > coming[n] && sideFree(n) : firstTakerWants(n);
        if (!go || sinceTap(a->gameObject()) <= kItemTapGap) continue;
        tap(a->gameObject(), a->gameObject().name);
        return true;
    }
    return false;
}

// Makers bake what the open orders want beyond what already lies on the slots.
bool KitchenBot::make(Look& look) {
    auto& k = *kitchen_;
    std::map<std::string, int> onSlots;
    for (auto& ref : k.slots)
        if (auto* slot = ref.get(); slot && slot->itemOnPlace)
            if (auto* held = slot->heldItem(); held && !held->isSentToCustomer) ++onSlots[productOf(*slot->itemOnPlace)];
    for (auto& ref : k.makers) {
        auto* m = ref.get();
        if (!m || !visible(m->gameObject()) || m->isWorking) continue;
        const std::string& id = k.makes[m];
        if (id.empty() || look.wanted[id] <= onSlots[id] || sinceTap(m->gameObject()) <= kItemTapGap) continue;
        tap(m->gameObject(), m->gameObject().name);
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
