/*
 * Switches on the boosts armed in the preferences, and runs the button that sells and starts the
 * auto-serve boost. PowerUp reads the saved flags, passes the set ones to the game manager and
 * moves their icons to free slots. In AutoServeCustomerBoost, start() unlocks or hides the button,
 * clickOnPowerUp() chooses between free use, stock and the buy dialog, and clickOnOkButton() pays
 * and calls boostItem(). buyStatus carries the choice to the OK button, and dialogOpen_ tells
 * whether the buy dialog still awaits an answer.
 */
#include "progression/power_up.h"

#include "core/game_constants.h"
#include "platform/log.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/dialog_anim.h"
#include "frontend/localized_text.h"
#include "progression/tutorial.h"
#include "services/custom_analytics.h"

namespace {

// key names the saved flag, which is 1 while the boost is armed; event is the analytics name
// logged when it is switched on.
struct ArmedBoost {
    std::string_view key;
    std::string_view event;
};

// In the order they are switched on; the index is the power-up number.
const ArmedBoost kArmedBoosts[] = {
    {GameConstants::autoOfCustomer, "HappyPowerUpActive"},
    {GameConstants::autoOfStoves, "NoBurnPowerUpActive"},
    {GameConstants::instantOfStoves, "QuickCookPowerUpActive"},
    {GameConstants::doubleCoins, "2XCoinsPowerUpActive"},
};

}  // namespace

void PowerUp::awake() {
    // A list that already matches the number of positions keeps its values.
    if (positionStatus.size() != positions.size()) positionStatus.assign(positions.size(), false);
}

void PowerUp::activeAnyPowerUpAvailable() {
    // These pointers must stay in the order of kArmedBoosts, since n picks the flag, the key and
    // the power-up number together. With boosts 1 and 3 armed and the slots free, their icons take
    // slots 0 and 1.
    bool* on[] = {&isHappyCustomers, &isBurntSave, &isInstantCooking, &isDoubleCoins};
    for (int n = 0; n < 4; ++n) {
        *on[n] = eng::prefs().getInt(kArmedBoosts[n].key, 0) == 1;
        if (!*on[n]) continue;
        if (n == 1) eng::debugLog(" Yes Come here no burn");
        activePowerUp(n);
        CustomAnalytics::logDesignEvent(std::string(kArmedBoosts[n].event));
    }
}

void PowerUp::activePowerUp(int powerUpNumber) {
    // The first free slot is taken until resetPositions() frees it; when none is free, slot stays
    // 0.
    size_t slot = 0;
    for (size_t i = 0; i < positionStatus.size(); ++i)
        if (!positionStatus[i]) {
            positionStatus[i] = true;
            slot = i;
            break;
        }
    // The game manager is told before the icon checks, so a boost without an icon is still passed
    // on.
    if (gameManager) gameManager->activePowerUp(powerUpNumber);
    if (powerUpNumber < 0 || powerUpNumber >= static_cast<int>(powerUpImages.size())) return;
    auto& icon = powerUpImages[powerUpNumber];
    if (!icon) return;
    icon->setActive(true);
    if (auto* s = SoundManager::instance()) s->powerUpActiveSound(1);
    if (slot < positions.size() && positions[slot]) eng::tween::move(*icon, positions[slot]->position(), 1.f);
}

void PowerUp::resetPositions() { positionStatus.assign(positionStatus.size(), false); }

void PowerUp::resetPowerUps() {
    resetPositions();
    // With the saved flags at 0, the next activeAnyPowerUpAvailable() finds nothing armed.
    for (auto& boost : kArmedBoosts) eng::prefs().setInt(boost.key, 0);
}

void PowerUp::autoServePowerUpisActive() {
    if (gameManager) gameManager->autoServePowerUpisActive();
}

void PowerUp::clickOnAutoServePowerUp() {
    if (autoServe && autoServe->Particles) autoServe->Particles->setActive(true);
}

void PowerUp::diableAutoServe() {
    if (!autoServe) return;
    autoServe->unBoostItem();
    if (autoServe->Particles) autoServe->Particles->setActive(false);
}

// ---------------------------------------------------------------- AutoServeCustomerBoost

