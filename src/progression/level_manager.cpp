/*
 * Draws the level map, picks the current level and opens the dialogs around it. setUpMap() does
 * its work once, while playAnimationsOfLevel() can be repeated: it numbers and draws the buttons,
 * settles on the current one, and loads that level's job into the economy store before a target
 * screen may open. The levels call back during that loop to switch and scroll the view, with
 * worldNumber linking activeScrolView() to changeScrollValue().
 */
#include "progression/level_manager.h"

#include <algorithm>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "frontend/main_menu.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "progression/level.h"
#include "upgrades/upgrade_items_manager.h"

namespace {
using GC = GameConstants;
int stored(const std::string& key, int def = 0) { return eng::prefs().getInt(key, def); }
// A string_view does not convert to std::string implicitly, so keys held as views need this
// overload.
int stored(std::string_view key, int def = 0) { return eng::prefs().getInt(key, def); }

// A boost counter selects an achievement stage only at these exact values.
struct BoostStage {
    int value, status, stage;
    float bar;
};
// The last row raises status to 2 while stage stays 3. updateAchievementData() leaves a row with
// status above 1 alone, so reaching 25 is final.
constexpr BoostStage kBoostStages[] = {{3, 1, 1, 0.25f}, {8, 1, 2, 0.5f}, {15, 1, 3, 0.75f}, {25, 2, 3, 1.0f}};
}  // namespace

void LevelManager::start() { setUpMap(); }

void LevelManager::setUpMap() {
    if (setUp_) return;
    setUp_ = true;
    if (stored(GC::key(GC::levelNumber, 10)) == 1 && VIPButton) VIPButton->setActive(true);
    // Reaching level 35 shows the bonus and new-world entries; reaching 41 as well makes the
    // new-world button clickable and turns on both animators.
    if (stored(GC::key(GC::levelNumber, 35)) == 1) {
        if (levelBonus) levelBonus->setActive(true);
        if (newWorldButton) newWorldButton->setActive(true);
        if (stored(GC::key(GC::levelNumber, 41)) == 1) {
            if (newWorldButton)
                if (auto* b = newWorldButton->getComponent<eng::Button>()) b->interactable = true;
            if (levelBonus)
                if (auto* c = levelBonus->child(2))
                    if (auto* a = c->getComponent<eng::Animator>()) a->setEnabled(true);
            if (newWorldButton)
                if (auto* c = newWorldButton->child(2))
                    if (auto* cc = c->child(0))
                        if (auto* a = cc->getComponent<eng::Animator>()) a->setEnabled(true);
        }
    }
    if (auto* record = achievementManager::instance()) {
        record->data.statistics.coins_earned = stored(GC::totalEarnedCoins);
        record->saveData();
    }
    noBurnBoostCounter = stored(GC::noBurnBoostCounter);
    instentCookBoostCounter = stored(GC::instantCookingBoostCounter);
    doubleCoinsBoostCounter = stored(GC::doubleCoinsBoostCounter);
    noAngryBoostCounter = stored(GC::noAngryBoostCounter);
    // The second argument is an index into the achievements array, and it does not follow the
    // order of these calls.
    updateAchievementData(noBurnBoostCounter, 7);
    updateAchievementData(instentCookBoostCounter, 6);
    updateAchievementData(doubleCoinsBoostCounter, 8);
    updateAchievementData(noAngryBoostCounter, 9);
}

void LevelManager::updateAchievementData(int BoostCounterValue, int achievementNo) {
    auto* record = achievementManager::instance();
    if (!record || achievementNo < 0 || achievementNo >= static_cast<int>(record->data.achievements.size())) return;
    for (auto& s : kBoostStages) {
        // Between stages nothing is written: a counter of 8 gives stage 2 and a bar of 0.5, while
        // 9 matches no row and leaves that in place.
        if (s.value != BoostCounterValue) continue;
        auto& row = record->data.achievements[static_cast<size_t>(achievementNo)];
        if (row.status > 1) return;
        row.status = s.status;
        row.stage = s.stage;
        row.bar_filling = s.bar;
        row.no_collection = 1;
        record->saveData();
        return;
    }
}

void LevelManager::loadJob(int lvl, int job) {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    const int jobs = eco->levelTable().jobCount(lvl);
    // std::clamp below needs an upper bound of at least 1, so a level without jobs has to leave
    // here.
    if (jobs <= 0) {
        eng::logWarning("LevelManager: level " + std::to_string(lvl) + " is not in the level table");
        return;
    }
    eco->initializeData(lvl, std::clamp(job, 1, jobs));
}

