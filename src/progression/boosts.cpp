/*
 * Runs the boost buttons and the dialog that sells boosts. The stock lives in ItemsEconomy and the
 * armed state in a preference, so a Boosts button mostly mirrors the two. A tap arms a boost from
 * stock, takes an armed one back, opens the BoostsManager dialog when none is left, or explains
 * the unlock. A purchase charges gems, adds one to the stock and then has the button arm itself,
 * which uses up that one. Special offers act only through priceFactor.
 */
#include "progression/boosts.h"

#include <array>
#include <cmath>

#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "progression/power_up.h"
#include "core/items_economy.h"
#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_hooks.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/level_manager.h"
#include "services/custom_analytics.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;

// The order is fixed: designOf finds boost n at position n - 1, and SettingBoostsOffers matches
// row i with boosts[i].
const std::array<BoostDesign, 4> kBoosts{{
    {1, 10, GC::autoOfStoves, GC::noBurnBoostFirstUse, "StoveBoostPrice", GC::noBurnBoostName, "noburn_boost_enable",
     "NoBurnBoostDialogOpen", "noburn_boost_purchased"},
    {2, 12, GC::instantOfStoves, GC::instantCookBoostFirstUse, "StoveInstantBoostPrice", GC::instantCookBoostName,
     "instantcook_boost_enable", "instantcook_boost_dialog_open", "instantcook_boost_purchased"},
    {3, 14, GC::autoOfCustomer, GC::noAngryCustomerBoostFirstUse, "CustomerBoostPrice", GC::noAngryCustomerBoostName,
     "cutomer_boost_enable", "cutomer_boost_dialog_open", "cutomer_boost_purchased"},
    {4, 15, GC::doubleCoins, GC::doubleCoinsBoostFirstUse, "DoubleCoinsBoostPrice", GC::doubleCoinsBoostName,
     "doublecoin_boost_enable", "doublecoin_boost_dialog_open", "doublecoin_boost_purchased"},
}};

// Remote prices are outside input: keep them to a sane gem range.
constexpr int kMaxBoostPrice = 100000;

// Accepts an unset reference, so a scene without one of the optional parts still works.
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// Numbers outside 1 to 4 are pulled in, so 0 gives the first boost and 9 the fourth. Callers that
// must not hit the wrong boost check the range first.
const BoostDesign& Boosts::designOf(int n) { return kBoosts[static_cast<size_t>(std::clamp(n, 1, 4) - 1)]; }

int Boosts::stock() const {
    auto* eco = ItemsEconomy::instance();
    // Without an economy the stock counts as 0, so a tap cannot arm from stock.
    if (!eco) return 0;
    switch (design().boostNumber) {
        case 1: return eco->SET_GET_TOTAL_BOOST_NO_BURN();
        case 2: return eco->SET_GET_TOTAL_BOOST_INSTANT_COOK();
        case 3: return eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY();
        default: return eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS();
    }
}

// The amount is signed: arming passes -1 and taking back passes 1. The cases must match those in
// stock(), or a boost would be counted in one place and spent in another.
void Boosts::addStock(int amount) const {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    switch (design().boostNumber) {
        case 1: eco->SET_GET_TOTAL_BOOST_NO_BURN(amount); break;
        case 2: eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(amount); break;
        case 3: eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(amount); break;
        default: eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(amount); break;
    }
}

