/*
 * Serves single items from their holder slot to a customer, driven by one constant row of data per
 * kind. A tap (onClick) or auto-serve (serveAuto) ends in offer, which stamps product id and price
 * on the item and passes it to the level or to the holder manager, as the row's route says.
 * isSentToCustomer is the state that ties the steps together: it blocks a second offer while the
 * item is on its way, and onServingAction clears it, frees the slot and destroys the item. Fries
 * and the soda glass override the parts where a row is not enough.
 */
#include "kitchen/serving/served_items.h"

#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/pouring_machine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace served_kinds {
namespace {
using GC = GameConstants;
using PG = ProductsGame;
using Route = ServedSpec::Route;
ItemsEconomy& eco() { return kitchen::economy(); }
constexpr std::string_view kNoKey{};
}  // namespace

// class, product id, price, tutorial flag, look key, look counter, tap needs clickable,
// refusal animation, hand-over route, drink
const ServedSpec kNan{"Nan", &PG::nan_ID, [] { return eco().PRICE_OF_NAN(); }, GC::nanClickedTutorialPlayed,
                      GC::upgradeTandoor, kNoKey, true, true, Route::Level, false};
const ServedSpec kGolGappy{"GolGappy", &PG::golGappy_ID, [] { return eco().PRICE_OF_GOL_GAPPY(); },
                           GC::isGolGappyClickedTutorialPlayed, GC::upgradeGolGappyMaker, kNoKey, true, true,
                           Route::Level, false};
// The look comes from a counter here, so the look key stays empty; lookLevel tries the counter
// first and would ignore a key given beside it.
const ServedSpec kHummus{"Hummus", &PG::hummus_ID, [] { return eco().PRICE_OF_HUMMUS(); },
                         GC::hummusClickedTutorialPlayed, kNoKey, GC::hummasUpdateCounter, true, true, Route::Level,
                         false};
const ServedSpec kSweetStrawberry{"SweetStrawberry", &PG::sweetStrawberry_ID,
                                  [] { return eco().PRICE_OF_SWEET_STRAWBERRY(); },
                                  GC::strawberryClickedTutorialPlayed, kNoKey, GC::sweetStrawberryUpdateCounter, true,
                                  true, Route::Level, false};
const ServedSpec kPie{"Pie", &PG::pie_ID, [] { return eco().PRICE_OF_PIE(); }, GC::isPieTutorialPlayed,
                      GC::upgradePieMaker, kNoKey, true, true, Route::Level, false};
const ServedSpec kCake{"Cake", &PG::cake_ID, [] { return eco().PRICE_OF_CAKE(); }, GC::isCakePlateTutorialPlayed,
                       GC::upgradeCakeMaker, kNoKey, true, true, Route::Level, false};
// A null product id makes offer leave idOfProduct as the template set it. The price is read at
// each offer, so a change made by Fries::awake or Fries::upgradeItem applies to fries already
// lying there.
const ServedSpec kFries{"Fries", nullptr, [] { return eco().PRICE_OF_FRIES(); }, GC::isFriesClickedTutorialPlayed,
                        kNoKey, kNoKey, false, false, Route::Level, false};
// The drink flag and the route are independent: the flag makes a serve restart the machine and an
// upgrade resize the image, while the route picks the receiver.
const ServedSpec kCoffeeCup{"CoffeeCup", &PG::coffee_ID, [] { return eco().PRICE_OF_COFFEE(); },
                            GC::isCoffeeTutorialPlayed, GC::unlockCoffee_Cups, kNoKey, true, true,
                            Route::IndianDishes, true};
const ServedSpec kSugerCan_JuiceGlass{"SugerCan_JuiceGlass", &PG::glass_Suger_Can_ID,
                                      [] { return eco().PRICE_OF_JUICE_SUGER_CANE(); }, GC::isugerCaneTutorialPlayed,
                                      GC::unlockJuice_Suger_Cane_Glasses, kNoKey, true, true, Route::IndianDishes,
                                      true};
const ServedSpec kThaiJuiceGlass{"ThaiJuiceGlass", &PG::thaiJuice_ID, [] { return eco().PRICE_OF_THAI_JUICE(); },
                                 GC::isThaiJuiceTutorialPlayed, GC::unlockThaiJuice, kNoKey, true, true,
                                 Route::IndianDishes, true};
// The lassi glass stays tappable under auto-serve and bounces before it is offered.
const ServedSpec kGlass_Lassi{"Glass_Lassi", &PG::glass_Lassi_ID, [] { return eco().PRICE_OF_LASSI_GLASS(); },
                              GC::islassiGlassTutorialPlayed, GC::unlockLassiGlasses, kNoKey, false, true,
                              Route::IndianDishes, true, true};
// Unlike the other drinks, the soda glass is handed to the level directly, so its taps need
// gameManager and not the holder manager.
const ServedSpec kGlass_Soda{"Glass_Soda", &PG::glass_Soda_ID, [] { return eco().PRICE_OF_SODA_COLD_DRINK(); },
                             GC::isSodaDrinkTutorialPlayed, GC::unlockSodaGlasses, kNoKey, true, true, Route::Level,
                             true};
}  // namespace served_kinds

// Gives the index into the upgrade images. A counter other than 1 or 2 counts as 0, so a stored 3
// shows the basic look; with neither counter nor key the level is 0.
int HeldItem::lookLevel() const {
    const auto& s = spec();
    if (!s.lookCounter.empty()) {
        const int counter = kitchen::storedInt(s.lookCounter);
        return counter == 2 ? 2 : counter == 1 ? 1 : 0;
    }
    return s.lookKey.empty() ? 0 : kitchen::upgradeLevel(s.lookKey);
}

