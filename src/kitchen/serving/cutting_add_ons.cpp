/*
 * Runs the add-on trays that do some work between the tap and the finished portion. A cutter tap
 * starts a coroutine that steps through frames and then clones the tray into several portions,
 * which are priced and handed to the manager. A mixer tap cross-fades the tray and its sauce, and
 * the end of the tray's fade leads to one copy. The isCutting and isMixing flags block a second
 * tap meanwhile, and onDisable() must clear them because a hidden tray does not finish its work.
 * Prices, keys, tutorial steps and frame placement come from the rows in add_on_kinds.
 */
#include "kitchen/serving/cutting_add_ons.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace add_on_kinds {
namespace {
// Fetched anew on each call, so the price lambdas below read the economy when asked for a price,
// not when the constant rows are built.
ItemsEconomy& eco() { return kitchen::economy(); }
using GC = GameConstants;
}  // namespace

// The frames play on the tray's second child, which makePortion() then strips from the portions.
// On level 125 a finished cut also sends its tutorial step.
const CutterSpec kAdOn3_4{
    .addOn = {
        .className = "AdOn3_4",
        .ownKeyPrefix = GC::unlockShawarmaFries,
        .price = [] { return eco().PRICE_OF_SHAWARMA_FRIES(); },
    },
    .framesOnSecondChild = true,
    .tutorialLevel = 125,
    .tutorialId = "A3_3",
};
const CutterSpec kAdOn4_2{
    .addOn = {
        .className = "AdOn4_2",
        .ownKeyPrefix = GC::upgradePooriSald,
        .price = [] { return eco().PRICE_OF_POORI_SALAD(); },
    },
};
const MixerSpec kAdOn4_3{
    .addOn = {
        .className = "AdOn4_3",
        .ownKeyPrefix = GC::upgradePrathaSauce,
        .price = [] { return eco().PRICE_OF_PRATHA_SAUCE(); },
        .bareCopy = true,
    },
    .mixes = true,
};
const MixerSpec kAdOn4_4{
    .addOn = {
        .className = "AdOn4_4",
        .ownKeyPrefix = GC::upgradeMandiSauce,
        .price = [] { return eco().PRICE_OF_MANDI_SAUCE(); },
        .bareCopy = true,
    },
    .mixes = false,
};
}  // namespace add_on_kinds

namespace {
// Each level's design-time set, or the set in use when the level's set is missing.
const std::vector<std::string>& byLevel(int level, const std::vector<std::string>& l0,
                                        const std::vector<std::string>& l1,
                                        const std::vector<std::string>& l2,
                                        const std::vector<std::string>& inUse) {
    // Any level other than 1 or 2 uses the first set. An empty set falls back to the one in use,
    // so copyFrames() then copies that list onto itself and changes nothing.
    const auto& v = level == 2 ? l2 : level == 1 ? l1 : l0;
    return v.empty() ? inUse : v;
}

// Copies `from` into `into` element by element, keeping `into`'s length when it has one.
void copyFrames(std::vector<std::string>& into, const std::vector<std::string>& from) {
    // An existing length wins: four frames in use and six new ones take the first four; with two
    // new ones, the last two old frames stay.
    if (into.empty()) into.resize(from.size());
    for (size_t i = 0; i < into.size() && i < from.size(); ++i) into[i] = from[i];
}

void showSprite(eng::Image* img, const std::vector<std::string>& set, size_t i) {
    // A missing image or a set that is too short leaves the current picture in place.
    if (img && i < set.size()) img->sprite = set[i];
}
}  // namespace

// --- cutters ---

void CuttingAddOn::DoActiveItems() {
    const std::string effectKey = std::string(GameConstants::unlockItemWithName) +
                                  gameObject().name + std::string(GameConstants::particles);
    // Read before applyUnlockRule(), so it tells how things stood before the rule ran.
    const bool firstTime = kitchen::storedInt(effectKey) == 0;
    // Three outcomes follow: a locked tray closes its side plates, a first unlock opens them, and
    // a later unlocked call leaves them as they are.
    const bool unlocked = applyUnlockRule();
    // The side plates open with the tray's first unlock and close whenever it is locked.
    if (unlocked && !firstTime) return;
    for (auto& plate : onionPlatesForUnlock)
        if (plate) plate->setActive(unlocked);
}

