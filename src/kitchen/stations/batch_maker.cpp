/*
 * Makes batches of items on a timer and hands them out when it ends. A tap passes through onClick
 * to startMaking, which fixes the batch time, shows the badge and starts up to two routines: one
 * for the picture or sound, and run as the clock. When the clock ends, endRun stops the first
 * routine, clones the item template itemsToMake times and gives each clone to the holder manager
 * or the level. isWorking guards the whole span against a second start. The makers differ by their
 * MakerSpec row, and upgradeItem sets the frames, batch size and template look that later batches
 * use.
 */
#include "kitchen/stations/batch_maker.h"

#include "core/game_constants.h"
#include "kitchen/kitchen_hub.h"
#include "core/items_economy.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/kitchen_services.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace maker_kinds {
namespace {
using GC = GameConstants;
using V = MakerSpec::Visual;
using H = MakerSpec::HandOver;
ItemsEconomy& eco() { return kitchen::economy(); }
constexpr std::string_view kNone{};
}  // namespace

// class, batch time, level key, count key, visual, hand-over, instant, unlock check, tap hides
// hint, badge scales, clone scale, tutorial id at badge hide, count traces
const MakerSpec kTandoor{"Tandoor", [] { return eco().TIMER_OF_TANDOOR(); }, GC::upgradeTandoor, kNone,
                         V::InOven, H::Nan, true, true, true, 2.5f, 2.f, 0.5f, kNone, kNone, kNone};
const MakerSpec kGolGappyMaker{"GolGappyMaker", [] { return eco().TIMER_OF_GOL_GAPPY_MAKING(); },
                               GC::upgradeGolGappyMaker, kNone, V::SoundLoop, H::GolGappy, true, true, true, 2.5f,
                               2.f, 0.5f, kNone, kNone, kNone};
// With a count key the batch size is stored apart from the upgrade level, so looks and number of
// items can be upgraded independently.
const MakerSpec kHummusMaking{"HummusMaking", [] { return eco().TIMER_OF_HUMMUS(); }, GC::upgradeHummusMaking,
                              GC::upgradeHummusMakingCount, V::OwnImage, H::Hummus, true, false, true, 2.5f, 2.f,
                              1.f, "C1_3", "HummusToMake", "HummusToMakeLoop"};
const MakerSpec kSweetStrawberryMaking{"SweetStrawberryMaking", [] { return eco().TIMER_OF_SWEET_STRAWBERRY(); },
                                       GC::upgradeSweetStrawberryMaking, GC::upgradeStrawberryMakingCount,
                                       V::OwnImage, H::SweetStrawberry, true, false, true, 2.5f, 2.f, 1.f, "C1_4",
                                       "sweetStrawberryToMake", "sweetStrawberryToMakeLoop"};
const MakerSpec kPieMaker{"PieMaker", [] { return eco().TIMER_OF_PIE_MAKING(); }, GC::upgradePieMaker, kNone,
                          V::Door, H::Pie, true, false, true, 1.7f, 1.5f, 0.5f, kNone, kNone, kNone};
// Instant cooking is not allowed for cakes, so setTime always gives the full batch time; cutting
// relies on that when it reads batchTime directly.
const MakerSpec kCakeMaker{"CakeMaker", [] { return eco().TIMER_OF_CAKE_MAKING(); }, GC::upgradeCakeMaker, kNone,
                           V::Cutting, H::Cake, false, false, false, 1.7f, 1.5f, 0.5f, kNone, kNone, kNone};
}  // namespace maker_kinds

namespace {
// A missing object, an index past the end or an empty name leaves the present sprite on show, so
// callers need not check their frame lists.
void showOn(eng::GameObject* obj, const std::vector<std::string>& frames, size_t i) {
    if (!obj || i >= frames.size() || frames[i].empty()) return;
    if (auto* img = obj->getComponent<eng::Image>()) img->sprite = frames[i];
}
// The progress fill is expected on the badge's first child; null means there is none, and
// showBadge then leaves the fill animation out.
eng::Image* fillOf(eng::GameObject* badge) {
    auto* child = badge ? badge->child(0) : nullptr;
    return child ? child->getComponent<eng::Image>() : nullptr;
}
}  // namespace

