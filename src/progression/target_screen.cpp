// The target and objective screens of LevelManager, and the missing-keys dialog.
#include <string>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "progression/level_manager.h"
#include "services/custom_analytics.h"
#include "services/remote_values.h"
#include "upgrades/upgrade_items_manager.h"

namespace {
using GC = GameConstants;
// Two overloads, because composed keys arrive as strings and the fixed key names as string views.
// Both give the default when nothing is stored.
int stored(const std::string& key, int def = 0) { return eng::prefs().getInt(key, def); }
int stored(std::string_view key, int def = 0) { return eng::prefs().getInt(key, def); }
void setSprite(const eng::Ref<eng::Image>& img, const std::string& sprite) {
    if (img) img->sprite = sprite;
}
// Replaces every occurrence of the mark: "Earn {n} coins." with 200 becomes "Earn 200 coins." The
// search resumes where the number was put in, which ends because digits never contain the mark.
// The mark must not be empty.
void fillIn(std::string& text, std::string_view mark, int value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(value));
}
// Remote key prices are outside input: keep them to a sane gem range.
constexpr int kMaxKeyPrice = 100000;
}  // namespace

// Copies the chosen level's data from the economy and fills the widgets that the target and
// objective screens share. Both call it just before they open. It also stores tutorial progress
// and plays the opening sounds, so it is more than a plain refresh; without an economy it does
// nothing.
void LevelManager::commonDataOfTargetScreen() {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    levelNumber = eco->levelNumber;
    subLevelNumber = eco->subLevelNumber;
    targetLTime = eco->targetTime;
    targetLDishes = eco->targetDishes;
    targetLThumbsUp = eco->targetThumbsUp;
    targetLCoins = eco->targetCoins;
    sideTargetNumber = eco->sideTarget;

    // All stars go back to the unlit sprite first, since the widgets may still show an earlier
    // level. Then one star is lit per sublevel already passed: subLevelNumber 2 lights the first
    // two.
    for (auto& s : levelCounterStars) setSprite(s, levelCounterStarSprite[0]);
    for (int i = 0; i < subLevelNumber && i < static_cast<int>(levelCounterStars.size()); ++i)
        setSprite(levelCounterStars[static_cast<size_t>(i)], levelCounterStarSprite[1]);
    // Enables just the icon whose index equals keyNumber; a number outside the list turns all of
    // them off.
    for (size_t i = 0; i < keysOnLevelTarget.size(); ++i)
        if (keysOnLevelTarget[i]) keysOnLevelTarget[i]->setEnabled(static_cast<int>(i) == eco->keyNumber);
    // Sublevels 0, 1 and 2 fill the ring to 0, a half and full.
    if (fillerOfLevelCounter) fillerOfLevelCounter->fillAmount = static_cast<float>(subLevelNumber) * 0.5f;

    // Sublevels are stored from 0 but shown from 1, so level 4 with sublevel 0 reads "4 - 1".
    if (textForLevelNumber)
        textForLevelNumber->text = std::to_string(levelNumber) + " - " + std::to_string(subLevelNumber + 1);

    if (sideTarget) {
        // Index 0 gets no icon, the same as an index outside the image list.
        if (sideTargetNumber >= 1 && sideTargetNumber < static_cast<int>(sideTargetImages.size())) {
            sideTarget->sprite = sideTargetImages[static_cast<size_t>(sideTargetNumber)];
            sideTarget->setNativeSize();
            sideTarget->setEnabled(true);
        } else {
            sideTarget->setEnabled(false);
        }
    }

    const char* sentence = nullptr;  // the statement's key, without and with a time limit
    const char* timedSentence = nullptr;
    int targetNumber = 0;
    // Sets the target's number, icon and English text together. The icon takes its native size
    // only after its sprite has changed, because that size comes from the sprite.
    auto setTarget = [&](int n, const char* verb, const char* noun, size_t icon) {
        targetTextForNotification = std::string(verb) + std::to_string(n) + noun;
        targetNumber = n;
        setSprite(targetImage, targetedIcons[icon]);
        if (targetText) targetText->text = std::to_string(n);
        if (targetImage) targetImage->setNativeSize();
    };
    // One main target is shown, and the first positive one wins: coins, then dishes, then thumbs
    // up. If none is positive, sentence stays null and the notification below uses the joined
    // English text.
    if (targetLCoins > 0) {
        setTarget(targetLCoins, "Earn ", " coins", 0);
        sentence = "Earn {n} coins.";
        timedSentence = "Earn {n} coins in {t} seconds, ";
    } else if (targetLDishes > 0) {
        setTarget(targetLDishes, "Serve ", " dishes", 1);
        sentence = "Serve {n} dishes.";
        timedSentence = "Serve {n} dishes in {t} seconds, ";
    } else if (targetLThumbsUp > 0) {
        setTarget(targetLThumbsUp, "Get ", " thumbs up", 2);
        sentence = "Get {n} thumbs up.";
        timedSentence = "Get {n} thumbs up in {t} seconds, ";
    }

    const std::string rule =
        sideTargetNumber >= 0 && sideTargetNumber < static_cast<int>(GC::sideTargetText.size())
            ? std::string(GC::sideTargetText[static_cast<size_t>(sideTargetNumber)])
            : std::string();
    // A time limit of 0 or less means an untimed level. The text then ends the sentence with a
    // full stop before the side rule, where a 60 second level continues with " in 60 seconds, ".
    if (targetLTime <= 0) {
        if (timer) timer->setEnabled(false);
        timerTextForNotification = "." + rule;
    } else {
        timerTextForNotification = " in " + std::to_string(targetLTime) + " seconds, " + rule;
        if (timer) timer->setEnabled(true);
    }

    // From level 3 on, the upgrade button is offered while some item can still be upgraded.
    if (levelNumber > 2 && upgradeItemManager && !upgradeItemManager->checkIsAllItemsUpgraded()) {
        const std::string clicked = GC::key(GC::isThisLEvelUpgradeClicked, levelNumber);
        // The hint is due on each visit until the upgrade button has been pressed once, and after
        // that one time per level. The level's own flag is stored when the hint is shown, not when
        // it is followed.
        const bool due = stored(GC::upgradeClickedToturial) == 0 || stored(clicked) == 0;
        if (due && levelNumber <= 8) {
            eng::prefs().setInt(clicked, 1);
            // The hand is shown on levels 3 to 8, and from level 6 the first arrow is animated
            // too.
            if (levelNumber >= 6 && !upgradeItemManager->arrows.empty() && upgradeItemManager->arrows[0])
                if (auto* a = upgradeItemManager->arrows[0]->getComponent<eng::Animator>()) a->setEnabled(true);
            if (upgradeButton) hooks::tutorialHandOn(*upgradeButton);
        }
        if (playButton && placeOfPlayButton) playButton->setPosition(placeOfPlayButton->position());
        if (upgradeButton) {
            if (auto* mark = upgradeButton->child(0)) {
                mark->setActive(true);
                upgradeButton->setActive(true);
                if (auto* h = mark->getComponent<ExclaimationAnimationHandler>()) h->shouldUpgradeButtonAnimate();
            } else {
                upgradeButton->setActive(true);
            }
        }
    }

    if (notificationText) {
        // Shown in the player's language: the target as one sentence (word order differs between
        // languages), then the side rule.
        std::string shown = targetTextForNotification + timerTextForNotification;
        // The lookup uses the whole sentence with its marks as the key, so the numbers must go in
        // after translation. The untimed sentence has no {t}, and filling it changes nothing.
        if (sentence) {
            shown = LocalizationManager::lookup(targetLTime > 0 ? timedSentence : sentence);
            fillIn(shown, "{n}", targetNumber);
            fillIn(shown, "{t}", targetLTime);
            if (!rule.empty()) shown += LocalizationManager::lookup(rule);
        }
        notificationText->text = shown;
    }
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
}

