#include "frontend/main_menu_ui.h"

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/consent.h"
#include "frontend/dialog_anim.h"
#include "frontend/energy_handler.h"
#include "frontend/localization_manager.h"
#include "frontend/main_menu.h"
#include "frontend/menu_hooks.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "progression/level_manager.h"
#include "upgrades/upgrade_items_manager.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/local_notifications.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;
constexpr std::string_view kBoostProducts[] = {GC::noBurnBoostName, GC::instantCookBoostName,
                                               GC::noAngryCustomerBoostName, GC::doubleCoinsBoostName};
}  // namespace

void MainMenuUI::start() {
    if (levelSelectionScreen)
        if (auto* map = levelSelectionScreen->getComponent<LevelManager>()) {
            map->setUpMap();
            // The upgrade items start hidden; read their state now so the target screen's
            // questions about them see every item.
            if (map->upgradeItemManager) map->upgradeItemManager->upgradeAllITemStatus();
        }
    mOfferService::reloadFromFile();
    SetUpIndicationOffer();
    if (sound) sound->sprite = soundImages[eng::prefs().getInt(GC::soundStatus, 1) == 1 ? 0 : 1];
    if (music) music->sprite = musicImages[eng::prefs().getInt(GC::musicStatus, 1) == 1 ? 0 : 1];
    if (energyHandler) energyHandler->calculateEnergy();
    if (eng::prefs().getInt(GC::shouldTargetScreenOn, 0) == 0) hooks::showAvailableOfferPack(false);
    if (gameVersion) gameVersion->text = "V:" + std::string(kAppVersion);
    showCoins();
    showGems();
}

void MainMenuUI::update() {
    auto& input = eng::engine().input;
    if ((input.backHeld() || input.backPressed()) && !isEscapPressed && !isOnLevelScreen) {
        isEscapPressed = true;
        hooks::showAd(12);
        if (exitDialogue) popup::open(*exitDialogue);
        CustomAnalytics::logDesignEvent("shop_opened_plus_button");
    }
}

void MainMenuUI::onDestroy() { saveEnergyValues(); }

void MainMenuUI::showCoins() {
    if (coinsForShowOnBar) popup::pop(*coinsForShowOnBar);
    const int coins = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME() : 0;
    for (auto& t : textForCoins)
        if (t) t->text = std::to_string(coins);
}

void MainMenuUI::showGems() {
    if (gemsForShowOnBar) popup::pop(*gemsForShowOnBar);
    const int gems = ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    for (auto& t : textForGems)
        if (t) t->text = std::to_string(gems);
}

void MainMenuUI::showEnergy() {
    if (energyHandler) energyHandler->showEnergy();
}
void MainMenuUI::showEnergyOnScreen() {
    if (energyHandler) energyHandler->showEnergyOnScreen();
}
void MainMenuUI::saveEnergyValues() {
    if (energyHandler) energyHandler->saveEnergyValuesOnApllicationQuit();
}

void MainMenuUI::clickOnBuyEnergyDialogue() {
    if (energyHandler) energyHandler->clickOnBuyEnergyDialogue();
    CustomAnalytics::logDesignEvent("get_energy_opened");
}

void MainMenuUI::clickOnBuyEnergyButton() {
    if (energyHandler) energyHandler->clickOnBuyEnergyButton();
    CustomAnalytics::logDesignEvent("buy_energy_from_diamond");
}

void MainMenuUI::closeEnergyDialogue(int number) {
    if (energyHandler) energyHandler->closeEnergyDialogue(number);
    CustomAnalytics::logDesignEvent("get_energy_closed");
}

std::string MainMenuUI::gameplaySceneFor(int gp) {
    switch (gp) {
        case 5: return "GamePlay ThaiLand";
        case 4: return "GamePlay Dubai";
        case 3: return "GamePlay Little Inida";
        default: return "GamePlay";
    }
}