int BatchMaker::level() const { return kitchen::upgradeLevel(spec().levelKey); }

void BatchMaker::onClick() {
    if (!isClickable || isWorking || !gameObject().activeInHierarchy()) return;
    if (spec().tapHidesHint) kitchen::offTutorial();
    kitchen::playSound(kitchen::Sound::ItemTap, 1);
    ItemAnimation::playOn(&gameObject());
    startMaking();
}

// The time is fixed once per batch, so switching instant cooking while the maker works affects the
// next batch, not the running one.
void BatchMaker::setTime() {
    const auto& s = spec();
    timerOfMaker = s.instantAllowed && isInstantCook ? 0.f : static_cast<float>(s.batchTime());
}

void BatchMaker::startMaking() {
    // Checked here as well as in onClick, because a call that does not come from a tap must not
    // restart a running batch.
    if (isWorking) return;
    const auto& s = spec();
    if (!s.logStart.empty()) eng::debugLog(std::string(s.logStart) + std::to_string(itemsToMake));
    // This has to come first: the badge, the frames and the clock all read timerOfMaker.
    setTime();
    if (s.visual == MakerSpec::Visual::InOven && inOven) inOven->setActive(true);
    if (s.visual == MakerSpec::Visual::Door) {
        kitchen::playSound(kitchen::Sound::OvenDoorClose, 1);
        // Of the door pair, frame 1 is shown while baking and frame 0 again in endRun.
        showOn(&gameObject(), animationImages, 1);
        kitchen::playSound(kitchen::Sound::Oven, 1);
        if (Glow) Glow->setActive(true);
    }
    isWorking = true;
    kitchen::offTutorial();
    showBadge();

    stopRoutine(frameRoutine);
    const bool instant = s.instantAllowed && isInstantCook;
    switch (s.visual) {
        case MakerSpec::Visual::InOven:
        case MakerSpec::Visual::OwnImage: frameRoutine = startRoutine(frames()); break;
        case MakerSpec::Visual::SoundLoop:
            // An instant batch has no time to fill with sound, so the loop is not started and the
            // sparkle is heard instead.
            if (!instant) frameRoutine = startRoutine(soundLoop());
            break;
        case MakerSpec::Visual::Cutting: frameRoutine = startRoutine(cutting()); break;
        case MakerSpec::Visual::Door: break;
    }
    if (instant && s.visual != MakerSpec::Visual::Door) kitchen::playSound(kitchen::Sound::Sparkle, 1);
    // The batch's clock is a routine of the maker, not a tween on it: killing the maker's
    // tweens (its tap wiggle, say) must not leave it working for good.
    stopRoutine(runRoutine);
    runRoutine = startRoutine(run());
}

// Two animations run side by side: the pop to badgeUp and back to badgeRest, 0.4 seconds in all,
// and the fill, which lasts as long as the batch.
void BatchMaker::showBadge() {
    if (!timer) return;
    const auto& s = spec();
    auto* fill = fillOf(timer.get());
    if (fill) fill->fillAmount = 0;
    timer->setActive(true);
    eng::Ref<eng::GameObject> badge = timer;
    const float rest = s.badgeRest;
    eng::tween::scale(*timer, s.badgeUp, 0.2f).onComplete([badge, rest] {
        if (badge) eng::tween::scale(*badge, rest, 0.2f);
    });
    if (!fill) return;
    const std::string tutorialId(s.tutorialAtBadgeHide);
    // Hiding hangs on the end of the fill, so the badge shrinks as the batch finishes. The
    // tutorial step is sent 0.1 seconds later, once the badge is gone; a badge destroyed meanwhile
    // ends the chain quietly.
    eng::tween::fill(*fill, 1.f, timerOfMaker).onComplete([badge, tutorialId] {
        if (!badge) return;
        eng::tween::scale(*badge, 0.7f, 0.1f).onComplete([badge, tutorialId] {
            if (badge) badge->setActive(false);
            if (!tutorialId.empty()) kitchen::sendIDForTutorial(tutorialId);
        });
    });
}

