/*
 * Builds dishes from two cooked items on top of the shared DishPlate flow. A cooked item enters
 * through placeItem() or placeSide(), which set the family's flags, settle the item on the plate
 * and end in scalePlate(). That call runs onPlaced(), recomputes the product and price and then
 * tries auto-serve, so the flags must be set before it. Differences between families (tags,
 * drawing order, hints) come from the constant rows in plate_kinds, and resetPlate() clears the
 * extra flags through clearFamilyFlags().
 */
#include "kitchen/serving/composite_plates.h"

#include <algorithm>
#include <vector>

#include "core/game_constants.h"
#include "core/products_game.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/plain_add_ons.h"
#include "kitchen/serving/plate_manager.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/ui.h"

namespace {
eng::Image* imageOf(eng::GameObject* obj) { return obj ? obj->getComponent<eng::Image>() : nullptr; }

void hide(eng::GameObject* obj) {
    if (auto* img = imageOf(obj)) img->color = {1, 1, 1, 0};
}
}  // namespace

// ---- two-part plates

bool TwoPartPlate::takesMeat() const {
    // The const_cast is there because mainPartFlag() returns a writable reference and so is not
    // const; the flag is just read here. With meatWaitsForMain false the meat may land first.
    if (isMeatPlaced || isLocked || isBusyFlying()) return false;
    return !parts().meatWaitsForMain || const_cast<TwoPartPlate*>(this)->mainPartFlag();
}

// Takes either cooked part and tells them apart by tag. An item with neither tag still settles on
// the plate and counts towards the order, but sets no flag, so isReadyToServe() does not change.
void TwoPartPlate::placeItem(eng::GameObject& item) {
    const auto& p = parts();
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    // The stove is freed here for both parts, which is why settleCookedItem() below gets false for
    // freeStove; passing true would free it twice.
    if (auto* cooked = item.getComponent<CookingItem>()) cooked->doFreeStove();
    const bool meat = item.tag == p.meatTag;
    if (meat) {
        isMeatPlaced = true;
        kitchen::sendIDForTutorial(p.dish.placementStepId);
    } else if (item.tag == p.mainTag) {
        isMainItemPlaced = true;
        // Two flags record the main part: isMainItemPlaced drives the shared add-on and serving
        // tests, the family's own flag drives takesMeat().
        mainPartFlag() = true;
        kitchen::sendIDForTutorial(p.dish.placementStepId);
    }
    // The wrapped meat shows only its plate look: its own cooked picture goes.
    if (p.wrapped && meat) hide(item.child(0));
    settleCookedItem(item, p.wrapped, false);
    // settleCookedItem() has just made the item the last sibling, above any add-on. Index 1 puts
    // it back right over the first cooked part: with bread at 0 and a sauce at 1, the meat goes to
    // 1 and the sauce moves to 2.
    if (p.wrapped && parentOfItems && parentOfItems->childCount() > 1) item.setSiblingIndex(1);
    scalePlate(item);
    // The meat's look already holds the bread: the bread's own picture under it is hidden.
    if (p.wrapped && meat && parentOfItems)
        for (auto& child : parentOfItems->children())
            if (child->getComponent<ShawarmaBread>()) hide(child.get());
}

// Runs from resetPlate(), which clears isMainItemPlaced itself. A family with a further flag has
// to call this version from its override, or the meat would still count as placed on the emptied
// plate.
void TwoPartPlate::clearFamilyFlags() {
    isMeatPlaced = false;
    mainPartFlag() = false;
}

// ---- bread-and-side plates

void BreadAndSidePlate::placeSide(eng::GameObject& item) {
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    kitchen::sendIDForTutorial(spec().placementStepId);
    // Set before scalePlate(), because onPlaced() tests it for the completion hint.
    sideFlag() = true;
    settleCookedItem(item, false, true);
    scalePlate(item);
}

// Called by scalePlate() after the new item is parented, so the children list already holds it.
void BreadAndSidePlate::onPlaced() {
    const auto& b = bread();
    if (b.completeHintLevel != 0 && isMainItemPlaced && sideFlag() && plateManager &&
        plateManager->levelNumber() == b.completeHintLevel)
        kitchen::sendIDForTutorial(b.completeHintId);
    if (!parentOfItems || !b.drawRank) return;
    // Sorted in a separate list, since setSiblingIndex() reorders the children while they are
    // being walked.
    std::vector<eng::GameObject*> pieces;
    for (auto& child : parentOfItems->children()) pieces.push_back(child.get());
    // The sort is stable so that pieces of equal rank stay in order of arrival. A pratha plate
    // filled as kabab, pratha, AdOn4_3 has ranks 2, 0, 1 and ends as pratha, AdOn4_3, kabab.
    std::stable_sort(pieces.begin(), pieces.end(), [&](auto* a, auto* c) {
        return b.drawRank(*a) < b.drawRank(*c);
    });
    // Indices are handed out from 0 upwards, so a later move does not disturb the places already
    // filled.
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->setSiblingIndex(static_cast<int>(i));
}