namespace {

constexpr std::string_view kBuyInfo = "Auto Serve Cooked items!";

void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// Takes the clip as a pointer to a SoundManager method, so callers just name the sound and the
// check for a missing manager stays here.
void sfx(void (SoundManager::*clip)(float)) {
    if (auto* s = SoundManager::instance()) (s->*clip)(1);
}

void setLocalized(const eng::Ref<eng::Text>& label, std::string_view key) {
    if (!label) return;
    // The key is written first, so a label without a LocalizedText component shows the key itself.
    label->text = std::string(key);
    if (auto* loc = label->gameObject().getComponent<LocalizedText>()) loc->updateText();
}

int gems() {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
}

int stock() {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() : 0;
}

}  // namespace

void AutoServeCustomerBoost::start() {
    numberOfBoostAvailable = stock();
    if (textForNumberOfBoosts)
        textForNumberOfBoosts->text = numberOfBoostAvailable <= 0 ? "+" : std::to_string(numberOfBoostAvailable);
    isUnlocked = eng::prefs().getInt(GameConstants::isautoServeCustomersUnlocked, 0) == 1;
    GameManager* gm = powerUp ? powerUp->gameManager.get() : nullptr;
    auto* img = gameObject().getComponent<eng::Image>();
    // The saved flag keeps the boost unlocked when a level below kUnlockLevel is played later.
    if ((gm && gm->levelNumber >= kUnlockLevel) || isUnlocked) {
        if (eng::prefs().getInt(GameConstants::autoServeBoostFirstUse, 0) == 0) {
            // The first time, play waits on the button: its first use is free.
            eng::prefs().setInt(GameConstants::autoServeBoostFirstUse, 1);
            isFreeForUse = true;
            show(HighlightBG, true);
            show(buyFreeButton, true);
            // Play stays paused until the tap reaches FreeBoost(), which resumes it.
            UiMAnager::pauseGame();
        }
        isUnlocked = true;
        if (img) {
            img->color = {1, 1, 1, 1};
            img->raycastTarget = true;
        }
        if (auto* c = gameObject().child(1)) c->setActive(true);
        eng::prefs().setInt(GameConstants::isautoServeCustomersUnlocked, 1);
    } else if (img) {
        // A locked button stays active but is invisible, takes no taps and has its children
        // switched off.
        img->color = {0, 0, 0, 0};
        img->raycastTarget = false;
        for (size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(false);
    }
}

void AutoServeCustomerBoost::clickOnPowerUp() {
    sfx(&SoundManager::buttonSound);
    show(dialogueInformationPart, true);
    setLocalized(buyInfoText, kBuyInfo);
    // The free use comes before the stock check, so it takes nothing from the stock here.
    if (isFreeForUse) {
        FreeBoost();
        return;
    }
    sfx(&SoundManager::popDownSound);
    const int have = stock();
    // A locked boost explains itself, an empty stock opens the buy dialog, and a filled stock
    // starts the boost at once; while the boost runs, the last two do nothing.
    if (!isUnlocked) {
        setLocalized(infoText, "Unlocks at Level 18");
        showInformation();
    } else if (have <= 0 && isActive) {
        // Already serving by itself: nothing to sell.
    } else if (have <= 0) {
        const int g = gems();
        // The label shows the shortfall: a price of 20 with 12 gems reads 8. buyStatus 1 makes the
        // OK button open the shop, while 0 makes it pay.
        if (g < priceOfPowerUp) {
            if (textOfInformation) textOfInformation->text = std::to_string(priceOfPowerUp - g);
            show(moreCoinsRequiredObject, true);
            show(buyGemsButton, true);
            show(buyBoostButton, false);
            buyStatus = 1;
        } else {
            if (textOfInformation) textOfInformation->text.clear();
            if (priceText) {
                priceText->text = std::to_string(priceOfPowerUp);
                priceText->gameObject().setActive(true);
            }
            show(moreCoinsRequiredObject, false);
            show(buyGemsButton, false);
            show(buyBoostButton, true);
            buyStatus = 0;
        }
        setLocalized(buyInfoText, kBuyInfo);
        openBuyDialogue();
    } else if (!isActive) {
        boostItem();
    }
}

void AutoServeCustomerBoost::openBuyDialogue() {
    if (!buyDialogue) return;
    // Must be set for the delayed pause below and for clickOnOkButton(), which both do nothing
    // further without it.
    dialogOpen_ = true;
    popup::open(*buyDialogue);
    // Play stops once the dialog has popped in, unless the player answered it faster.
    eng::Ref<AutoServeCustomerBoost> self(this);
    // Ignoring the time scale lets the delay run out even when game time is slowed or stopped.
    eng::tween::delay(*buyDialogue, 0.15f, [self] {
        if (self && self->dialogOpen_) UiMAnager::pauseGame();
    }).setIgnoreTimeScale(true);
}

void AutoServeCustomerBoost::FreeBoost() {
    UiMAnager::resumeGame();
    // A price of 0 together with buyStatus 0 sends the free use through the ordinary purchase
    // path, where clickOnOkButton() subtracts 0 gems.
    priceOfPowerUp = 0;
    isFreeForUse = false;
    if (textOfInformation) textOfInformation->text.clear();
    if (priceText) {
        priceText->text = "0";
        priceText->gameObject().setActive(true);
    }
    show(moreCoinsRequiredObject, false);
    show(buyGemsButton, false);
    show(buyBoostButton, false);
    buyStatus = 0;
    show(dialogueInformationPart, true);
    openBuyDialogue();
    setLocalized(buyInfoText, kBuyInfo);
    sfx(&SoundManager::powerUpActiveSound);
    CustomAnalytics::spent_virtual_currency("gems", 0);
}

void AutoServeCustomerBoost::clickOnOkButton() {
    UiMAnager::resumeGame();
    if (auto* t = Tutorial::instance()) t->offTutorial();
    // Read before closing, because clickOnCrossButtn() clears dialogOpen_. A second tap while the
    // dialog closes finds it false and returns before gems are taken again.
    const bool open = dialogOpen_;
    if (buyDialogue) clickOnCrossButtn(*buyDialogue);
    if (!open) return;
    if (buyStatus == 0) {
        if (auto* eco = ItemsEconomy::instance()) eco->SUBTRACT_TOTAL_GEMS_OF_GAME(priceOfPowerUp);
        // The gem display is refreshed after the subtraction so that it can show the new total.
        if (GameManager* gm = powerUp ? powerUp->gameManager.get() : nullptr) gm->showGems();
        sfx(&SoundManager::powerUpActiveSound);
        boostItem();
        CustomAnalytics::spent_virtual_currency("gems", priceOfPowerUp);
        show(HighlightBG, false);
        if (buyDialogue && buyDialogue->parent()) buyDialogue->parent()->setActive(false);
    } else {
        if (shopDialogue) popup::open(*shopDialogue);
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
    }
}

void AutoServeCustomerBoost::boostItem() {
    UiMAnager::resumeGame();
    // The count was read in start(). If it was 0, a bought boost goes straight into use and
    // nothing is taken from the stock.
    if (numberOfBoostAvailable > 0)
        if (auto* eco = ItemsEconomy::instance()) eco->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1);
    isActive = true;
    if (powerUp) powerUp->autoServePowerUpisActive();
    if (auto* c = gameObject().child(0)) c->setActive(true);
    if (auto* c = gameObject().child(1)) c->setActive(false);
    CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
}

