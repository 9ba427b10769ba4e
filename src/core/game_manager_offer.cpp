// The level controller: the offer of more time or more customers for gems.
#include <algorithm>

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/localized_text.h"
#include "progression/achievement_manager.h"
#include "services/custom_analytics.h"

namespace {

// Sells a way to continue a level whose target was missed. showWarningDialogue sets the price and
// notes whether the stored gems cover it; the player then refuses, which fails the level, or buys.
// A purchase charges the gems, winds back the counters of the customer flow and reopens the level,
// while a player short of gems is sent to the shop and comes back to a new offer. Each purchase
// also moves an achievement row through a stored count.
SoundManager* sound() { return SoundManager::instance(); }

void buttonAndPopUp() {
    if (auto* s = sound()) {
        s->buttonSound(1);
        s->popUpSound(1);
    }
}

void localize(const eng::Ref<eng::Text>& label) {
    if (!label) return;
    // A label without a LocalizedText component keeps the text it was given.
    if (auto* loc = label->gameObject().getComponent<LocalizedText>()) loc->updateText();
}

// The stage an achievement row reaches after c purchases of its offer.
void advanceOfferAchievement(std::string_view counterKey, size_t row) {
    // The caller has to raise the stored count first, as the stage is worked out from it: 1
    // changes nothing, 2 to 5 give stage 1, 6 to 14 stage 2, 15 to 24 stage 3, and from 25 the bar
    // is full and the status becomes 2.
    int c = eng::prefs().getInt(counterKey, 0);
    int stage = 0;
    float bar = 0;
    int status = 1;
    if (c < 2) return;
    if (c <= 5)
        stage = 1, bar = 0.25f;
    else if (c <= 14)
        stage = 2, bar = 0.5f;
    else if (c <= 24)
        stage = 3, bar = 0.75f;
    else
        stage = 3, bar = 1.f, status = 2;
    auto* am = achievementManager::instance();
    if (!am || row >= am->data.achievements.size()) return;
    auto& a = am->data.achievements[row];
    // A row already past status 1 stays as it is, so later purchases can't pull it back.
    if (a.status > 1) return;
    a.status = status;
    a.stage = stage;
    a.no_collection = 1;
    a.bar_filling = bar;
    am->saveData();
}

}  // namespace

void GameManager::showWarningDialogue() {
    // The offer is shown twice at most; the third call fails the level instead. A return from the
    // shop counts as a showing too.
    if (warningDialogueCounter > 1) {
        failLevel();
        return;
    }
    warningDialogueCounter += 1;
    warningAnswered_ = false;
    randomGemNumber = eng::random().range(30, 40);
    // Fixed for this showing: 34 gems against a price of 35 give 1, and buying leads to the shop;
    // 35 against 35 give 0. The buy button uses this result and doesn't compare again.
    shopStatus = eng::prefs().getInt(GameConstants::totalGems, 0) < randomGemNumber ? 1 : 0;
    if (priceOfWarningDialogue) priceOfWarningDialogue->text = std::to_string(randomGemNumber);
    bool time = warningNumber == 0;
    size_t icon = time ? 0 : 1;
    if (imageOfAlertDialogue && icon < iconOfAlertDialogue.size()) imageOfAlertDialogue->sprite = iconOfAlertDialogue[icon];
    if (warningHeading) warningHeading->text = time ? "Out of Time!" : "Out of Customers!";
    if (warningdialogueText) warningdialogueText->text = time ? "Want 40 Seconds More?" : "Want 4 Customers More?";
    std::string event = time ? "more_time_offer_shown" : "more_customer_offer_shown";
    if (shopStatus == 1) event += "_nogems";
    localize(warningHeading);
    localize(warningdialogueText);
    CustomAnalytics::logDesignEvent(event);
    if (!warningDialogue) return;
    dialog::show(*warningDialogue);
    if (auto* s = sound()) s->popUpSound(1);
    dialog::open(*warningDialogue);
}

void GameManager::clickOnNoButtonOdWarningDialogue() {
    if (warningAnswered_) return;
    // Shared by both buttons, so the first press wins while the dialog is closing.
    warningAnswered_ = true;
    buttonAndPopUp();
    eng::Ref<GameManager> self(this);
    // Runs when the dialog has closed, or at once when there is none. The parent overlay has to go
    // off as well, or it would stay on the screen.
    auto refuse = [self] {
        if (!self) return;
        if (auto& dlg = self->warningDialogue) {
            dlg->setActive(false);
            if (auto* parent = dlg->parent()) parent->setActive(false);
        }
        self->failLevel();
    };
    if (!warningDialogue) {
        refuse();
        return;
    }
    dialog::close(*warningDialogue, refuse);
}

