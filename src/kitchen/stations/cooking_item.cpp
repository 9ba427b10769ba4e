/*
 * A tap on a raw tray clones the tray, gives the clone its raw and cooked pictures and its price,
 * and passes it to the manager to find a stove. The same handler then serves the clone, whose
 * isCooked and isBurnt flags decide whether a tap sends it to a plate or into the bin. Throwing it
 * away frees the stove at once, though the object lives on until its flight ends. Upgrades rewrite
 * a tray's picture lists in place, so copies made afterwards take the new look. The constants at
 * the end give each kind its upgrade key and price function.
 */
#include "kitchen/stations/cooking_item.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/stove.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr float kCopyScale = 0.7f;
constexpr float kFlightToBin = 0.3f;
// The burn gauge in countdown_stove.cpp shrinks to this same scale before it hides.
constexpr float kTimerRestScale = 0.7f;

void setSprite(eng::GameObject* obj, const std::string& sprite) {
    if (!obj) return;
    if (auto* img = obj->getComponent<eng::Image>()) {
        img->sprite = sprite;
        img->setNativeSize();
    }
}
}  // namespace

// A raw copy on a stove has isClickable false and neither flag set, so it falls through every
// branch and ignores the tap. The cooked and burnt branches do not look at isClickable.
void CookingItem::onClick() {
    if (onWayToBin_) return;  // already thrown: one flight, one count
    if (isClickable && !isBurnt && !isCooked) {
        if (!HastutorialRun) {
            HastutorialRun = true;
            kitchen::offTutorial();
        }
        ItemAnimation::playOn(&gameObject());
        makeCopy();
    } else if (isCooked) {
        // The flag is left unset here. Copies start with it false, whatever their tray had, so a
        // cooked copy can hide the hint again.
        if (!HastutorialRun) kitchen::offTutorial();
        if (cookingItemManager) cookingItemManager->placeMeatInPlate(gameObject());
    } else if (isBurnt) {
        throwIntoBin();
    }
}

void CookingItem::makeCopy() {
    auto& tray = gameObject();
    auto& clone = eng::instantiate(tray, tray.parent(), tray.position());
    clone.localRotation = 0;
    clone.name = tray.name + "Copy";
    itemClone = eng::Ref<eng::GameObject>(&clone);
    auto* copy = clone.getComponent<CookingItem>();
    if (!copy) return;
    copy->isClickable = false;
    copy->HastutorialRun = false;
    // Entry 1, the cooked look, goes on the first child and entry 0, the raw look, on the copy
    // itself.
    setSprite(clone.child(0), kitchen::elementOr(imagesTransforamtion, 1, std::string()));
    setSprite(&clone, kitchen::elementOr(imagesTransforamtion, 0, std::string()));
    clone.localScale = {kCopyScale, kCopyScale};
    setPriceOfItem(*copy);
    if (cookingItemManager)
        cookingItemManager->assignMeatToStove(clone);
    else
        eng::destroy(&clone);
}

// The bin rule is reported on landing, not on the tap, and must come before the object is
// destroyed.
void CookingItem::throwIntoBin() {
    kitchen::offTutorial();
    kitchen::playSound(kitchen::Sound::Trash, 1);
    // Done before the flight, so the stove can take new food while the burnt copy is still moving.
    doFreeStove();
    onWayToBin_ = true;
    if (auto* img = gameObject().getComponent<eng::Image>()) img->raycastTarget = false;
    // Without a bin the copy flies to where it already is, so the completion below still reports
    // and destroys it.
    const eng::Vec2 to = trashObject ? trashObject->position() : gameObject().position();
    eng::tween::move(gameObject(), to, kFlightToBin)
        .setEase(eng::Ease::Linear)
        .onComplete([self = eng::Ref<CookingItem>(this)] {
            if (!self) return;
            if (self->cookingItemManager)
                self->cookingItemManager->itemIsInBin(kitchen::economy().binStatusNumber);
            eng::destroy(&self->gameObject());
        });
}