void LevelManager::showTargetScreen() {
    commonDataOfTargetScreen();
    if (targetScreen) popup::open(*targetScreen);
}

// Hiding waits for the closing animation, so the callback holds its own ref to the screen.
void LevelManager::hideTargetScreen() {
    if (!targetScreen) return;
    eng::Ref<eng::GameObject> screen = targetScreen;
    popup::close(*screen, [screen] { screen->setActive(false); });
}

// Opens the bonus level's version of the target screen; num 1 picks the first bonus picture and
// any other value the second.
void LevelManager::showObjectiveScreen(int num) {
    if (bonusLevelDialog) {
        bonusLevelDialog->setActive(false);
        // Its dimmed overlay too, or it would stay over the map (and over this screen) with
        // nothing on it to close it.
        if (bonusLevelDialog->parent() && bonusLevelDialog->parent() != (ObjectiveScreen ? ObjectiveScreen->parent() : nullptr))
            bonusLevelDialog->parent()->setActive(false);
    }
    // The gem picture needs both stored flags to be 1. The same pair decides in
    // clickOnPlayButtonOfTargetScreen() whether gems are required, so the two conditions must
    // change together.
    if (playButton_ObjectiveScreen)
        if (auto* img = playButton_ObjectiveScreen->getComponent<eng::Image>())
            img->sprite = stored(GC::bunusLevelCheck) == 1 && stored(GC::gemsForBunusLevelPlay) == 1 ? playButtonGems
                                                                                                   : playButtonEnergy;
    if (ObjectiveScreen)
        if (auto* c = ObjectiveScreen->child(1))
            if (auto* img = c->getComponent<eng::Image>()) img->sprite = num == 1 ? bonusLevel1 : bonusLevel2;
    commonDataOfTargetScreen();
    if (ObjectiveScreen) popup::open(*ObjectiveScreen);
}