void CuttingAddOn::upgradeItem() {
    AddOn::upgradeItem();
    const int level = ownLevel();
    // Taken after the base upgrade, so it holds the tray's picture as that call left it. The cut
    // and onDisable() put this picture back on the tray.
    if (auto* img = gameObject().getComponent<eng::Image>()) ImageForTable = img->sprite;
    onionInPlate = kitchen::elementOr(onionCutInPlate, level, onionInPlate);
    copyFrames(cutAnimation, byLevel(level, cutAnimation1, cutAnimation2, cutAnimation3,
                                     cutAnimation));
}

void CuttingAddOn::clickOnItem() {
    if (!isClickable || isCutting) return;
    // Set before the routine starts, so that another tap during the cut returns at the check
    // above.
    isCutting = true;
    kitchen::offTutorial();
    ItemAnimation::playOn(&gameObject());
    cuttingCoroutine = startRoutine(startCutting());
}

// Drops an unfinished cut: the tray gets its table picture back and can be tapped again, but no
// portions are made.
void CuttingAddOn::onDisable() {
    if (!isCutting) return;
    isCutting = false;
    cuttingCoroutine = {};
    if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = ImageForTable;
}

// Gives null when the second child or its image is missing; the cut then runs its full time
// without showing frames.
eng::Image* CuttingAddOn::frameImage() {
    auto& tray = gameObject();
    if (!cutter().framesOnSecondChild) return tray.getComponent<eng::Image>();
    if (tray.children().size() < 2) return nullptr;
    return tray.children()[1]->getComponent<eng::Image>();
}

eng::Routine CuttingAddOn::startCutting() {
    double frameTime = 0;
    if (isInstantCookOn) {
        kitchen::playSound(kitchen::Sound::Sparkle, 1);
    } else {
        kitchen::playSound(kitchen::Sound::Chopping, 1);
        // With no frames the cut still takes its time.
        frameTime = cutAnimation.empty() ? kCutSeconds : kCutSeconds / cutAnimation.size();
    }
    if (cutAnimation.empty()) co_await eng::wait(frameTime);
    for (size_t i = 0; i < cutAnimation.size(); ++i) {
        // Looked up each frame: the picture's object may have gone meanwhile.
        if (auto* img = frameImage()) img->sprite = cutAnimation[i];
        co_await eng::wait(frameTime);
    }
    const auto& c = cutter();
    if (c.tutorialLevel != 0 && kitchen::economy().levelNumber == c.tutorialLevel)
        kitchen::sendIDForTutorial(c.tutorialId);
    // The tray is back to idle before servePortions(), since portions are clones of it and would
    // otherwise start from a tray in the middle of a cut.
    isCutting = false;
    cuttingCoroutine = {};
    if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = ImageForTable;
    servePortions();
}

// Turns a full clone of the tray into a plain portion by resetting its cut state, giving it the
// plate picture and removing the tray's extras. Returns null, after destroying the clone, when the
// cutter component is missing.
eng::GameObject* CuttingAddOn::makePortion() {
    // Made as a root first, so it never carries a copy of a portion still under the tray.
    auto& tray = gameObject();
    auto& clone = eng::instantiate(tray, nullptr, tray.position());
    clone.localRotation = 0;
    clone.name = tray.name + "Copy";
    auto* copy = clone.getComponent<CuttingAddOn>();
    if (!copy) {
        eng::destroy(&clone);
        return nullptr;
    }
    copy->cloneObject.reset();
    copy->isCutting = false;
    copy->cuttingCoroutine = {};
    if (auto* img = clone.getComponent<eng::Image>()) {
        img->sprite = onionInPlate;
        img->setNativeSize();
        // A portion lies over the tray and would otherwise catch the taps meant for it.
        img->raycastTarget = false;
    }
    if (cutter().framesOnSecondChild && clone.children().size() >= 2)
        eng::destroy(clone.children()[1].get());
    if (copy->unlockParticles) copy->unlockParticles->setActive(false);
    return &clone;
}