// Brings the button in line with the stored state: price, stock, unlock state, then armed state.
// It takes nothing from stock, so a boost armed earlier is not paid for twice.
void Boosts::SetUp() {
    const BoostDesign& s = design();
    priceOfBoost = RemoteValues::Instance().getInt(s.remotePriceKey, 0, kMaxBoostPrice);
    numberOfBoostsAvailable = stock();
    // A count of 0 shows as "+", because a tap on an unlocked button then leads to the dialog.
    if (textForNumberOfBoosts)
        textForNumberOfBoosts->text = numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable);
    if (eng::prefs().getInt(GC::key(GC::levelNumber, s.unlockLevel), 0) == 1) {
        // The key is set at the first set-up after the unlock, so isFirstTry holds only until the
        // next one. While it does, clickOnBoosts offers the boost for 0 gems.
        if (eng::prefs().getInt(s.firstUseKey, 0) == 0) {
            eng::prefs().setInt(s.firstUseKey, 1);
            hooks::tutorialHandOn(gameObject());
            isFirstTry = true;
        } else {
            isFirstTry = false;
        }
        if (auto* img = gameObject().getComponent<eng::Image>()) {
            img->color = {1, 1, 1, 1};
            img->sprite = changeImage;
        }
        if (auto* c = gameObject().child(1)) c->setActive(true);
        unlocked = true;
    } else {
        unlocked = false;
    }
    // With no game manager at hand the armed flag is cleared. Otherwise a stored flag brings back
    // the armed look through boostItemCommon, which leaves the stock alone.
    if (!boostsManager || !boostsManager->gameManager) {
        eng::prefs().setInt(s.armedFlag, 0);
    } else if (eng::prefs().getInt(s.armedFlag, 0) == 1) {
        boostItemCommon();
    }
}

// Refreshes only the number, not the text on the button.
void Boosts::SetBoostValues() { numberOfBoostsAvailable = stock(); }

void Boosts::clickOnBoost() {
    hooks::play(hooks::Sfx::Button);
    hooks::tutorialOff();
    const BoostDesign& s = design();
    // The order of the tests decides the tap: armed and running does nothing, armed is taken back,
    // unlocked with stock is armed, unlocked without stock opens the dialog, and a locked button
    // shows its requirement.
    if (isBuy && runningInLevel()) {
        // Its power-up already works in this level: taking it back would make it free.
    } else if (isBuy) {
        unBoostItem();
    } else if (unlocked && numberOfBoostsAvailable > 0) {
        boostItem();
        CustomAnalytics::logDesignEvent(s.eventArmedFromStock);
    } else if (unlocked) {
        if (boostsManager) boostsManager->clickOnBoosts(gameObject(), isFirstTry);
        CustomAnalytics::logDesignEvent(s.eventDialogOpened);
    } else {
        eng::debugLog(unlockReqString);
        if (boostsManager) boostsManager->showInformation(unlockReqString);
    }
}

// Reads the power-up that belongs to this boost. If the manager, the game or the power-up is
// missing, no level is using the boost and it may be taken back.
bool Boosts::runningInLevel() const {
    GameManager* gm = boostsManager ? boostsManager->gameManager.get() : nullptr;
    PowerUp* pu = gm ? gm->powerUps.get() : nullptr;
    if (!pu) return false;
    switch (design().boostNumber) {
        case 1: return pu->isBurntSave;
        case 2: return pu->isInstantCooking;
        case 3: return pu->isHappyCustomers;
        default: return pu->isDoubleCoins;
    }
}

// Expects at least one in stock: clickOnBoost tests for it, and the dialog adds one just before.
// numberOfBoostsAvailable keeps its old value here; unBoostItem reads the stock again before
// showing it.
void Boosts::boostItem() {
    const BoostDesign& s = design();
    eng::prefs().setInt(s.armedFlag, 1);
    addStock(-1);
    boostItemCommon();
    if (s.boostNumber == 1) eng::debugLog("Yes Come here");
    CustomAnalytics::logDesignEvent(s.eventArmed);
}

void Boosts::unBoostItem() {
    addStock(1);
    // Read after the item went back and before unBoostItemCommon, which puts this number on the
    // button.
    numberOfBoostsAvailable = stock();
    eng::prefs().setInt(design().armedFlag, 0);
    unBoostItemCommon();
}

// Changes only isBuy and the look: child 0 is shown while armed, child 1 otherwise. Both arming
// and the restore in SetUp use it.
void Boosts::boostItemCommon() {
    isBuy = true;
    if (auto* c = gameObject().child(0)) c->setActive(true);
    if (auto* c = gameObject().child(1)) c->setActive(false);
}