bool MainMenuUI::loadScene() {
    const int gp = ItemsEconomy::instance() ? ItemsEconomy::instance()->gpNumber : 0;
    if (loading) {
        loading->setActive(true);
        const size_t n = loading->childCount();
        for (size_t i = 0; i + 1 < n; ++i) loading->child(i)->setActive(static_cast<int>(i) == gp);
    }
    eng::debugLog("bigBannerIscalledOnloading");
    if (RemoteValues::isDealayCompleteForAds()) hooks::showLargeBanner(1);
    eng::tween::clearAll();
    std::string name = gameplaySceneFor(gp);
    // The later restaurants' scenes may not exist in this build; their kitchens share "GamePlay".
    if (!eng::world().hasScene(name) && eng::world().hasScene("GamePlay")) {
        eng::logWarning("MainMenuUI: no scene \"" + name + "\"; loading \"GamePlay\"");
        name = "GamePlay";
    }
    if (!eng::world().hasScene(name)) {
        eng::logError("MainMenuUI: no gameplay scene to load");
        if (loading) loading->setActive(false);
        return false;
    }
    startRoutine(loadAsync(name));
    return true;
}

eng::Routine MainMenuUI::loadAsync(std::string levelName) {
    load_ = eng::world().loadSceneAsync(levelName);
    auto op = load_;
    while (!op->isDone) {
        if (fillLoadingImage) fillLoadingImage->fillAmount = op->progress;
        co_await eng::wait(0);
    }
    eng::debugLog("load done");
}

void MainMenuUI::clickOnHomeButton() {
    isOnLevelScreen = false;
    hooks::changeTrack(hooks::Music::MainMenu);
    hooks::stopEffects();
    hooks::play(hooks::Sfx::Button);
    if (mainMenuScreen) mainMenuScreen->setActive(true);
    if (levelSelectionScreen) levelSelectionScreen->setActive(false);
}

void MainMenuUI::closeOfferPack() { hooks::closeOfferPack(); }

void MainMenuUI::ShowWhyWorldCantOpen(int keysNeeded) {
    if (levelSelectionScreen)
        if (auto* map = levelSelectionScreen->getComponent<LevelManager>()) map->ShowWhyLevelCantOpen(keysNeeded, false);
}

void MainMenuUI::SetUpIndicationOffer() {
    for (auto& o : OfferCallToAction)
        if (o) o->setActive(false);
    auto* service = mOfferService::Instance();
    if (!service) return;
    const int64_t now = eng::wallClock().utcMillis();
    for (auto& r : service->OfferList) {
        r.finishedAt = r.finishedTime;
        if (now < r.finishedAt) CallToActionIndication(r);
    }
}

void MainMenuUI::CallToActionIndication(const SpecialOfferRecord& offer) {
    bool lights = offer.product.find(kStorePrefix) != std::string::npos;
    for (auto b : kBoostProducts) lights = lights || offer.product.find(b) != std::string::npos;
    if (!lights) return;
    for (auto& o : OfferCallToAction)
        if (o) o->setActive(true);
}

void MainMenuUI::clickOnExitYes() {
    hooks::play(hooks::Sfx::Button);
    saveEnergyValues();
    Consent::onQuit();
    eng::engine().quit();
}

void MainMenuUI::SetLanguge(const std::string& filename) {
    hooks::play(hooks::Sfx::Button);
    if (auto* m = LocalizationManager::instance()) m->LoadLocalizedText(filename);
}

void MainMenuUI::btnChangeLanguage() {
    hooks::play(hooks::Sfx::Button);
    eng::prefs().setInt(GC::isLanguageSelected, 0);
    if (auto* m = LocalizationManager::instance()) m->chandobject();
}

void MainMenuUI::clickOnExitPlayOn() {
    hooks::play(hooks::Sfx::Button);
    isEscapPressed = false;
    if (exitDialogue) popup::closeAndHide(*exitDialogue);
}
