/*
 * Shows either the main menu or the level map when the scene starts, steered by a stored flag, and
 * switches from menu to map on Play. The background is chosen again on each enable and in
 * SetMenuBG, and the coin, gem and energy refreshes are passed on to maineMenuUI.
 */
#include "frontend/main_menu.h"

#include "core/game_constants.h"
#include "frontend/main_menu_ui.h"
#include "frontend/shop.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "progression/level_manager.h"
#include "services/remote_values.h"

void MainMenu::pickBackground() {
    if (auto* img = gameObject().getComponent<eng::Image>())
        img->sprite = RemoteValues::Instance().getRemoteValue("ShowChristmasPacks").BooleanValue() ? christmasBG : simpleBG;
}

void MainMenu::onEnable() { pickBackground(); }

void MainMenu::start() {
    // Comes before playAnimationsOfLevel() below, or tweens started there would be wiped with the
    // old ones.
    eng::tween::clearAll();
    eng::tween::setCapacity(kTweenCapacity, kSequenceCapacity);
    if (shop)
        if (auto* s = shop->getComponent<Shop>()) s->checkForRemoveAdButton();
    const bool toMap = eng::prefs().getInt(GameConstants::shouldLevelScreenActive, 0) == 1;
    if (toMap) {
        if (levelSelection) levelSelection->setActive(true);
        gameObject().setActive(false);
        if (levelSelection)
            if (auto* map = levelSelection->getComponent<LevelManager>()) map->playAnimationsOfLevel();
        hooks::changeTrack(hooks::Music::LevelSelection);
    } else {
        if (levelSelection) levelSelection->setActive(false);
        gameObject().setActive(true);
        hooks::changeTrack(hooks::Music::MainMenu);
    }
    // Cleared after use: the flag holds for one start, and later ones open the menu unless it is
    // set again.
    eng::prefs().setInt(GameConstants::shouldLevelScreenActive, 0);
}

void MainMenu::clickOnPlayButton() {
    // The same steps as the map branch of start(), plus the level-screen mark, the hidden banner
    // and the button sound.
    if (maineMenuUI) maineMenuUI->isOnLevelScreen = true;
    hooks::hideBanner();
    hooks::play(hooks::Sfx::Button);
    if (levelSelection) levelSelection->setActive(true);
    gameObject().setActive(false);
    if (levelSelection)
        if (auto* map = levelSelection->getComponent<LevelManager>()) map->playAnimationsOfLevel();
    hooks::changeTrack(hooks::Music::LevelSelection);
}

void MainMenu::SetMenuBG() {
    pickBackground();
    hooks::showAvailableOfferPack(false);
}

void MainMenu::showCoins() {
    if (maineMenuUI) maineMenuUI->showCoins();
}
void MainMenu::showGems() {
    if (maineMenuUI) maineMenuUI->showGems();
}
void MainMenu::showEnergy() {
    if (maineMenuUI) maineMenuUI->showEnergy();
}
