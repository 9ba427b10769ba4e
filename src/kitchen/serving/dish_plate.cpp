/*
 * Implements the shared life of a plate: take a cooked item, take add-ons, be served or binned,
 * then come back empty. Both placeItem() and commonThings() end in scalePlate(), which adds the
 * item's name and price, recomputes the product id from orderNames and finally offers the plate to
 * auto-serve. Flags for what lies on the plate must therefore be set before that call. Serving and
 * the bin both end in resetPlate(), which clears this state and shows the plate again after a
 * short delay. Family differences come from the DishPlateSpec rows in plate_kinds.
 */
#include "kitchen/serving/dish_plate.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "core/products_game.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/tween.h"

namespace {
constexpr float kFlightToBin = 0.3f;
// Seconds a plate stays hidden after a reset.
constexpr float kScaleBack = 0.3f;

eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }

// Does nothing for an object without an image.
void setTakesTaps(eng::GameObject& obj, bool on) {
    if (auto* img = obj.getComponent<eng::Image>()) img->raycastTarget = on;
}
}  // namespace

// A ready plate goes to the manager. With auto-serve on, taps on a plate that is not ready count
// towards throwing it away; otherwise an unlocked plate just plays its tap animation.
void DishPlate::onClick() {
    // A plate on its way to a customer or to the bin ignores taps.
    if (isBusyFlying()) return;
    if (isReadyToServe() && isClickable) {
        if (kitchen::storedInt(spec().tapTutorialFlag) == 1) kitchen::offTutorial();
        ItemAnimation::playOn(&gameObject());
        if (plateManager) plateManager->clickedOnPlate(gameObject());
    } else if (isAutoServeOn) {
        increaseDoubleTapCounter();
    } else if (!isLocked) {
        ItemAnimation::playOn(&gameObject());
    }
}

// Opens the plate when the stored value for its own number is exactly 1. It does not lock a plate
// again, so any other value leaves the state alone.
void DishPlate::upgradeItems() {
    if (kitchen::storedInt(kitchen::keyWithNumber(spec().unlockKeyPrefix, unlockedNumber)) != 1)
        return;
    isLocked = false;
    if (auto* p = gameObject().parent()) p->setActive(true);
    if (lockOfPlate) lockOfPlate->setActive(false);
}

void DishPlate::placeItem(eng::GameObject& item) {
    const auto& s = spec();
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    kitchen::sendIDForTutorial(s.placementStepId);
    // The plate's own name goes in first and scalePlate() adds the item's name after it, so a new
    // dish starts as plate name, item name.
    orderNames.push_back(nameOfItem);
    // Must be set before scalePlate(), which ends by trying auto-serve.
    isMainItemPlaced = true;
    // The jalaibi comes from a sheera bowl, which has already freed its stove.
    settleCookedItem(item, s.mainFromSheera || s.plateLookOnItem, !s.mainFromSheera);
    scalePlate(item);
}

// Moves a cooked item onto the plate and gives it its plate picture, either on its own image or on
// its first child. The item stops taking taps, so that they reach the plate beneath.
void DishPlate::settleCookedItem(eng::GameObject& item, bool lookOnOwnImage, bool freeStove) {
    auto* cooked = item.getComponent<CookingItem>();
    // Falls back to the plate's own position when no anchor is set.
    const eng::Vec2 at = positionOfItems ? positionOfItems->position() : gameObject().position();
    auto* picture = item.child(0);
    item.setPosition(at);
    if (picture) picture->setPosition(at);
    setTakesTaps(item, false);
    const std::string look = cooked ? cooked->plateCookingItemImage : std::string();
    if (lookOnOwnImage) {
        if (auto* img = imageOf(&item)) {
            img->sprite = look;
            img->color.a = 1;
            img->setNativeSize();
        }
    } else if (auto* img = imageOf(picture)) {
        img->sprite = look;
    }
    if (freeStove && cooked) cooked->doFreeStove();
    if (parentOfItems) item.setParent(parentOfItems.get(), true);
    item.setAsLastSibling();
    // Scale and rotation are reset after the change of parent, which may have altered them.
    item.localScale = {1, 1};
    item.localRotation = 0;
    if (auto* img = imageOf(picture)) img->setNativeSize();
}