void PooriPlate::adAdOn3(eng::GameObject& salad) {
    isAdOn3Added = true;
    // The portion swaps its picture for vegiPlateImage on this plate. An object without AdOn4_2
    // keeps the picture it came with and is added all the same.
    if (auto* onion = salad.getComponent<AdOn4_2>())
        if (auto* img = imageOf(&salad)) {
            img->sprite = onion->vegiPlateImage;
            img->setNativeSize();
        }
    commonThings(salad);
}

namespace plate_kinds {
namespace {
using GC = GameConstants;
using PC = ProductCatalogue;

// The cut side lies above the cooked parts and below a sauce.
void cutSideAt2(eng::GameObject& box, std::string_view tag) {
    std::vector<eng::GameObject*> tagged;
    for (auto& c : box.children())
        if (c->tag == tag) tagged.push_back(c.get());
    // Clamped to the last index for short lists: two children give min(2, 1) = 1, four give 2. An
    // empty box gives -1, but then nothing is tagged and the loop does not run.
    const int at = std::min<int>(2, static_cast<int>(box.childCount()) - 1);
    for (auto* c : tagged) c->setSiblingIndex(at);
}
void shawarmaOrder(eng::GameObject& b) { cutSideAt2(b, "adon3_4"); }
void skewerOrder(eng::GameObject& b) { cutSideAt2(b, "adon3_5"); }

// Bread at the bottom, salad on top, and the rest between. The bhaji and the sauce share rank 1
// and stay in the order they came; a sauce added after the salad still slides under it.
int pooriRank(const eng::GameObject& o) {
    if (o.getComponent<Poori>()) return 0;
    if (o.getComponent<AdOn4_2>()) return 2;
    return 1;
}
// AdOn4_3 goes between the bread and the kabab even when it arrives last, while AdOn2_3 covers
// everything.
int prathaRank(const eng::GameObject& o) {
    if (o.getComponent<Pratha>()) return 0;
    if (o.getComponent<AdOn4_3>()) return 1;
    if (o.getComponent<AdOn2_3>()) return 3;
    return 2;  // the kabab
}

// First step of the bounce in scalePlate(): 1.3 times as wide and 0.8 times as high.
constexpr eng::Vec2 kSquash{1.3f, 0.8f};
}  // namespace

// With no orderChildren hook, the pieces keep their order of arrival. The two tags must match the
// tags on the cooked objects, or placeItem() leaves both part flags unset.
const TwoPartPlateSpec kMandiPlate{
    .dish = {.className = "MandiPlate",
             .combo = &PC::mandiComboId2,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockMandiPlate,
             .tapTutorialFlag = GC::isMandiPlateTutorialPlayed,
             .placementStepId = "B1_3",
             .orderChildren = nullptr},
    .mainTag = "mandiRice",
    .meatTag = "mandiMeat"};
const TwoPartPlateSpec kTemporaPlate{
    .dish = {.className = "TemporaPlate",
             .combo = &PC::temporaComboId2,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockTemporaPlate,
             .tapTutorialFlag = GC::isTemporaPlateTutorialPlayed,
             .placementStepId = "B1_4",
             .orderChildren = nullptr},
    .mainTag = "temporaRice",
    .meatTag = "temporaMeat"};
const TwoPartPlateSpec kShawarmaPlate{
    .dish = {.className = "ShawarmaPlate",
             .combo = &PC::shawarmaComboId,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockShawarmaPlates,
             .tapTutorialFlag = GC::isShawarmaBreadTutorialPlayed,
             .placementStepId = "A1_3",
             .orderChildren = shawarmaOrder},
    .mainTag = "shawarmaBread",
    .meatTag = "shawarmaMeat",
    .meatWaitsForMain = true,
    .wrapped = true};
const TwoPartPlateSpec kSkewerPlate{
    .dish = {.className = "SkewerPlate",
             .combo = &PC::skewersComboId,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockNoodlesPlates,
             .tapTutorialFlag = GC::isSkewerNoodlesPlateTutorialPlayed,
             .placementStepId = "A1_4",
             .orderChildren = skewerOrder},
    .mainTag = "skewerNoodles",
    .meatTag = "skewerMeat"};

// plateLookOnItem makes placeItem() put the bread's plate picture on the item's own image instead
// of its first child; the bhaji goes through placeSide() and still uses the child.
const BreadPlateSpec kPooriPlate{
    .dish = {.className = "PooriPlate",
             .combo = &PC::pooriComboId,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockPooriPlate,
             .tapTutorialFlag = GC::isPooriPlateTutorialPlayed,
             .placementStepId = "B1_1",
             .orderChildren = nullptr,
             .plateLookOnItem = true},
    .completeHintLevel = 47,
    .completeHintId = "B2_1",
    .drawRank = pooriRank};
// A completeHintLevel of 0 switches the completion hint off in onPlaced(), so the empty id is not
// sent.
const BreadPlateSpec kPrathaPlate{
    .dish = {.className = "PrathaPlate",
             .combo = &PC::prathaComboId,
             .squashFirst = kSquash,
             .unlockKeyPrefix = GC::unlockPrathaPlate,
             .tapTutorialFlag = GC::isPrathaPlateTutorialPlayed,
             .placementStepId = "B1_2",
             .orderChildren = nullptr},
    .completeHintLevel = 0,
    .completeHintId = {},
    .drawRank = prathaRank};
}  // namespace plate_kinds