void AutoServeCustomerBoost::unBoostItem() {
    // Clearing isActive lets clickOnPowerUp() start or sell the boost again.
    isActive = false;
    eng::prefs().setInt(GameConstants::autoServeCustomers, 0);
    show(Particles, false);
}

void AutoServeCustomerBoost::showInformation() {
    if (auto* t = Tutorial::instance()) t->offTutorial();
    if (infoDialogue) popup::open(*infoDialogue);
}

void AutoServeCustomerBoost::clickOnCrossButtn(eng::GameObject& dialog) {
    sfx(&SoundManager::buttonSound);
    sfx(&SoundManager::popDownSound);
    // Cleared at the tap and not when the closing ends, so the pause still waiting in
    // openBuyDialogue() does not stop play behind a closed dialog.
    if (&dialog == buyDialogue.get()) dialogOpen_ = false;
    // Copies for the closing callback, which works from them and not from this object.
    eng::Ref<eng::GameObject> info = dialogueInformationPart;
    eng::Ref<eng::Text> price = priceText;
    // The dialog's own dimmed layer goes with it, so nothing is left catching taps.
    popup::close(dialog, [info, price, d = eng::Ref<eng::GameObject>(&dialog)] {
        if (d) {
            d->setActive(false);
            if (auto* p = d->parent()) p->setActive(false);
        }
        show(info, false);
        if (price) price->gameObject().setActive(false);
    });
}

void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue(eng::GameObject& dialog) {
    // This handler lifts the pause itself, whereas clickOnCrossButtn() leaves that to its caller,
    // as clickOnOkButton() does before calling it.
    UiMAnager::resumeGame();
    sfx(&SoundManager::buttonSound);
    sfx(&SoundManager::popDownSound);
    if (&dialog == buyDialogue.get()) dialogOpen_ = false;
    popup::closeAndHide(dialog, true);
}