void Boosts::unBoostItemCommon() {
    isBuy = false;
    if (textForNumberOfBoosts) textForNumberOfBoosts->text = std::to_string(numberOfBoostsAvailable);
    if (auto* c = gameObject().child(0)) c->setActive(false);
    if (auto* c = gameObject().child(1)) c->setActive(true);
}

// Reads the remote price afresh and applies the offer. Fractions are dropped, so 25 gems at a
// factor of 0.5 cost 12, and a negative result becomes 0.
int Boosts::getPriceOfBoost() const {
    const int remote = RemoteValues::Instance().getInt(design().remotePriceKey, 0, kMaxBoostPrice);
    const float price = static_cast<float>(remote) * priceFactor;
    return price > 0 ? static_cast<int>(price) : 0;
}

// ---------------------------------------------------------------- BoostsManager

void BoostsManager::start() {
    for (auto& r : mOfferService::reloadFromFile()) SettingBoostsOffers(r);
}

void BoostsManager::SettingBoostsOffers(const SpecialOfferRecord& record) {
    eng::debugLog("SettingBoostsOffers: " + record.product);
    // A record whose product matches no row changes nothing, and a boost without a button is
    // passed over.
    for (size_t i = 0; i < kBoosts.size(); ++i)
        if (record.product == kBoosts[i].offerProduct && boosts[i]) boosts[i]->priceFactor = record.priceFactor;
}

// Pairs with showScreen. The dialog hides both screens on opening; a purchase or the cross brings
// them back.
void BoostsManager::hideScreen() {
    if (levelManager) levelManager->hideTargetScreen();
    if (gameManager && gameManager->uiManager) gameManager->uiManager->hidePauseScreen();
}

void BoostsManager::showScreen() {
    if (levelManager) levelManager->showTargetScreen();
    if (gameManager && gameManager->uiManager) gameManager->uiManager->showPauseScreen();
}

void BoostsManager::clickOnBoosts(eng::GameObject& button, bool isFree) {
    auto* boost = button.getComponent<Boosts>();
    if (!boost) return;
    hideScreen();
    // Remembered so that clickOnOkButton can arm the very button that opened the dialog.
    boostedItem = eng::Ref<eng::GameObject>(&button);
    auto* eco = ItemsEconomy::instance();
    // The gems are read once, at opening, and okStatus is settled from that number.
    totalGems = eco ? eco->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    boostNumberSelected = boost->boostNumber;
    if (isFree) {
        show(getFreeButton, true);
        show(buyBoostButton, false);
        show(buyGemsButton, false);
        show(moreCoinsRequiredObject, false);
        if (getFreeButton) hooks::tutorialHandOn(*getFreeButton);
        if (priceText) priceText->text = "0";
        // A free boost takes the same path as a paid one: okStatus 1 means purchase, and the cost
        // below is 0.
        okStatus = 1;
        boostsReqCoins = 0;
    } else {
        show(getFreeButton, false);
        // A price of 40 at a factor of 0.75 costs 30. With 18 gems the dialog shows 30 - 18 = 12
        // missing and offers the shop; with exactly 30 the purchase goes ahead.
        const float price = boost->priceFactor * static_cast<float>(boost->priceOfBoost);
        boostsReqCoins = price > 0 ? static_cast<int>(price) : 0;
        if (priceText) {
            priceText->text = std::to_string(boostsReqCoins);
            priceText->gameObject().setActive(true);
        }
        if (totalGems < boostsReqCoins) {
            moreCoinsRequired = boostsReqCoins - totalGems;
            if (textOfInformation) textOfInformation->text = std::to_string(moreCoinsRequired);
            show(moreCoinsRequiredObject, true);
            show(buyGemsButton, true);
            show(buyBoostButton, false);
            // Makes clickOnOkButton open the shop instead of charging.
            okStatus = 2;
        } else {
            if (textOfInformation) textOfInformation->text.clear();
            show(moreCoinsRequiredObject, false);
            show(buyGemsButton, false);
            show(buyBoostButton, true);
            okStatus = 1;
        }
    }
    show(dialogueInformationPart, true);
    if (textForStatment) textForStatment->text = LocalizationManager::lookup(boost->textForStatemt);
    // Lets the next OK through; clickOnOkButton and the cross both clear it.
    dialogOpen_ = true;
    if (bootsDialogue) popup::open(*bootsDialogue);
}