void LevelManager::clickOnPlayButtonOfTargetScreen() {
    if (loading_) return;  // one start per press; the scene load is already on its way
    hooks::hideBanner();
    if (upgradeItemManager) upgradeItemManager->upgradeAllITemStatus();
    hooks::play(hooks::Sfx::Button);
    auto* eco = ItemsEconomy::instance();
    const int gems = eco ? eco->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    // A bonus level played for gems needs at least 5: with 4 the shop opens instead. This path
    // leaves before loading_ is set, so the player can press play again after buying. No gems are
    // taken here.
    if (stored(GC::bunusLevelCheck) == 1 && gems <= 4 && stored(GC::gemsForBunusLevelPlay) == 1) {
        if (shopDialog) {
            shopDialog->setActive(true);
            popup::pop(*shopDialog);
            if (shopDialog->parent()) shopDialog->parent()->setActive(true);
        }
        if (ObjectiveScreen) {
            ObjectiveScreen->setActive(false);
            popup::leaveOverlay(*ObjectiveScreen, shopDialog.get());
        }
        return;
    }
    loading_ = true;
    startRoutine(Load());
}

// Clears the lock if the menu is absent or refuses to load the scene, otherwise play would stay
// dead. On success the lock is kept.
eng::Routine LevelManager::Load() {
    co_await eng::wait(0);
    if (!mainMenuUi || !mainMenuUi->loadScene()) loading_ = false;
}

void LevelManager::clickOnUpgradeButton() {
    // Remembers the press for good, which limits the hint in commonDataOfTargetScreen() to one
    // showing per level.
    eng::prefs().setInt(GC::upgradeClickedToturial, 1);
    hooks::tutorialOff();
    if (targetScreen) {
        targetScreen->setActive(false);
        if (targetScreen->parent()) targetScreen->parent()->setActive(false);
    }
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    auto* eco = ItemsEconomy::instance();
    if (!upgradeItemManager || !eco) return;
    const int gp = eco->gpNumber;
    // gpNumber picks the upgrade page, so it is checked against the list before use.
    if (gp < 0 || gp >= static_cast<int>(upgradeItemManager->upgradeWindows.size())) return;
    if (auto* page = upgradeItemManager->upgradeWindows[static_cast<size_t>(gp)].get()) {
        // The manager, the page's parent, the page and its first child are all switched on, since
        // any of them may have been left inactive.
        upgradeItemManager->gameObject().setActive(true);
        if (page->parent()) page->parent()->setActive(true);
        page->setActive(true);
        if (auto* first = page->child(0)) first->setActive(true);
    }
}

