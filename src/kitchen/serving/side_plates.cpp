/*
 * Lets a plate hold one ready part of a dish and pass it on when tapped. An arriving item goes
 * through receive, which stores it in held(), sets isMainItemPlaced and lays it on the plate;
 * onClick later offers it through the kind's handOver to the plate manager. The plate is cleared
 * just when a dish plate took the item, so a refused one stays for the next tap. Held reference
 * and flag belong together and have to change together.
 */
#include "kitchen/serving/side_plates.h"

#include "core/game_constants.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

// Any stored value other than 1 leaves the plate as it is, so this opens a plate but does not lock
// one again. Repeating the call does no harm.
void SidePlate::upgradeItems() {
    if (kitchen::storedInt(kitchen::keyWithNumber(side().unlockKeyPrefix, unlockedNumber)) != 1)
        return;
    isLocked = false;
    if (lockOfPlate) lockOfPlate->setActive(false);
    if (!unlockImage.empty())
        if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = unlockImage;
}

// The caller has to pick a free plate: held() is overwritten without a look at what lay there
// before.
void SidePlate::receive(eng::GameObject& item) {
    const auto& s = side();
    eng::debugLog("Yes Here");
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    held() = eng::Ref<eng::GameObject>(&item);
    if (!s.receivedStepId.empty()) kitchen::sendIDForTutorial(s.receivedStepId);
    isMainItemPlaced = true;
    if (positionOfItems) item.setPosition(positionOfItems->position());
    // The item lies over the plate and would catch the taps meant for it; with its raycast off
    // they reach the plate's onClick.
    if (auto* img = item.getComponent<eng::Image>()) img->raycastTarget = false;
    if (parentOfItems) item.setParent(parentOfItems.get(), true);
    item.setAsLastSibling();
    // Local scale is relative to the parent, so it is set after the item has moved under
    // parentOfItems.
    item.localScale = {1, 1};
    if (!s.squashOnArrival || !parentOfItems) return;
    auto& box = *parentOfItems;
    const eng::Vec2 one{1, 1};
    // The box is squashed, not the item, so the item's own scale stays at 1. The swings shrink
    // from 1.3 to 1.2 to 1.1, return to 1 each time and take 0.34 seconds in all.
    eng::tween::sequence()
        .append(eng::tween::scale(box, eng::Vec2{1.3f, 0.8f}, 0.1f))
        .append(eng::tween::scale(box, one, 0.1f))
        .append(eng::tween::scale(box, eng::Vec2{1, 1.2f}, 0.05f))
        .append(eng::tween::scale(box, one, 0.05f))
        .append(eng::tween::scale(box, eng::Vec2{1, 1.1f}, 0.02f))
        .append(eng::tween::scale(box, one, 0.02f));
}

// The wobble setting decides what a tap on an empty plate looks like: EveryTap plays before the
// checks, OnHandOver after them, though also when the dish plates then refuse the item.
void SidePlate::onClick() {
    using W = SidePlateSpec::Wobble;
    const auto& s = side();
    if (s.wobble == W::EveryTap) ItemAnimation::playOn(&gameObject());
    if (!isMainItemPlaced || (s.needsClickable && !isClickable)) return;
    if (kitchen::storedInt(s.tapTutorialFlag) == 1) kitchen::offTutorial();
    if (s.wobble == W::OnHandOver) ItemAnimation::playOn(&gameObject());
    auto* item = held().get();
    if (!item) {
        // The item went meanwhile: the plate is free again.
        isMainItemPlaced = false;
        return;
    }
    // On a refusal both flag and reference are kept, so the player can tap again once a dish plate
    // is free.
    if (handOver(*item)) {
        isMainItemPlaced = false;
        held().reset();
    }
}

// The stove is released first, as the jalaibi leaves it for the bowl. The picture then becomes the
// filled bowl, made fully opaque and resized, before receive puts it in place.
void SheeraPlate::placeJalaibiOnPlate(eng::GameObject& jalaibi) {
    auto* cooked = jalaibi.getComponent<CookingItem>();
    if (cooked) cooked->doFreeStove();
    if (auto* j = jalaibi.getComponent<Jalaibi>())
        if (auto* img = jalaibi.getComponent<eng::Image>()) {
            img->sprite = j->sheeraBowl;
            img->color.a = 1;
            img->setNativeSize();
        }
    receive(jalaibi);
}

// Without a plate manager this reports a refusal, which keeps the item on the plate; the other two
// hand-overs do the same.
bool SheeraPlate::handOver(eng::GameObject& item) {
    return plateManager && plateManager->placeJalaibiInPlate(item);
}
bool OnionPlate::handOver(eng::GameObject& item) {
    return plateManager && plateManager->clickedOnOnion(item);
}
bool FriesPlate::handOver(eng::GameObject& item) {
    return plateManager && plateManager->clickedOnFries(item);
}

namespace plate_kinds {
namespace {
using GC = GameConstants;
}
const SidePlateSpec kSheeraPlate{.className = "SheeraPlate",
                                 .unlockKeyPrefix = GC::unlockSheeraPlate,
                                 .tapTutorialFlag = GC::isSheeraPlateTutorialPlayed,
                                 .receivedStepId = "A1_2",
                                 .squashOnArrival = true,
                                 .needsClickable = false,
                                 .wobble = SidePlateSpec::Wobble::Never};
const SidePlateSpec kOnionPlate{.className = "OnionPlate",
                                .unlockKeyPrefix = GC::unlockOnionPlate,
                                .tapTutorialFlag = GC::isPooriSaladPlateTutorialPlayed,
                                .receivedStepId = "B2_1",
                                .squashOnArrival = false,
                                .needsClickable = true,
                                .wobble = SidePlateSpec::Wobble::EveryTap};
// The unlock prefix is the shawarma one, so unlockedNumber must be a number used under that
// prefix. The empty step id means that an arrival reports nothing to the tutorial.
const SidePlateSpec kFriesPlate{.className = "FriesPlate",
                                .unlockKeyPrefix = GC::unlockShawarmaPlate,
                                .tapTutorialFlag = GC::isShawarmaPlateTutorialPlayed,
                                .receivedStepId = {},
                                .squashOnArrival = false,
                                .needsClickable = true,
                                .wobble = SidePlateSpec::Wobble::OnHandOver};
}  // namespace plate_kinds