void LevelManager::playAnimationsOfLevel() {
    currentIndex_ = 1;
    int current = -1;  // the reached, unfinished level, whichever restaurant's view shows
    for (size_t i = 0; i < level.size(); ++i) {
        Level* l = level[i].get();
        if (!l) continue;
        // The number comes first because playAnimations() builds its preference keys from it.
        l->levelNumber = static_cast<int>(i) + 1;
        l->playAnimations();
        // activeInHierarchy() also needs the marker's parents to be active, so it finds the marker
        // in a shown view; activeSelf() finds it in a hidden view too.
        if (l->proPic && l->proPic->activeInHierarchy()) currentIndex_ = static_cast<int>(i);
        if (l->proPic && l->proPic->activeSelf()) current = static_cast<int>(i);
    }
    // The views switch only for completed levels, so after the last level of a restaurant the
    // current level sits in a view that is not shown; show it rather than fall back to level 2.
    if (current >= 0 && current != currentIndex_) {
        Level& l = *level[static_cast<size_t>(current)];
        activeScrolView(l.scrolViewNumber);
        changeScrollValue(l);
        currentIndex_ = current;
    }
    // Index 1 remains when no marker was found, so a map with fewer than two levels loads nothing.
    if (currentIndex_ < static_cast<int>(level.size()) && level[static_cast<size_t>(currentIndex_)]) {
        Level& l = *level[static_cast<size_t>(currentIndex_)];
        loadJob(l.levelNumber, l.subLevelNumbers);
    }
    auto* eco = ItemsEconomy::instance();
    // The request is cleared when it is honoured; without energy it stays set for a later draw.
    if (stored(GC::shouldTargetScreenOn) == 1 && eco && eco->SET_GET_TOTAL_ENERGY_OF_GAME() > 0) {
        eng::prefs().setInt(GC::shouldTargetScreenOn, 0);
        showTargetScreen();
    }
    // Comes after the drawing because the levels may have counted new keys.
    updateKeys();
}

void LevelManager::activeScrolView(int n) {
    // An index out of range leaves the shown view and worldNumber as they were.
    if (n < 0 || n >= static_cast<int>(scrolViews.size())) return;
    for (size_t i = 0; i < scrolViews.size(); ++i)
        if (scrolViews[i]) scrolViews[i]->setActive(static_cast<int>(i) == n);
    worldNumber = n;
}

void LevelManager::changeScrollValue(Level& lvl) {
    if (worldNumber < 0 || worldNumber >= static_cast<int>(scrollValueBar.size())) return;
    if (auto* sv = scrollValueBar[static_cast<size_t>(worldNumber)].get()) sv->setNormalizedPosition(lvl.valueOfScroll);
}

eng::Routine LevelManager::changeValueOfScroll(eng::Ref<Level> value) {
    co_await eng::wait(2);
    // The reference is tested after the wait, since the level may be gone by then.
    if (value) changeScrollValue(*value);
}

void LevelManager::showInformationDialogue() {
    hooks::play(hooks::Sfx::PopUp);
    if (informationDialogue) popup::open(*informationDialogue);
}

void LevelManager::showEnergyLowMsg() {
    if (informationDialogueText) {
        informationDialogueText->text = "You don't have enough energy to play this level, Buy some energy";
        informationDialogueText->text = LocalizationManager::lookup(informationDialogueText->text);
    }
    // The information dialog doubles as the missing-keys dialog, so its two level parts are hidden
    // for this message.
    if (infoPlayLevel) infoPlayLevel->setActive(false);
    if (infoPreviousLevel) infoPreviousLevel->setActive(false);
    showInformationDialogue();
}

void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
    if (informationDialogueText) informationDialogueText->text = LocalizationManager::lookup("Asset Downloading Required");
    showInformationDialogue();
}

void LevelManager::showNoJobAvailableDialogue() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (noJobAvaiableDialogue) popup::open(*noJobAvaiableDialogue);
}

void LevelManager::clickOnOkbuttonOfFindJob() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    if (!noJobAvaiableDialogue) return;
    // The delayed callback holds its own copy of the reference and hides the dialog and its parent
    // after 0.15, giving the pop time to show.
    eng::Ref<eng::GameObject> dlg = noJobAvaiableDialogue;
    popup::pop(*dlg);
    eng::tween::delay(*dlg, 0.15f, [dlg] {
        if (!dlg) return;
        dlg->setActive(false);
        if (dlg->parent()) dlg->parent()->setActive(false);
    });
}

void LevelManager::clickOnCrossButtonOfDialogue(eng::GameObject& dlg) {
    hooks::tutorialOff();
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    // The details panel is hidden by the callback given to closeAndHide() and not at the tap
    // itself.
    eng::Ref<eng::GameObject> content = targetContent;
    popup::closeAndHide(dlg, true, [content] {
        if (content) content->setActive(false);
    });
}

void LevelManager::showCoins() {
    if (mainMenu) mainMenu->showCoins();
}
void LevelManager::showGems() {
    if (mainMenu) mainMenu->showGems();
}

void LevelManager::addCoins(int coins) {
    hooks::play(hooks::Sfx::CoinsSubtract);
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(coins);
    showCoins();
}

void LevelManager::updateKeys() {
    const std::string keys = std::to_string(stored(GC::keyValue));
    for (auto& t : newEateryText)
        if (t) t->text = keys;
}

void LevelManager::closeOfferPack() {
    if (mainMenuUi) mainMenuUi->closeOfferPack();
}

void LevelManager::LoadingScreen(int n) {
    // Further presses are ignored while isPressed stays set. With n = 4 level 5 becomes reached,
    // and the redraw then shows a reached level 4 as completed.
    if (isPressed) return;
    isPressed = true;
    eng::prefs().setInt(GC::key(GC::levelNumber, n + 1), 1);
    playAnimationsOfLevel();
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    auto* anim = gameObject().getComponent<eng::Animator>();
    // A missing upgrade manager counts as nothing to recommend, so the mark is hidden.
    if (upgradeItemManager && upgradeItemManager->isAnyRecomendationAvailabe()) {
        gameObject().setActive(true);
        if (anim) anim->play(0);
    } else {
        gameObject().setActive(false);
        if (anim) anim->stop();
    }
}
