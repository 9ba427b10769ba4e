/*
 * Runs a counter slot through its cycle: opened, booked by a placement, filled when the item's
 * flight ends, and freed again by freeSlot. The spec row picks the path: drinks are offered
 * halfway through the flight, while food goes through land first. isFree and itemOnPlace carry the
 * state between these steps, and the managers choose a slot by isFree.
 */
#include "kitchen/serving/holder_slot.h"

#include "core/game_constants.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace holder_kinds {
namespace {
using GC = GameConstants;
constexpr std::string_view kByCount{};
}  // namespace

// class, unlock key, tutorial id at placement, drink fly-in, scale reset on landing, plain
const HolderSpec kCakeHolder{"CakeHolder", GC::upgradeCakeMaker, "c1_Click", false, false, false};
const HolderSpec kPieHolder{"PieHolder", GC::upgradePieMaker, "C1_0_Click", false, false, false};
const HolderSpec kNanHolder{"NanHolder", GC::upgradeTandoor, "D1_2_Click", false, true, false};
const HolderSpec kGolGappyHolder{"GolGappyHolder", GC::upgradeGolGappyMaker, "D1_1_Click", false, true, false};
const HolderSpec kHummusHolder{"HummusHolder", kByCount, {}, false, true, false};
const HolderSpec kSweetStrawberryHolder{"SweetStrawberryHolder", kByCount, {}, false, true, false};
const HolderSpec kFriesHolder{"FriesHolder", GC::unlockFriesPacket, {}, false, false, true, true};
// The scale reset has no effect in the drink rows, because a drink's flight never reaches land.
const HolderSpec kCoffeeHolder{"CoffeeHolder", GC::unlockCoffee_Cups, {}, true, false, false};
const HolderSpec kThaiJuiceHolder{"ThaiJuiceHolder", GC::unlockThaiJuice, {}, true, false, false};
const HolderSpec kGlassHolder_SugerCane{"GlassHolder_SugerCane", GC::unlockJuice_Suger_Cane_Glasses, {}, true,
                                        false, false};
const HolderSpec kGlassHolder_Lassi{"GlassHolder_Lassi", GC::unlockLassiGlasses, {}, true, false, false};
const HolderSpec kGlassHolder_Soda{"GlassHolder_Soda", GC::unlockSodaGlasses, {}, true, false, false};
}  // namespace holder_kinds

void HolderSlot::upgradeItem() {
    const auto& s = spec();
    if (s.unlockKey.empty()) return;
    std::string key(s.unlockKey);
    // The fries slots read "UNLOCK_FRIES_PACKET_" + "Soup" + n.
    if (s.unlockKeepsFree) key += "Soup";
    if (kitchen::storedInt(kitchen::keyWithNumber(key, unlockedNumber)) != 1) return;
    // isFree keeps its value here, so clearing the lock does not by itself make the slot accept
    // items; placement looks at isFree.
    if (s.unlockKeepsFree) {
        isLocked = false;
        if (lockOfHolder) lockOfHolder->setActive(false);
        return;
    }
    unlockSlot();
}

// Meant for an empty slot: itemOnPlace is not cleared, so opening an occupied slot would let the
// next placement overwrite the item it holds.
void HolderSlot::unlockSlot() {
    isFree = true;
    isLocked = false;
    if (lockOfHolder) lockOfHolder->setActive(false);
}

// Null for an empty slot and also for an item without a HeldItem component, so callers must test
// the result.
HeldItem* HolderSlot::heldItem() const { return itemOnPlace ? itemOnPlace->getComponent<HeldItem>() : nullptr; }

void HolderSlot::placeItemOnPosition(eng::GameObject& item) {
    const auto& s = spec();
    eng::Ref<HolderSlot> self(this);
    eng::Ref<eng::GameObject> ref(&item);
    // Booked before the flight starts, so a second item placed while this one is in the air goes
    // to another slot.
    isFree = false;
    itemOnPlace = ref;
    if (auto* held = item.getComponent<HeldItem>()) held->holder = self;
    // Without a waypoint the item flies straight to the slot; the second move then covers no
    // distance but still takes timeToReach.
    const eng::Vec2 waypoint = movePosition ? movePosition->position() : gameObject().position();

    if (s.drink) {
        eng::tween::scale(item, 1.f, 0.5f);
        item.setParent(&gameObject(), true);
        // Offered as it sets off onto the slot, not when it lands.
        eng::tween::move(item, waypoint, 0.2f).onComplete([self, ref] {
            // Either object may be gone by the time the tween ends, hence the check. With the
            // default timeToReach, a drink is offered at 0.2 s, arrives at 0.4 s and reaches full
            // size at 0.5 s.
            if (!self || !ref) return;
            eng::tween::move(*ref, self->gameObject().position(), self->timeToReach);
            self->serveItemAuto();
        });
        return;
    }

    if (!s.tutorialId.empty()) kitchen::sendIDForTutorial(s.tutorialId);
    if (!s.plain)
        if (auto* img = item.getComponent<eng::Image>()) img->color = eng::Color{1, 1, 1, 1};
    // Matches the default flight of 0.2 + 0.2 s, so the item reaches its size as it lands; a slot
    // with another timeToReach loses that match.
    eng::tween::scale(item, scaleOfItem, 0.4f);
    if (!s.plain) kitchen::playSound(kitchen::Sound::CakeOrPiePlace, 1);
    eng::tween::move(item, waypoint, 0.2f).onComplete([self, ref] {
        if (!self || !ref) return;
        eng::tween::move(*ref, self->gameObject().position(), self->timeToReach).onComplete([self, ref] {
            if (self && ref) self->land(ref);
        });
    });
}

void HolderSlot::land(eng::Ref<eng::GameObject> item) {
    const auto& s = spec();
    if (!s.plain)
        if (auto* img = item->getComponent<eng::Image>()) img->raycastTarget = true;
    item->setParent(&gameObject(), true);
    if (s.plain) return;
    // Done after the reparenting, since local scale is relative to the parent.
    if (s.resetScaleOnLanding) item->localScale = {1, 1};
    serveItemAuto();
}

void HolderSlot::serveItemAuto() {
    if (spec().className == "GlassHolder_Soda") eng::debugLog("Hello run");
    if (auto* held = heldItem()) held->serveAuto();
}

void HolderSlot::autoServePowerUpisActive() {
    if (auto* held = heldItem()) held->autoServePowerUpisActive();
}

// Releases the slot without destroying the item; both fields change together so that a free slot
// holds no reference.
void HolderSlot::freeSlot() {
    isFree = true;
    itemOnPlace.reset();
}