// The oven shows its frames on the separate inOven object, the others on the maker itself.
eng::GameObject* BatchMaker::frameTarget() {
    return spec().visual == MakerSpec::Visual::InOven ? inOven.get() : &gameObject();
}

eng::Routine BatchMaker::frames() {
    const size_t n = animationImages.size();
    // No frames: nothing to show, and no division by zero.
    if (n == 0) co_return;
    // The frames share the batch time evenly: 4 frames in 8 seconds change every 2 seconds, at 0,
    // 2, 4 and 6. The last one stays until the batch ends, which is why the loop leaves without a
    // final wait. An instant batch gives a step of 0.
    const double step = timerOfMaker / static_cast<double>(n);
    for (size_t pos = 0;;) {
        showOn(frameTarget(), animationImages, pos);
        if (++pos >= n) co_return;
        co_await eng::wait(step);
    }
}

// Has no end of its own; endRun stops it through frameRoutine.
eng::Routine BatchMaker::soundLoop() {
    for (;;) {
        kitchen::playSound(kitchen::Sound::GolGappyMaking, 0.5f);
        co_await eng::wait(0.4);
    }
}

eng::Routine BatchMaker::cutting() {
    const double total = spec().batchTime();
    // A higher limit means quicker cuts: a batch of 12 seconds with a limit of 3 changes every 4
    // seconds, with 6 every 2. A limit of 0 would divide by zero, so the whole batch time is used
    // then.
    const double interval = limmitOfCutting > 0 ? total / limmitOfCutting : total;
    for (;;) {
        if (!animationImages.empty()) {
            // The counter is a member and carries on from one batch to the next. It wraps to 0 at
            // the end, and the same test catches a value left over from a longer frame list.
            if (counterOfCake < 0 || counterOfCake >= static_cast<int>(animationImages.size())) counterOfCake = 0;
            // An empty entry of the buffer keeps the last real frame on show.
            showOn(&gameObject(), animationImages, static_cast<size_t>(counterOfCake));
            ++counterOfCake;
        }
        co_await eng::wait(interval);
    }
}

eng::Routine BatchMaker::run() {
    co_await eng::wait(timerOfMaker);
    // The handle is dropped before endRun because this routine is still executing: a batch started
    // during the hand-over would otherwise stop it through startMaking.
    runRoutine = {};
    endRun();
}

