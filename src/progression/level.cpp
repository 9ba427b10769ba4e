/*
 * Draws one level button from saved progress and answers taps on it. playAnimations() reads the
 * saved flags, sets sprites and stars, counts a newly won key, and leaves its findings in
 * reached_, completed_, isOpen and subLevelNumbers. state() and selectLevel() work from those
 * fields, so they describe the last draw. levelNumber must be set before drawing, because the
 * preference keys are built from it.
 */
#include "progression/level.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "progression/level_manager.h"
#include "services/local_notifications.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;
int stored(const std::string& key, int def = 0) { return eng::prefs().getInt(key, def); }
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
constexpr eng::Color kCompletedOutline{0.37f, 0.39f, 0.301f, 1};
constexpr eng::Color kCurrentOutline{0.12f, 0.38f, 0.61f, 1};
}  // namespace

void Level::awake() {
    if (auto* b = gameObject().getComponent<eng::Button>()) {
        eng::Ref<Level> self(this);
        b->addListener([self] {
            if (self) self->selectLevel();
        });
    }
}

void Level::checkIsLevelOpen() { isOpen = stored(std::string(GC::keyValue), 1) >= requiredKeys; }

void Level::playAnimations() {
    const int n = levelNumber;
    if (selfImage) selfImage->sprite = lockImage;
    if (stored(std::string(GC::keyValue)) >= requiredKeys) {
        gameObject().setActive(true);
        popup::pop(gameObject());
        for (auto& door : nextKeyDoor) show(door, true);
    }
    // The first level is marked as reached here, so a fresh save has a level to start from.
    const std::string first = GC::key(GC::levelNumber, 1);
    if (stored(first) != 1) eng::prefs().setInt(first, 1);
    const int won = stored(GC::key(GC::levelNumber, GC::subLevels, n), 1);
    subLevelNumbers = won;
    checkIsLevelOpen();
    reached_ = stored(GC::key(GC::levelNumber, n)) == 1;
    completed_ = false;
    auto* button = gameObject().getComponent<eng::Button>();
    if (reached_) {
        // The added flag is written before the count goes up, so drawing the map again finds it
        // set and does not count the same key twice.
        const std::string added = GC::key(GC::keyGot, "isAdded of", n);
        if (stored(GC::key(GC::keyGot, n)) == 1 && stored(added) == 0) {
            eng::prefs().setInt(added, 1);
            eng::prefs().setInt(GC::keyValue, stored(std::string(GC::keyValue)) + 1);
            startRoutine(keyAddAnimation());
        }
        show(keyObject, false);
        show(proPic, true);
        show(whiteCircle, true);
        show(particles, true);
        if (text) text->gameObject().setActive(true);
        show(starParent, true);
        // The next level's flag decides completion: a reached level 4 is drawn as completed once
        // level 5 is reached.
        if (stored(GC::key(GC::levelNumber, n + 1)) == 1) {
            completed_ = true;
            if (won >= 1 && won <= kJobsPerLevel) {
                // With 2 saved, stars 0 and 1 light up and the next job is 3; with 3 saved it
                // becomes 4, which selectLevel() answers with the no-job dialog.
                subLevelNumbers = won + 1;
                if (starParent)
                    for (int i = 0; i < won; ++i)
                        if (auto* star = starParent->child(static_cast<size_t>(i)))
                            if (auto* img = star->getComponent<eng::Image>()) img->setEnabled(true);
            }
            if (text) text->outline = kCompletedOutline;
            if (selfImage) selfImage->sprite = completeLevelStone;
            show(newWorldButton, true);
            if (levelManager) {
                // The view is switched first because changeScrollValue() moves the scroller of the
                // view recorded in worldNumber.
                levelManager->activeScrolView(scrolViewNumber);
                levelManager->changeScrollValue(*this);
            }
            show(keyObject, stored(added) != 1);
            show(proPic, false);
            show(whiteCircle, false);
            show(particles, false);
        } else {
            if (text) text->outline = kCurrentOutline;
            if (selfImage) selfImage->sprite = unlockLevelStone;
            if (levelManager) levelManager->changeScrollValue(*this);
        }
        if (button) button->interactable = true;
    } else {
        show(starParent, false);
    }
    if (keyStatus) {
        // Read again because this draw may have added a key; 7 keys over 5 slots show as 5/5.
        const int keys = stored(std::string(GC::keyValue));
        keyStatus->text = std::to_string(std::min(keys, slotKeys)) + "/" + std::to_string(slotKeys);
    }
    if (text) text->text = std::to_string(levelNumber);
}

Level::State Level::state() const {
    // Completion is tested before the keys, so a finished level stays Completed even when isOpen
    // is false.
    if (!reached_) return State::Locked;
    if (completed_) return State::Completed;
    return isOpen ? State::Current : State::ShortOfKeys;
}

eng::Routine Level::keyAddAnimation() {
    // playAnimations() hides the key icon after starting this routine; the wait keeps that from
    // undoing the setActive(true) below.
    co_await eng::wait(1);
    hooks::play(hooks::Sfx::ItemUnlock);
    if (!keyObject) co_return;
    eng::GameObject& key = *keyObject;
    eng::tween::kill(key);
    key.setActive(true);
    if (auto* img = key.getComponent<eng::Image>()) eng::tween::fade(*img, 0, 1);
    // The move outlasts this routine, so its callback takes a checked reference and a copy of the
    // parking place. Setting alpha back to 1 undoes the fade for the next showing.
    eng::Ref<eng::GameObject> ref(&key);
    const eng::Vec2 park = keyMovePosition[1];
    eng::tween::move(key, keyMovePosition[0], 5).onComplete([ref, park] {
        if (!ref) return;
        ref->setActive(false);
        ref->localPosition = park;
        if (auto* img = ref->getComponent<eng::Image>()) img->setAlpha(1);
    });
}

void Level::selectLevel() {
    hooks::play(hooks::Sfx::Button);
    auto* eco = ItemsEconomy::instance();
    LevelManager* map = levelManager.get();
    if (!isOpen) {
        if (map) map->loadJob(levelNumber, subLevelNumbers);
        if (map) map->ShowWhyLevelCantOpen(requiredKeys, true);
        return;
    }
    // A missing economy store is handled like a lack of energy.
    if (eco && eco->SET_GET_TOTAL_ENERGY_OF_GAME() >= 1) {
        eng::prefs().setInt(GC::isNotificationForEnergySet, 0);
        if (subLevelNumbers > kJobsPerLevel) {
            if (map) map->showNoJobAvailableDialogue();
            return;
        }
        if (RemoteValues::isDealayCompleteForAds()) hooks::showAd(1);
        if (map) map->loadJob(levelNumber, subLevelNumbers);
        if (isBonusLevel) {
            eng::prefs().setInt(GC::bunusLevelCheck, 1);
            if (map) map->showObjectiveScreen(isTable1 ? 1 : 2);
        } else {
            eng::prefs().setInt(GC::bunusLevelCheck, 0);
            if (map) map->showTargetScreen();
        }
        return;
    }
    if (map) map->showEnergyLowMsg();
    // The flag set with the first notification keeps further taps from scheduling another; the
    // energy branch above clears it.
    if (stored(std::string(GC::isNotificationForEnergySet)) == 0) {
        eng::prefs().setInt(GC::isNotificationForEnergySet, 1);
        LocalNotifications::SchedulewithCallBack(kEnergyNotificationHours, kAppProductName, kEnergyNotificationText,
                                                 false);
    }
}
