/*
 * Shows the restaurant buttons the player has reached and switches the map to the chosen one.
 * loadWorld() checks the keys, picks the loading picture and starts loadSelectedWorld(), which
 * fills the bar, switches the view and calls unlockWorld() for a restaurant past the first.
 * loading_ turns away further taps until the switch is done.
 */
#include "progression/new_world.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "progression/level_manager.h"
#include "services/google_game_center.h"

void NewWorld::start() {
    if (isPrevious) return;
    if (eng::prefs().getInt(GameConstants::key(GameConstants::levelNumber, showLevelNumber), 0) == 0)
        gameObject().setActive(false);
}

void ActiveNewWorld::loadWorld(eng::GameObject& button) {
    auto* world = button.getComponent<NewWorld>();
    if (!world || loading_) return;
    auto* eco = ItemsEconomy::instance();
    // Without an economy store the player counts as holding 0 keys, so a restaurant that needs
    // none still opens.
    const int keys = eco ? eco->GET_KEYS() : 0;
    if (keys < world->needKeys) {
        if (mainMenuUI) mainMenuUI->ShowWhyWorldCantOpen(world->needKeys);
        return;
    }
    if (mainMenuUI && mainMenuUI->loading) {
        eng::GameObject& loading = *mainMenuUI->loading;
        loading.setActive(true);
        const size_t n = loading.childCount();
        // The last child is left as it is. Writing i + 1 < n keeps an empty panel from wrapping
        // below zero.
        for (size_t i = 0; i + 1 < n; ++i) loading.child(i)->setActive(static_cast<int>(i) == world->gpNumber);
    }
    loading_ = true;
    startRoutine(loadSelectedWorld(world->worldNumber));
}

eng::Routine ActiveNewWorld::loadSelectedWorld(int index) {
    float counter = 0;
    eng::Image* bar = mainMenuUI && mainMenuUI->fillLoadingImage ? mainMenuUI->fillLoadingImage.get() : nullptr;
    // Ten steps of 0.1 fill the bar, with a wait of 0.5 after each, about 5 in total.
    do {
        counter += 0.1f;
        if (bar) bar->fillAmount = counter;
        co_await eng::wait(0.5);
    } while (counter < 1);
    for (size_t i = 0; i < worlds.size(); ++i)
        if (worlds[i]) worlds[i]->setActive(static_cast<int>(i) == index);
    if (levelManager) levelManager->activeScrolView(index);  // the map's own record of the view
    if (mainMenuUI && mainMenuUI->loading) mainMenuUI->loading->setActive(false);
    if (mainMenuUI && mainMenuUI->fillLoadingImage) mainMenuUI->fillLoadingImage->fillAmount = 0;
    hooks::play(hooks::Sfx::Sparkle);
    loading_ = false;
    // Walking into a restaurant past the first for the first time is the unlock moment.
    if (index > 0) unlockWorld();
}

void ActiveNewWorld::unlockWorld() {
    // One flag serves all restaurants, so entering a second one past the first brings no further
    // achievement or gems.
    if (eng::prefs().getInt(GameConstants::unlockNewWorld, 0) != 0) return;
    eng::prefs().setInt(GameConstants::unlockNewWorld, 1);
    GoogleGameCenter::unlockAchievement(GameConstants::achievmentNewWorldUnlock);
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(5);
}