// The working flag is cleared before the items go out, so the maker already counts as idle while
// the managers place them.
void BatchMaker::endRun() {
    const auto& s = spec();
    isWorking = false;
    stopRoutine(frameRoutine);
    if (s.visual != MakerSpec::Visual::Cutting) kitchen::playSound(kitchen::Sound::OvenDoorOpen, 1);
    if (s.visual == MakerSpec::Visual::Door) {
        showOn(&gameObject(), animationImages, 0);
        if (Glow) Glow->setActive(false);
    }
    for (int i = 0; i < itemsToMake && item; ++i) {
        if (!s.logLoop.empty()) eng::debugLog(std::string(s.logLoop) + std::to_string(itemsToMake));
        // The template stays where it is and serves the next batch too; each clone starts at its
        // position and is switched on after scale, rotation and size are set.
        auto& clone = eng::instantiate(*item, &gameObject(), item->position());
        itemClone = eng::Ref<eng::GameObject>(&clone);
        clone.localRotation = 0;
        clone.localScale = {s.cloneScale, s.cloneScale};
        if (auto* img = clone.getComponent<eng::Image>()) img->setNativeSize();
        clone.setActive(true);
        // This tells whether there was a manager to call, not whether it found a free slot;
        // placing the clone is the manager's task. Without a manager the clone is destroyed, as
        // nobody would own it.
        bool taken = true;
        switch (s.handOver) {
            case MakerSpec::HandOver::Nan:
                if ((taken = bool(indianDishesHolderManager))) indianDishesHolderManager->placeNanOnPlace(clone);
                break;
            case MakerSpec::HandOver::GolGappy:
                if ((taken = bool(indianDishesHolderManager))) indianDishesHolderManager->placeGolGappyOnPlace(clone);
                break;
            case MakerSpec::HandOver::Hummus:
                if ((taken = bool(indianDishesHolderManager))) indianDishesHolderManager->placeHummusOnPlace(clone);
                break;
            case MakerSpec::HandOver::SweetStrawberry:
                if ((taken = bool(indianDishesHolderManager)))
                    indianDishesHolderManager->placeSweetStrawberryOnPlace(clone);
                break;
            case MakerSpec::HandOver::Pie:
                if ((taken = bool(gameManager))) gameManager->sendPieOnPositions(clone);
                break;
            case MakerSpec::HandOver::Cake:
                if ((taken = bool(gameManager))) gameManager->sendCakeOnPositions(clone);
                break;
        }
        if (!taken) eng::destroy(&clone);
    }
    if (s.visual == MakerSpec::Visual::InOven && inOven) inOven->setActive(false);
}

// A maker switched off in mid-batch must not stay marked as working, or onClick and startMaking
// would refuse every later start. Badge, oven content and glow are hidden too, so that they do not
// show when it comes back.
void BatchMaker::onDisable() {
    if (!isWorking) return;
    isWorking = false;
    frameRoutine = {};
    runRoutine = {};
    if (timer) timer->setActive(false);
    if (inOven) inOven->setActive(false);
    if (Glow) Glow->setActive(false);
}

void BatchMaker::DoActiveItems() { applyUnlockRule(true); }

void BatchMaker::upgradeItem() {
    const auto& s = spec();
    if (s.unlockCheck) DoActiveItems();
    const int lvl = level();
    if (auto* img = gameObject().getComponent<eng::Image>())
        img->sprite = kitchen::elementOr(upgradeImage, lvl, img->sprite);
    // The level is used as an index unchecked, so it has to stay within the level sets.
    const auto& set = levelFrames[static_cast<size_t>(lvl)];
    switch (s.visual) {
        case MakerSpec::Visual::OwnImage: animationImages = set; break;
        case MakerSpec::Visual::Door:
            // Element by element: the door pair keeps what a shorter set leaves out.
            if (animationImages.size() < set.size()) animationImages.resize(set.size());
            for (size_t i = 0; i < set.size(); ++i) animationImages[i] = set[i];
            break;
        case MakerSpec::Visual::Cutting:
            // The buffer always has the length of the level 2 set. A shorter set leaves empty
            // entries at its end, during which the last real frame stays visible. The limit is 3,
            // 6 or 9 for levels 0, 1 and 2.
            animationImages.assign(levelFrames[2].size(), std::string());
            for (size_t i = 0; i < set.size() && i < animationImages.size(); ++i) animationImages[i] = set[i];
            limmitOfCutting = 3 * (lvl + 1);
            break;
        default: break;
    }
    // Without a count key the batch grows with the level, 1, 2 or 3 items; with one, the stored
    // count is used, and 1 if nothing is stored.
    itemsToMake = s.countKey.empty() ? lvl + 1 : kitchen::storedInt(s.countKey, 1);
    // Upgrading the template is enough for later batches, since they are cloned from it; items
    // already handed out are not touched here.
    if (item)
        if (auto* held = item->getComponent<HeldItem>()) held->upgradeItem();
}