void LevelManager::clickOnShowTargetContent() {
    hooks::play(hooks::Sfx::Button);
    if (targetContent) targetContent->setActive(true);
}

void LevelManager::BonusLevelClicked() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopUp);
    // Binds to the member ref itself rather than a copy. The bonus dialog opens once the stored
    // value for level 41 is 1, otherwise the one about unlocking it does.
    auto& dlg = stored(GC::key(GC::levelNumber, 41)) == 1 ? bonusLevelDialog : unlockBonusLevelDialog;
    if (dlg) popup::open(*dlg);
}

// Explains that R keys are needed, for a level or for a world, and prepares the purchase that
// BuyUsingGems() completes.
void LevelManager::ShowWhyLevelCantOpen(int R, bool isLevel) {
    const int keys = stored(GC::keyValue);
    if (informationDialogueText)
        informationDialogueText->text = LocalizationManager::lookup("You need") + std::to_string(R) +
                                        LocalizationManager::lookup(isLevel ? "keys to play" : "openWorld") +
                                        std::to_string(keys) + LocalizationManager::lookup("Play the previous levels");
    const std::string band = RemoteValues::keyPriceKey(R);
    // The price depends on the band R falls in and is limited to 0 to 100000. With no band, the
    // price already held stays in force.
    if (!band.empty()) valueOfPurchasingKeys = RemoteValues::Instance().getInt(band, 0, kMaxKeyPrice);
    if (priceValueText) priceValueText->text = std::to_string(valueOfPurchasingKeys);
    // Just the shortfall is sold: needing 12 with 9 in hand leaves 3 to buy. Zero or less means
    // nothing is missing.
    requireKeysToPlay = R - keys;
    showInformationDialogue();
    if (infoPlayLevel) infoPlayLevel->setActive(true);
    if (infoPreviousLevel) infoPreviousLevel->setActive(true);
}

// Trades gems for the missing keys at the price set by ShowWhyLevelCantOpen(). With too few gems
// it closes the dialog and opens the shop, and the shortfall is kept.
void LevelManager::BuyUsingGems() {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    const int price = valueOfPurchasingKeys;
    // Undoes the two parts that ShowWhyLevelCantOpen() switched on; each way out below this point
    // calls it.
    auto hideBuyParts = [this] {
        if (infoPlayLevel) infoPlayLevel->setActive(false);
        if (infoPreviousLevel) infoPreviousLevel->setActive(false);
    };
    if (eco->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        if (informationDialogue) popup::closeAndHide(*informationDialogue);
        if (shopDialog) popup::open(*shopDialog);
        CustomAnalytics::logDesignEvent("open_shop_from_key_purchasing_dialogue");
        hideBuyParts();
        return;
    }
    // The dialog may stay tappable while it closes; never sell keys the player already holds.
    if (requireKeysToPlay <= 0) {
        hideBuyParts();
        return;
    }
    // The price covers the whole shortfall, not each key: 25 gems at a price of 20 leave 5, and 9
    // keys plus 3 missing become 12.
    eco->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    eng::prefs().setInt(GC::keyValue, stored(GC::keyValue) + requireKeysToPlay);
    // Zeroed as soon as the keys are stored, which is what makes the check above stop a repeated
    // tap.
    requireKeysToPlay = 0;
    showGems();
    if (informationDialogue) popup::closeAndHide(*informationDialogue);
    // The level map and target screen come after the keys are stored, so they are refreshed with
    // the purchase already in place.
    playAnimationsOfLevel();
    showTargetScreen();
    CustomAnalytics::spent_virtual_currency("gems", price);
    CustomAnalytics::logDesignEvent("key_purchased_from_gems");
    hideBuyParts();
}