// Works in two passes. The first makes the portions as roots and the second parents them;
// parenting inside the first loop would put portion one under the tray and so into the clone for
// portion two.
void CuttingAddOn::servePortions() {
    std::vector<eng::Ref<eng::GameObject>> portions;
    for (int i = 0; i < kPortions; ++i)
        if (auto* p = makePortion()) portions.emplace_back(p);
    for (auto& ref : portions) {
        // The references are weak, so a portion destroyed while an earlier one was being handed
        // over is skipped.
        if (!ref) continue;
        auto& portion = *ref;
        portion.setParent(&gameObject(), true);
        portion.localScale = {1, 1};
        // cloneObject moves on to the portion in hand before it is priced and handed over, and is
        // left on the last one afterwards.
        cloneObject = ref;
        setPrice(portion);
        handToManager(portion);
    }
}

// --- mixers ---

void MixingAddOn::upgradeItem() {
    AddOn::upgradeItem();
    const int level = ownLevel();
    copyFrames(mixAnimation,
               byLevel(level, mixAnimation1, mixAnimation2, mixAnimation3, mixAnimation));
    // An upgrade also overwrites the 0 left by an instant mix; startMixing() sets it to 0 again as
    // long as isInstantCookOn holds.
    time = level == 0 ? 2.0f : 1.0f;
}

void MixingAddOn::clickOnItem() {
    if (!isClickable || isMixing) return;
    // A kind that does not mix leaves here without setting isMixing, so that flag does not hold
    // back its next tap.
    if (!mixerSpec().mixes) {
        // The copy at once, without the plain trays' wait for an unlock effect.
        makeCopy(true);
        return;
    }
    isMixing = true;
    kitchen::offTutorial();
    ItemAnimation::playOn(&gameObject());
    startMixing();
}

// The frame list is read by position: 0 for the tray, 1 for the sauce, 2 for the mixer. Sauce and
// tray fade over the same time in opposite directions, and the tray's fade alone decides when the
// mix ends.
void MixingAddOn::startMixing() {
    auto* trayImage = gameObject().getComponent<eng::Image>();
    showSprite(trayImage, mixAnimation, 0);
    if (mixSauce) showSprite(mixSauce.get(), mixAnimation, 1);
    if (mixer) showSprite(mixer->getComponent<eng::Image>(), mixAnimation, 2);
    if (isInstantCookOn) {
        time = 0;
        kitchen::playSound(kitchen::Sound::Sparkle, 1);
    } else {
        kitchen::playSound(kitchen::Sound::Chopping, 1);
    }
    // Activated before its animation is started below, because endMixing() and onDisable() leave
    // the mixer hidden between mixes.
    if (mixer) mixer->setActive(true);
    if (mixSauce) eng::tween::fade(*mixSauce, 1, time);
    if (mixer) ItemAnimation::playOn(mixer.get());
    if (!trayImage) {
        // Nothing to fade: the mix still ends and makes its copy.
        endMixing();
        return;
    }
    // A weak reference, as the tray may be destroyed before the fade completes.
    eng::Ref<MixingAddOn> self(this);
    eng::tween::fade(*trayImage, 0, time).onComplete([self] {
        if (self) self->endMixing();
    });
}

void MixingAddOn::onDisable() {
    if (!isMixing) return;
    isMixing = false;
    auto* trayImage = gameObject().getComponent<eng::Image>();
    if (trayImage) {
        // The fade is killed before the alpha is set; a running one would overwrite the value and
        // could still lead to endMixing().
        eng::tween::kill(*trayImage);
        trayImage->setAlpha(1);
    }
    if (mixSauce) {
        eng::tween::kill(*mixSauce);
        mixSauce->setAlpha(0);
    }
    if (mixer) {
        ItemAnimation::stopOn(mixer.get());
        mixer->setActive(false);
    }
}

// Clears the working state first, then makes the copy once the tray is opaque again; copying
// earlier would start from a tray faded to 0.
void MixingAddOn::endMixing() {
    isMixing = false;
    if (mixer) ItemAnimation::stopOn(mixer.get());
    if (mixSauce) mixSauce->setAlpha(0);
    if (mixer) mixer->setActive(false);
    auto* trayImage = gameObject().getComponent<eng::Image>();
    if (!trayImage) {
        makeCopy(false, false);
        return;
    }
    eng::Ref<MixingAddOn> self(this);
    // The fade lasts 0 seconds and serves to run makeCopy() from its completion, after the alpha
    // is back at 1.
    eng::tween::fade(*trayImage, 1, 0).onComplete([self] {
        if (self) self->makeCopy(false, false);
    });
}