// Undoes the link from both ends, itemOnStove and occupiesStove. A second call finds no stove and
// returns.
void CookingItem::doFreeStove() {
    Stove* stove = occupiesStove.get();
    if (!stove) return;
    stove->itemOnStove.reset();
    stove->disableSmoke();
    stove->hasDoneCook = false;
    ItemAnimation::stopOn(&gameObject());
    if (auto* fill = stove->timerFill()) eng::tween::kill(*fill);
    if (stove->timer) {
        eng::tween::kill(*stove->timer);
        // A gauge caught in the middle of a scale tween would otherwise keep an in-between size
        // for the next item.
        stove->timer->localScale = {kTimerRestScale, kTimerRestScale};
        stove->timer->setActive(false);
    }
    stove->isFree = true;
    // The burn wait reads itemOnStove only when it ends, so one left running would burn whatever
    // was put here next.
    stove->stopBurnCoroutine();
    occupiesStove.reset();
}

// The price is read once, as the copy is made; a later price change does not reach copies already
// on a stove.
void CookingItem::setPriceOfItem(CookingItem& copy) {
    if (spec().price) copy.priceOfItem = spec().price();
}

void CookingItem::upgradeItem() {
    const auto& s = spec();
    const int level = kitchen::upgradeLevel(s.upgradeKeyPrefix);
    // Indexed by step, so the stored level must not exceed 2.
    const std::vector<std::string>* sets[3] = {&Upgraded0mages, &Upgraded1Images,
                                               &upgraded2Images};
    // Steps in order, so that level 2 wins over level 1.
    for (int k = 0; k <= level; ++k) {
        // A step without a picture for a slot keeps the one from the step before. At level 2, if
        // upgraded2Images has only two entries, slot 2 (burnt) stays as level 1 left it.
        for (size_t i = 0; i < imagesTransforamtion.size(); ++i)
            imagesTransforamtion[i] =
                kitchen::elementOr(*sets[k], static_cast<int>(i), imagesTransforamtion[i]);
        setSprite(&gameObject(), kitchen::elementOr(cookingItemRawImages, k, std::string()));
        // A kind with its own plate key takes only the level 0 plate here; the block after the
        // loop picks the rest. With dish level 2 and plate level 1, the loop sets plate 0 and the
        // block replaces it with plate 1.
        if (s.plateLookKeyPrefix.empty() || k == 0)
            plateCookingItemImage = kitchen::elementOr(cookingItemPlate, k, plateCookingItemImage);
    }
    if (!s.plateLookKeyPrefix.empty()) {
        const int plateLevel = kitchen::upgradeLevel(s.plateLookKeyPrefix);
        if (plateLevel > 0)
            plateCookingItemImage =
                kitchen::elementOr(cookingItemPlate, plateLevel, plateCookingItemImage);
    }
    if (s.longPlatesAtLevel2 && level == 2 && cookingItemManager)
        cookingItemManager->changePLateImage();
}