void DishPlate::recomputeProductId() {
    // The combo is a pointer to a catalogue method, so each family looks up its names with its own
    // rule.
    idOfProduct = (kitchen::catalogue().*spec().combo)(orderNames);
}

// The common last step of any placement, and its order matters: name, onPlaced(), product id,
// price, then auto-serve, which needs the id and the price to be current.
void DishPlate::scalePlate(eng::GameObject& item) {
    kitchen::playSound(kitchen::Sound::PlacePlate, 1);
    auto* tapped = item.getComponent<TappingItems>();
    // An object without TappingItems adds neither name nor price, but still triggers the bounce
    // and the auto-serve try.
    if (tapped) orderNames.push_back(tapped->nameOfItem);
    onPlaced();
    if (auto* box = parentOfItems.get()) {
        const eng::Vec2 one{1, 1};
        // Three bounces of shrinking size and length, 0.34 seconds in total. They scale the box
        // that holds the items, not the plate itself.
        eng::tween::sequence()
            .append(eng::tween::scale(*box, spec().squashFirst, 0.1f))
            .append(eng::tween::scale(*box, one, 0.1f))
            .append(eng::tween::scale(*box, eng::Vec2{1, 1.2f}, 0.05f))
            .append(eng::tween::scale(*box, one, 0.05f))
            .append(eng::tween::scale(*box, eng::Vec2{1, 1.1f}, 0.02f))
            .append(eng::tween::scale(*box, one, 0.02f));
    }
    recomputeProductId();
    // Prices add up over placements: an item of 10 and an add-on of 3 give 13. resetPlate() sets
    // the sum back to 0.
    if (tapped) priceOfItems += tapped->priceOfItem;
    priceOfServingItem = priceOfItems;
    serveAutoITem();
}

// Puts an add-on on the plate. Callers set their own flag first, since this ends in scalePlate().
void DishPlate::commonThings(eng::GameObject& addOn) {
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    if (positionOfItems) addOn.setPosition(positionOfItems->position());
    if (parentOfItems) addOn.setParent(parentOfItems.get(), true);
    addOn.setAsLastSibling();
    addOn.localScale = {1, 1};
    addOn.localRotation = 0;
    // Runs after the add-on has been put last, so the family's hook sorts a list that already
    // contains it.
    if (parentOfItems && spec().orderChildren) spec().orderChildren(*parentOfItems);
    scalePlate(addOn);
}

bool DishPlate::canAddFirstAddOn() const {
    return !firstAddOnAdded() && isMainItemPlaced && !isBusyFlying();
}

// firstAddOnFlag() refers to the family's own field, so one implementation serves plates that name
// their first add-on differently.
void DishPlate::addFirstAddOn(eng::GameObject& addOn) {
    firstAddOnFlag() = true;
    commonThings(addOn);
}

// Does not ask for the first add-on, so the two can be added in either order.
bool DishPlate::canAddSecondAddOn() const {
    return isMainItemPlaced && !isAdOn3Added && !isBusyFlying();
}

void DishPlate::adAdOn3(eng::GameObject& addOn) {
    isAdOn3Added = true;
    commonThings(addOn);
}

void DishPlate::stopDoubleTapCoroutine() {
    if (doubleTapCorouitne) stopRoutine(doubleTapCorouitne);
    doubleTapCorouitne = {};
}

// The first tap brings the count to 1 and starts the reset delay; a second tap before the reset
// makes it 2 and throws the plate away.
void DishPlate::increaseDoubleTapCounter() {
    if (isBusyFlying()) return;
    doubleTap += 1;
    if (doubleTap > 1) throwIntoBin();
    stopDoubleTapCoroutine();
    // The delay restarts just for an active plate that is not going to the bin, as throwIntoBin()
    // clears the count itself on arrival.
    if (gameObject().activeInHierarchy() && !onWayToBin_)
        doubleTapCorouitne = startRoutine(resetDoubleTapAfterDelay());
}