// An item without a holder ignores taps, which covers templates and items not yet placed.
void HeldItem::onClick() {
    const auto& s = spec();
    if (!holder) return;
    if (s.tapNeedsClickable && !isClickable) return;
    // On its way to a customer already: a second tap must not serve it twice.
    if (isSentToCustomer) return;
    if (kitchen::storedInt(s.tutorialFlag) == 1) kitchen::offTutorial();
    offer();
    // The flag still being unset after the offer means that nobody took the item, so it plays its
    // animation and stays on its slot for another try.
    if (!isSentToCustomer && s.refusalAnimation) ItemAnimation::playOn(&gameObject());
}

// Needs a slot and the auto-serve flag, but not isClickable, so items can be served automatically
// while taps on them are blocked.
void HeldItem::serveAuto() {
    if (!holder || !isAutoServeOn || isSentToCustomer) return;
    if (!spec().bounceBeforeAutoServe) {
        offer();
        return;
    }
    // The bounce takes 0.05 + 0.1 + 0.1 = 0.25 seconds before the offer. The item may be destroyed
    // in that time, so each step holds a reference and checks it instead of using this.
    eng::Ref<HeldItem> self(this);
    auto& o = gameObject();
    eng::tween::scale(o, 1.1f, 0.05f).onComplete([self] {
        if (!self) return;
        eng::tween::scale(self->gameObject(), 0.8f, 0.1f).onComplete([self] {
            if (!self) return;
            eng::tween::scale(self->gameObject(), 1.0f, 0.1f).onComplete([self] {
                // Another bounce or a tap may have sent it meanwhile.
                if (self && !self->isSentToCustomer) self->offer();
            });
        });
    });
}

// Id and price must be on the item before handOver, since the receiver gets just the game object
// and has to read them from it.
void HeldItem::offer() {
    const auto& s = spec();
    if (s.productId) idOfProduct = s.productId();
    PRICE_OF_SERVING_ITEM(s.price());
    handOver();
}

// When the manager for the route is not set nothing happens: the item keeps its slot and
// isSentToCustomer stays as it was.
void HeldItem::handOver() {
    if (spec().route == ServedSpec::Route::IndianDishes) {
        if (indianDishesHolderManager) indianDishesHolderManager->clickedOnItemForServing(gameObject());
        return;
    }
    if (gameManager) gameManager->clickedOnItemForServing(gameObject());
}

// The slot is freed before the reference to it is dropped, and the machine is restarted after
// that, so a new glass can find the place empty.
void HeldItem::onServingAction() {
    isSentToCustomer = false;
    if (holder) holder->freeSlot();
    holder.reset();
    if (spec().drink && machine) machine->startJuicer();
    // Served is gone, under auto-serve too: hidden at once, freed at the end of the frame,
    // so an endless level does not pile up hidden items.
    gameObject().setActive(false);
    eng::destroy(&gameObject());
}

// The current sprite is the fallback for a level without an image. Drinks are resized as well,
// because their glasses may differ in size from level to level.
void HeldItem::upgradeItem() {
    auto* img = gameObject().getComponent<eng::Image>();
    if (!img || upgradeImage.empty()) return;
    img->sprite = kitchen::elementOr(upgradeImage, lookLevel(), img->sprite);
    if (spec().drink) img->setNativeSize();
}

void HeldItem::deleteObject() { eng::destroy(&gameObject()); }

// --- fries ---

void Fries::awake() {
    HeldItem::awake();
    const std::string key = std::string(GameConstants::unlockFriesPacket) + std::string(GameConstants::coinsUpgraded);
    // This sets the price in the shared economy, not on this one packet, and the kFries row reads
    // it back from there.
    if (kitchen::storedInt(key) == 1) kitchen::economy().PRICE_OF_FRIES(15);
}

// The loop does not stop at the first bought step, so the highest one wins: with steps 1 and 3
// bought the price goes to 8, then 12, and the look ends at index 2. With none bought, price and
// look stay as they are.
void Fries::upgradeItem() {
    static constexpr int kPrices[3] = {8, 10, 12};
    auto* img = gameObject().getComponent<eng::Image>();
    for (int i = 0; i < 3; ++i) {
        const std::string key = std::string(GameConstants::unlockFriesPacket) + "Soup" + std::to_string(i + 1);
        if (kitchen::storedInt(key) != 1) continue;
        if (img) img->sprite = kitchen::elementOr(upgradeImage, i, img->sprite);
        kitchen::economy().PRICE_OF_FRIES(kPrices[i]);
    }
}

// --- soda glass ---

void Glass_Soda::serveAuto() {
    eng::debugLog("Hello in");
    if (!holder || !isAutoServeOn || isSentToCustomer) return;
    eng::debugLog("In Function");
    offer();
}

// The table look is just stored in tableImage, while the sprite gets the look for the juicer; both
// follow the same level.
void Glass_Soda::upgradeItem() {
    const int level = lookLevel();
    tableImage = kitchen::elementOr(upgradeTableImage, level, tableImage);
    if (auto* img = gameObject().getComponent<eng::Image>()) {
        img->sprite = kitchen::elementOr(upgradeImage, level, img->sprite);
        img->setNativeSize();
    }
    // The fill is a separate image on the first child, so it needs its own sprite and size to
    // match the new glass.
    if (auto* fill = gameObject().child(0))
        if (auto* img = fill->getComponent<eng::Image>()) {
            img->sprite = kitchen::elementOr(fillImages, level, img->sprite);
            img->setNativeSize();
        }
}