void GameManager::clickOnBuyButtonOfWarningDialogue() {
    if (isWarningDialogueClicked || warningAnswered_) return;
    isWarningDialogueClicked = true;
    warningAnswered_ = true;
    buttonAndPopUp();
    eng::Ref<GameManager> self(this);
    auto buy = [self] {
        if (!self) return;
        GameManager& gm = *self;
        if (auto& dlg = gm.warningDialogue) {
            dlg->setActive(false);
            if (auto* parent = dlg->parent()) parent->setActive(false);
        }
        // No gems are taken on this path and isGameCompleted stays true, so the level remains
        // stopped while the shop is open.
        if (gm.shopStatus == 1) {
            gm.openShopDialogue();
            CustomAnalytics::logDesignEvent("open_shop_levelfail_warning");
            return;
        }
        if (gm.gamePlayUI) gm.gamePlayUI->setActive(true);
        if (auto* eco = ItemsEconomy::instance()) eco->SUBTRACT_TOTAL_GEMS_OF_GAME(gm.randomGemNumber);
        gm.showGems();
        auto& prefs = eng::prefs();
        if (gm.warningNumber == 1) {
            // Four more sends from the restarted opening; never below the first order list.
            gm.customerCounter = std::max(0, gm.customerCounter - 8);
            // With 10 customers the verdict finds customerCounter at 14 and customersInOut at 10.
            // Both become 6, so the new series sends customers 7 to 10, and four more departures
            // bring customersInOut back to 10 for the next verdict.
            gm.customersInOut = std::max(0, gm.customersInOut - 4);
            if (gm.uiManager) gm.uiManager->decreaseCustomer();
            gm.startSendingCustomerRoutine();
            prefs.setInt(GameConstants::wantMoreCustomersCounter,
                         prefs.getInt(GameConstants::wantMoreCustomersCounter, 0) + 1);
            gm.achievementsDataMoreCustomer();
            CustomAnalytics::logDesignEvent("get_more_customers_offer_purchased");
        } else {
            // Left on, isTimeOut would make sendNextCustomer refuse and let the next check end the
            // level. The customer counters below restart from 0, so the order lists are used again
            // from the first; coins, dishes and thumbs-up earned so far are kept.
            gm.isTimeOut = false;
            if (gm.uiManager) gm.uiManager->addSecondsTime();
            gm.customerCounter = 0;
            gm.customersInOut = 0;
            gm.startSendingCustomerRoutine();
            CustomAnalytics::logDesignEvent("get_more_time_offer_purchased");
            prefs.setInt(GameConstants::wantMoreTimeCounter, prefs.getInt(GameConstants::wantMoreTimeCounter, 0) + 1);
            gm.achievementsDataMoreTime();
        }
        CustomAnalytics::spent_virtual_currency("gems", gm.randomGemNumber);
        // Reopens the level for the end check and for side rules. The restarted series makes its
        // first send after 3 seconds, so its checks come later than this.
        gm.isGameCompleted = false;
    };
    if (!warningDialogue) {
        buy();
        return;
    }
    dialog::close(*warningDialogue, buy);
}

void GameManager::openShopDialogue() {
    // Otherwise cleared by commonThingsOnGameComplete, which doesn't run on the way back from the
    // shop. Left set, it would block the buy button of the next offer.
    isWarningDialogueClicked = false;
    if (auto* s = sound()) s->popUpSound(1);
    if (!shopDialogue) return;
    dialog::show(*shopDialogue);
    dialog::open(*shopDialogue);
}

void GameManager::clickOnCrossButtonOfShop() {
    if (!shopDialogue || !shopDialogue->activeSelf() || shopClosing_) return;
    // A second click during the closing tween could run the callback twice and use up two showings
    // of the offer.
    shopClosing_ = true;
    buttonAndPopUp();
    eng::Ref<GameManager> self(this);
    dialog::close(*shopDialogue, [self] {
        if (!self) return;
        self->shopClosing_ = false;
        if (auto& shop = self->shopDialogue) {
            shop->setActive(false);
            if (auto* parent = shop->parent()) parent->setActive(false);
        }
        // A shop opened while the game is paused leads back to the pause screen. Otherwise a new
        // offer comes with a fresh price and a fresh look at the gems, or the level fails when
        // both showings are used.
        if (self->uiManager && self->uiManager->isGamePaused())
            self->uiManager->showPauseScreen();
        else
            self->showWarningDialogue();
    });
}

void GameManager::achievementsDataMoreTime() { advanceOfferAchievement(GameConstants::wantMoreTimeCounter, 11); }

void GameManager::achievementsDataMoreCustomer() {
    advanceOfferAchievement(GameConstants::wantMoreCustomersCounter, 12);
}