void DishPlate::throwIntoBin() {
    kitchen::playSound(kitchen::Sound::Trash, 1);
    setTakesTaps(gameObject(), false);
    // Raised before the flight, so the double-tap code does not start a new delay for this plate.
    onWayToBin_ = true;
    // Stopped so that a pending auto-serve cannot act on a plate already flying to the bin.
    if (autoServeRoutine_) stopRoutine(autoServeRoutine_);
    const bool bonusOnly = spec().throwCountsBonusOnly;
    // Plates with throwCountsBonusOnly report the throw right away and to the bonus check alone;
    // the others report through itemIsInBin() when they land.
    if (bonusOnly && plateManager) plateManager->checkForBunusLevelFail();
    const eng::Vec2 to = trash ? trash->position() : gameObject().position();
    eng::tween::move(gameObject(), to, kFlightToBin)
        .setEase(eng::Ease::Linear)
        .onComplete([self = eng::Ref<DishPlate>(this), bonusOnly] {
            if (!self) return;
            // Reported before onServingAction(), while the plate still holds its names and price.
            if (!bonusOnly && self->plateManager)
                self->plateManager->itemIsInBin(kitchen::economy().binStatusNumber);
            self->onServingAction();
            self->doubleTap = 0;
        });
}

void DishPlate::onServingAction() { resetPlate(); }

// Empties the plate and hides it, then shows it again once a 0.3 second scale tween ends. The
// flags are cleared at once, not at the end of the delay, so the plate can take a new item while
// still hidden.
void DishPlate::resetPlate() {
    stopDoubleTapCoroutine();
    priceOfItems = 0;
    auto& obj = gameObject();
    obj.setActive(false);
    if (originalPosition) obj.setPosition(originalPosition->position());
    firstAddOnFlag() = false;
    // Lets subclasses clear their extra flags; one left set would make the empty plate refuse that
    // item.
    clearFamilyFlags();
    isAdOn3Added = false;
    isMainItemPlaced = false;
    orderNames.clear();
    isSentToCustomer = false;
    onWayToBin_ = false;
    if (parentOfItems)
        for (auto& child : parentOfItems->children()) eng::destroy(child.get());
    // Old tweens are killed before the new one starts; in the opposite order the kill would also
    // remove the tween that brings the plate back.
    eng::tween::kill(obj);
    eng::tween::scale(obj, 1, kScaleBack).onComplete([self = eng::Ref<DishPlate>(this)] {
        if (!self) return;
        self->gameObject().setActive(true);
        // Undoes the tap block set by throwIntoBin().
        setTakesTaps(self->gameObject(), true);
        // Something may have landed on it on the way back; auto-serve offers it now.
        self->serveAutoITem();
    });
}

// An empty plateImage means there is nothing to change to. Otherwise both the default plate and
// the first child get the picture, each resized to fit it.
void FishPlate::changeImageToLongPlate() {
    if (plateImage.empty()) return;
    if (defaultPlate) {
        defaultPlate->sprite = plateImage;
        defaultPlate->setNativeSize();
    }
    if (auto* img = imageOf(gameObject().child(0))) {
        img->sprite = plateImage;
        img->setNativeSize();
    }
}

// The dish is cleared first, then the base class does its own part of freeing the plate.
void FishPlate::doFreePlates() {
    resetPlate();
    Plate::doFreePlates();
}

void PattyPlate::doFreePlates() {
    resetPlate();
    Plate::doFreePlates();
}

void JalaibiPlate::doFreePlates() {
    resetPlate();
    Plate::doFreePlates();
}

