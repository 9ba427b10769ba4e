#include "progression/tutorial.h"

#include <array>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace {

struct Step {
    std::string_view key;
    int tapObject;  // entry of GameManager::objectsForTutorial switched on; -1 none
};

struct Chain {
    std::string_view id;
    std::vector<Step> steps;
};

// The step chains by id. Tap objects are the hand's object unless the step says otherwise.
const std::vector<Chain>& chains() {
    static const std::vector<Chain> table = {
        {"A1", {{"isPattyTutorialPlayed", 0}, {"isPattyStoveTutorialPlayed", 1}, {"isPattyPlateTutorialPlayed", 2}}},
        {"A2", {{"isPattyVegiTutorialPlayed", 8}}},
        {"A3", {{"isPattySauceTutorialPlayed", 8}}},
        {"B1", {{"isFishTutorialPlayed", 3}, {"isFishStoveTutorialPlayed", 4}, {"isFishPlateTutorialPlayed", 5}}},
        {"B2", {{"isFishVegiTutorialPlayed", 9}}},
        {"B3", {{"isFishSauceTutorialPlayed", 11}}},
        {"C1", {{"isCakeClickTutorialPlayed", 6}}},
        {"c1_Click", {{"isCakePlateTutorialPlayed", -1}}},
        {"D1", {{"isColdDrinkTutorialPlayed", 7}}},
        {"A1_0",
         {{"isShashlikTutorialPlayed", 12}, {"isShashlikStoveTutorialPlayed", 13}, {"isShashlikPlateTutorialPlayed", 14}}},
        {"A2_0", {{"isShashlikSaledTutorialPlayed", 20}}},
        {"A3_0", {{"isBBQSauceTutorialPlayed", 22}}},
        {"B1_0", {{"isRiceTutorialPlayed", 15}, {"isRicePaneTutorialPlayed", 16}, {"isRicePlateTutorialPlayed", 17}}},
        {"B2_0", {{"isManchorianSauceTutorialPlayed", 23}}},
        {"B3_0", {{"isRiceSaladTutorialPlayed", 21}}},
        {"C1_0", {{"isPieMakerTutorialPlayed", 18}}},
        {"C1_0_Click", {{"isPieTutorialPlayed", -1}}},
        {"D1_0", {{"isSodaDrinkTutorialPlayed", 19}}},
        {"A1_1", {{"isDosaTutorialPlayed", 26}, {"isDosaStoveTutorialPlayed", 27}, {"isDosaPlateTutorialPlayed", 28}}},
        {"A2_1", {{"isDosaSaledTutorialPlayed", 37}}},
        {"A3_1", {{"isDosaSauceTutorialPlayed", 40}}},
        {"B1_1",
         {{"isPooriTutorialPlayed", 29},
          {"isPooriPaneTutorialPlayed", 30},
          {"isBhajiTutorialPlayed", 31},
          {"isBhajiPaneTutorialPlayed", 32},
          {"isPooriPlateTutorialPlayed", 33}}},
        {"B2_1", {{"isPooriSaladTutorialPlayed", 38}, {"isPooriSaladPlateTutorialPlayed", 39}}},
        {"B3_1", {{"isPooriSauceTutorialPlayed", 41}}},
        {"C1_1", {{"islassiGlassTutorialPlayed", 34}}},
        {"D1_1", {{"isGolGappyMakerClickedTutorialPlayed", 35}}},
        {"D1_1_Click", {{"isGolGappyClickedTutorialPlayed", -1}}},
        {"A1_2",
         {{"isJalaibiTutorialPlayed", 0},
          {"isJalaibiStoveTutorialPlayed", 1},
          {"isSheeraPlateTutorialPlayed", 2},
          {"isJalaibiPlateTutorialPlayed", 3}}},
        {"A2_2", {{"isKheerTutorialPlayed", 12}}},
        {"A3_2", {{"isGulabJamanTutorialPlayed", 14}}},
        {"B1_2",
         {{"isPrathaTutorialPlayed", 4},
          {"isPrathaPaneTutorialPlayed", 5},
          {"isKababTutorialPlayed", 6},
          {"isKababPaneTutorialPlayed", 7},
          {"isPrathaPlateTutorialPlayed", 8}}},
        {"B2_2", {{"isPrathaSauceTutorialPlayed", 14}}},
        {"B3_2", {{"isPrathaSaladTutorialPlayed", 15}}},
        {"C1_2", {{"isugerCaneTutorialPlayed", 9}}},
        {"D1_2", {{"tanddorClickedTutorialPlayed", 10}}},
        {"D1_2_Click", {{"nanClickedTutorialPlayed", -1}}},
        {"A1_3",
         {{"isShawarmaBreadTutorialPlayed", 0},
          {"isShawarmaBreadStoveTutorialPlayed", 1},
          {"isShawarmaMeatTutorialPlayed", 2},
          {"isShawarmaMeatStoveTutorialPlayed", 3},
          {"isShawarmaPlateTutorialPlayed", 4}}},
        {"A2_3", {{"isShawarmaSouceTutorialPlayed", 13}}},
        {"A3_3", {{"isShawarmaFriesTutorialPlayed", 15}, {"isShawarmaFriesPlateTutorialPlayed", 17}}},
        {"B1_3",
         {{"isMandiRiceTutorialPlayed", 5},
          {"isMandiRiceStoveTutorialPlayed", 6},
          {"isMandiMeatTutorialPlayed", 7},
          {"isMandiMeatStoveTutorialPlayed", 8},
          {"isMandiPlateTutorialPlayed", 9}}},
        {"B2_3", {{"isMandiSaladTutorialPlayed", 14}}},
        {"B3_3", {{"isMandiSouceTutorialPlayed", 16}}},
        {"C1_3", {{"hummusMachineClickedTutorialPlayed", 10}, {"hummusClickedTutorialPlayed", 1}}},
        {"D1_3", {{"isCoffeeTutorialPlayed", 12}}},
        {"A1_4",
         {{"isSkewerNoodelsTutorialPlayed", 0},
          {"isSkewerNoodelsStoveTutorialPlayed", 1},
          {"isSkewerMeatTutorialPlayed", 2},
          {"isSkewerMeatStoveTutorialPlayed", 3},
          {"isSkewerNoodlesPlateTutorialPlayed", 4}}},
        {"A2_4", {{"isNoodlesSouceTutorialPlayed", 13}}},
        {"A3_4", {{"isNoodlesHerbsTutorialPlayed", 15}}},
        {"B1_4",
         {{"isTemporaRiceTutorialPlayed", 5},
          {"isTemporaRiceStoveTutorialPlayed", 6},
          {"isTemporaMeatTutorialPlayed", 7},
          {"isTemporaMeatStoveTutorialPlayed", 8},
          {"isTemporaPlateTutorialPlayed", 9}}},
        {"B2_4", {{"isTemporaBorkelyTutorialPlayed", 14}}},
        {"B3_4", {{"isTemporaSouceTutorialPlayed", 16}}},
        {"C1_4", {{"SweetStrawberryMachineClickedTutorialPlayed", 10}, {"StrawberryClickedTutorialPlayed", 1}}},
        {"D1_4", {{"isThaiJuiceTutorialPlayed", 12}}},
    };
    return table;
}