namespace cooking_kinds {
namespace {
// Called inside the price lambdas, so the store is reached when a price is asked for, not while
// these constants are initialised.
ItemsEconomy& eco() { return kitchen::economy(); }
}  // namespace
using GC = GameConstants;

// Fields a row leaves out keep the defaults of CookingItemSpec: no separate plate key and no long
// plates. The extern declarations in the header make these const objects visible to other files.
const CookingItemSpec kDosa{
    .className = "Dosa",
    .upgradeKeyPrefix = GC::dosaUpgraded,
    .price = [] { return eco().PRICE_OF_DOSA(); },
};
// The only kind that triggers changePLateImage() from upgradeItem().
const CookingItemSpec kFish{
    .className = "Fish",
    .upgradeKeyPrefix = GC::meatFishUpgraded,
    .price = [] { return eco().PRICE_OF_FISH(); },
    .longPlatesAtLevel2 = true,
};
const CookingItemSpec kMandiMeat{
    .className = "MandiMeat",
    .upgradeKeyPrefix = GC::mandiMeatUpgraded,
    .price = [] { return eco().PRICE_OF_MANDI_MEAT(); },
};
const CookingItemSpec kMandiRice{
    .className = "MandiRice",
    .upgradeKeyPrefix = GC::mandiRiceUpgraded,
    .price = [] { return eco().PRICE_OF_MANDI_RICE(); },
};
const CookingItemSpec kTemporaMeat{
    .className = "TemporaMeat",
    .upgradeKeyPrefix = GC::TemporaMeatUpgraded,
    .price = [] { return eco().PRICE_OF_TEMPORA_MEAT(); },
};
const CookingItemSpec kTemporaRice{
    .className = "TemporaRice",
    .upgradeKeyPrefix = GC::TemporaRiceUpgraded,
    .price = [] { return eco().PRICE_OF_TEMPORA_RICE(); },
};
const CookingItemSpec kJalaibi{
    .className = "Jalaibi",
    .upgradeKeyPrefix = GC::jalaibiUpgraded,
    .price = [] { return eco().PRICE_OF_JALAIBI(); },
};
const CookingItemSpec kKabab{
    .className = "Kabab",
    .upgradeKeyPrefix = GC::kababUpgraded,
    .price = [] { return eco().PRICE_OF_KABAB(); },
};
const CookingItemSpec kBhaji{
    .className = "Bhaji",
    .upgradeKeyPrefix = GC::bhajiUpgraded,
    .price = [] { return eco().PRICE_OF_BHAJI(); },
};
const CookingItemSpec kPatty{
    .className = "Patty",
    .upgradeKeyPrefix = GC::meatPattyUpgraded,
    .price = [] { return eco().PRICE_OF_PATTY(); },
};
const CookingItemSpec kPoori{
    .className = "Poori",
    .upgradeKeyPrefix = GC::pooriUpgraded,
    .price = [] { return eco().PRICE_OF_POORI(); },
};
const CookingItemSpec kPratha{
    .className = "Pratha",
    .upgradeKeyPrefix = GC::prathaUpgraded,
    .price = [] { return eco().PRICE_OF_PRATHA(); },
};
const CookingItemSpec kSkewerMeat{
    .className = "SkewerMeat",
    .upgradeKeyPrefix = GC::SkewerMeatUpgraded,
    .price = [] { return eco().PRICE_OF_SKEWER_MEAT(); },
};
const CookingItemSpec kSkewerNoodles{
    .className = "SkewerNoodles",
    .upgradeKeyPrefix = GC::SkewerNoodlesUpgraded,
    .price = [] { return eco().PRICE_OF_SKEWER_NOODLES(); },
};
const CookingItemSpec kChiniesRice{
    .className = "ChiniesRice",
    .upgradeKeyPrefix = GC::chiniesRiceUpgraded,
    .price = [] { return eco().PRICE_OF_CHINIES_RICE(); },
};
const CookingItemSpec kShashlik{
    .className = "Shashlik",
    .upgradeKeyPrefix = GC::meatShashlikUpgraded,
    .price = [] { return eco().PRICE_OF_SHASHLIK(); },
};
const CookingItemSpec kShawarmaBread{
    .className = "ShawarmaBread",
    .upgradeKeyPrefix = GC::shawarmaBreadUpgraded,
    .price = [] { return eco().PRICE_OF_SHAWARMA_BREAD(); },
};
// The only kind whose plate picture follows a second key, so its plate and its meat can be at
// different levels.
const CookingItemSpec kShawarmaMeat{
    .className = "ShawarmaMeat",
    .upgradeKeyPrefix = GC::ShawarmaMeatUpgraded,
    .price = [] { return eco().PRICE_OF_SHAWARMA_MEAT(); },
    .plateLookKeyPrefix = GC::ShawarmaMeatwithbreadUpgraded,
};
}  // namespace cooking_kinds