namespace plate_kinds {
namespace {
using GC = GameConstants;
using PC = ProductCatalogue;

template <class Kind>
bool carries(const eng::GameObject& obj) {
    return obj.getComponent<Kind>() != nullptr;
}
// Moves every child matching `pick` to the front or the back, keeping their order.
void gather(eng::GameObject& box, bool (*pick)(const eng::GameObject&), bool toBack) {
    // Matches are collected first, because moving a child changes the list being walked.
    std::vector<eng::GameObject*> picked;
    for (auto& c : box.children())
        if (pick(*c)) picked.push_back(c.get());
    if (toBack) {
        for (auto* c : picked) c->setAsLastSibling();
    } else {
        // Walked backwards to keep the order: for matches a, b, moving b to the front and then a
        // gives a, b.
        for (auto it = picked.rbegin(); it != picked.rend(); ++it) (*it)->setAsFirstSibling();
    }
}
// These hooks run from commonThings(), so the order is restored with each add-on. Moving to the
// back of the list draws a piece on top, moving to the front draws it beneath the others.
void dosaOrder(eng::GameObject& b) { gather(b, carries<AdOn1_2>, true); }
void fishOrder(eng::GameObject& b) { gather(b, carries<AdOn2>, false); }
void shashlikOrder(eng::GameObject& b) { gather(b, carries<AdOn3_1>, false); }
void riceOrder(eng::GameObject& b) { gather(b, carries<ChiniesRice>, false); }
void pattyOrder(eng::GameObject& b) { gather(b, carries<AdOn3>, true); }
}  // namespace

const DishPlateSpec kDosaPlate{
    .className = "DosaPlate",
    .combo = &PC::dosaComboId,
    .squashFirst = {1.3f, 1.3f},
    .unlockKeyPrefix = GC::unlockDosaPlates,
    .tapTutorialFlag = GC::isDosaPlateTutorialPlayed,
    .placementStepId = "A1_1",
    .orderChildren = dosaOrder,
};
const DishPlateSpec kFishPlate{
    .className = "FishPlate",
    .combo = &PC::fishComboId,
    .squashFirst = {1.3f, 1.3f},
    .unlockKeyPrefix = GC::unlockFishPlates,
    .tapTutorialFlag = GC::isFishPlateTutorialPlayed,
    .placementStepId = "B1",
    .orderChildren = fishOrder,
};
const DishPlateSpec kShashlikPlate{
    .className = "ShashlikPlate",
    .combo = &PC::shashlikComboId,
    .squashFirst = {1.3f, 1.3f},
    .unlockKeyPrefix = GC::unlockScene2Plates,
    .tapTutorialFlag = GC::isShashlikPlateTutorialPlayed,
    .placementStepId = "A1_0",
    .orderChildren = shashlikOrder,
};
// The one row here that sets throwCountsBonusOnly, so a thrown plate of this kind skips
// itemIsInBin().
const DishPlateSpec kChiniesRicePlate{
    .className = "ChiniesRicePlate",
    .combo = &PC::chiniesRiceComboId,
    .squashFirst = {1.3f, 0.8f},
    .unlockKeyPrefix = GC::unlockScene2PlateRice,
    .tapTutorialFlag = GC::isRicePlateTutorialPlayed,
    .placementStepId = "B1_0",
    .orderChildren = riceOrder,
    .mainFromSheera = false,
    .throwCountsBonusOnly = true,
};
const DishPlateSpec kPattyPlate{
    .className = "PattyPlate",
    .combo = &PC::steakComboId,
    .squashFirst = {1.3f, 0.8f},
    .unlockKeyPrefix = GC::unlockPlates,
    .tapTutorialFlag = GC::isPattyPlateTutorialPlayed,
    .placementStepId = "A1",
    .orderChildren = pattyOrder,
};
// mainFromSheera makes placeItem() show the look on the item's own image and leave the stove
// alone. No hook is needed, so add-ons stay in order of arrival.
const DishPlateSpec kJalaibiPlate{
    .className = "JalaibiPlate",
    .combo = &PC::jalaibiComboId,
    .squashFirst = {1.3f, 0.8f},
    .unlockKeyPrefix = GC::unlockJalaibiPlates,
    .tapTutorialFlag = GC::isJalaibiTutorialPlayed,
    .placementStepId = "A1_2",
    .orderChildren = nullptr,
    .mainFromSheera = true,
};
}  // namespace plate_kinds