eng::Ref<Tutorial>& slot() {
    static eng::Ref<Tutorial> s;
    return s;
}

// The side-rule hints: "UseForSidetutprial" + n, stored under "RunTutorialForSideTarget_" + n.
std::string sideRuleKey(std::string_view id) {
    std::string_view prefix = GameConstants::sideTargetTutorial;
    if (id.size() != prefix.size() + 1 || id.substr(0, prefix.size()) != prefix) return "";
    char n = id.back();
    if (n < '1' || n > '3') return "";
    return std::string(GameConstants::runTutorialForSideTarget) + n;
}

}  // namespace

Tutorial* Tutorial::instance() { return slot().get(); }

void Tutorial::awake() {
    if (!slot()) slot() = eng::Ref<Tutorial>(this);
}

void Tutorial::onDestroy() {
    if (slot().get() == this) slot().reset();
}

void Tutorial::start() { startRoutine(leaveObjectsTappable()); }

eng::Routine Tutorial::leaveObjectsTappable() {
    // No hint can lead the player yet: once the level has set itself up (and switched the
    // hinted objects' taps off for the first play of a tutorial job), switch them on again.
    co_await eng::nextFrame();
    if (!gameManager) co_return;
    for (size_t i = 0; i < gameManager->objectsForTutorial.size(); ++i) switchTapsOn(static_cast<int>(i));
}

std::vector<std::string> Tutorial::stepKeys(std::string_view id) {
    std::vector<std::string> keys;
    if (auto side = sideRuleKey(id); !side.empty()) {
        keys.push_back(side);
        return keys;
    }
    for (auto& chain : chains())
        if (chain.id == id)
            for (auto& step : chain.steps) keys.emplace_back(step.key);
    return keys;
}

void Tutorial::sendIDForTutorial(const std::string& id) {
    eng::debugLog("tutorial id>>>>>>> " + id);
    if (auto side = sideRuleKey(id); !side.empty()) {
        if (eng::prefs().getInt(side, 0) == 0) eng::prefs().setInt(side, 1);
        return;
    }
    for (auto& chain : chains()) {
        if (chain.id != id) continue;
        for (auto& step : chain.steps) {
            if (eng::prefs().getInt(step.key, 0) != 0) continue;
            eng::prefs().setInt(step.key, 1);
            if (step.tapObject >= 0) switchTapsOn(step.tapObject);
            return;
        }
        return;
    }
}

void Tutorial::switchTapsOn(int objectNumber) {
    if (!gameManager || objectNumber < 0 || objectNumber >= static_cast<int>(gameManager->objectsForTutorial.size()))
        return;
    auto& obj = gameManager->objectsForTutorial[objectNumber];
    if (!obj) return;
    if (auto* img = obj->getComponent<eng::Image>()) img->raycastTarget = true;
}

void Tutorial::offTutorial() {
    // No hint is drawn yet, so there is nothing to hide.
}