void BoostsManager::showInformation(const std::string& key) {
    hooks::tutorialOff();
    hideScreen();
    if (informationOfunlockItem) informationOfunlockItem->text = LocalizationManager::lookup(key);
    if (dialogueInformation) popup::open(*dialogueInformation);
}

void BoostsManager::clickOnOkButton() {
    hooks::tutorialOff();
    if (!dialogOpen_) return;  // one purchase per opening
    dialogOpen_ = false;
    if (bootsDialogue) {
        // The callback carries its own references and tests them, so it does not need this object
        // when it runs.
        eng::Ref<eng::GameObject> info = dialogueInformationPart;
        eng::Ref<eng::Text> price = priceText;
        popup::closeAndHide(*bootsDialogue, true, [info, price] {
            show(info, false);
            if (price) price->gameObject().setActive(false);
        });
    }
    // Nothing is charged on this path, and showScreen is not called.
    if (okStatus != 1) {
        // The target screen stays hidden; its overlay must not outlast it behind the shop.
        if (levelManager && levelManager->targetScreen) popup::leaveOverlay(*levelManager->targetScreen, shop.get());
        if (shop) popup::open(*shop);
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
        return;
    }
    auto* eco = ItemsEconomy::instance();
    if (eco) eco->SUBTRACT_TOTAL_GEMS_OF_GAME(boostsReqCoins);
    // Must come before boostItem below, which takes one out again: a stock of 0 goes to 1 and back
    // to 0, with the boost armed.
    increaseBoostNumber();
    // Both gem displays are refreshed after the subtraction, so they show the new total.
    if (levelManager) levelManager->showGems();
    if (gameManager) gameManager->showGems();
    hooks::play(hooks::Sfx::PowerUpActive);
    if (boostedItem)
        if (auto* b = boostedItem->getComponent<Boosts>()) b->boostItem();
    CustomAnalytics::spent_virtual_currency("gems", boostsReqCoins);
    // Without this test designOf would pull a wrong number into range and report another boost.
    // The report pairs one product gained with the gems spent as a negative amount.
    if (boostNumberSelected >= 1 && boostNumberSelected <= 4)
        mOfferService::sendConversion(
            {{std::string(Boosts::designOf(boostNumberSelected).offerProduct), 1}, {"gems", -int64_t{boostsReqCoins}}},
            "BoostsPurchase");
    showScreen();
}

void BoostsManager::clickOnCrossButtn(eng::GameObject& dlg) {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    // Cleared before closing starts, so an OK tap that comes in during the closing buys nothing.
    dialogOpen_ = false;
    eng::Ref<eng::GameObject> info = dialogueInformationPart;
    eng::Ref<eng::Text> price = priceText;
    // The callback needs this object to show the screens again, so it holds a reference and checks
    // that it is still there.
    eng::Ref<BoostsManager> self(this);
    popup::closeAndHide(dlg, true, [info, price, self] {
        show(info, false);
        if (price) price->gameObject().setActive(false);
        if (self) self->showScreen();
    });
}

void BoostsManager::increaseBoostNumber() {
    // Without this guard a number outside 1 to 4 would reach the default case and add a double
    // coins boost.
    if (boostNumberSelected < 1 || boostNumberSelected > 4) return;
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    switch (boostNumberSelected) {
        case 1: eco->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
        case 2: eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
        case 3: eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
        default: eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
    }
}
