/*
 * Runs the sale of kitchen upgrades. A tap on an item stores that item, its price and okStatus in
 * members and opens the buy dialog; OK then acts on those stored values without working out the
 * price again. buyDialogOpen_ links the two halves: opening the dialog sets it, closing clears it,
 * and OK and the cross do nothing without it. Special offers must be in place before prices are
 * shown, so they are applied once at start. The rest switches pages and racks, sets the
 * recommendation markers and answers questions about the item list.
 */
#include "upgrades/upgrade_items_manager.h"

#include <map>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "frontend/daily_task_manager.h"
#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "frontend/menu_hooks.h"
#include "frontend/store_upgrade_offer.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "progression/level_manager.h"
#include "services/custom_analytics.h"
#include "services/m_offer_service.h"
#include "upgrades/upgrade_items.h"

namespace {
using GC = GameConstants;
constexpr int kRecommendFromLevel = 9;
// This and the next constant are zero-based indexes into the achievement rows. Each use is checked
// against the row count first, so a shorter record skips the update instead of reading past its
// end.
constexpr int kFirstUpgradeRow = 2;
constexpr int kRestaurantUpgradesRow = 10;

// Counts a missing economy store as an empty wallet, so an item with a price above 0 is then out
// of reach.
int walletCoins() { return ItemsEconomy::instance() ? ItemsEconomy::instance()->SET_GET_TOTAL_COINS_OF_GAME() : 0; }

void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void UpgradeItemsManager::start() { applySpecialOffers(); }

// Matches offers to items by object name. The discount lives in the item's priceFactor, so an item
// without a matching record keeps the factor it had.
void UpgradeItemsManager::applySpecialOffers() {
    if (offersApplied_) return;
    // Set before the work, so a repeated call cannot hang a second badge on the same item.
    offersApplied_ = true;
    const auto& offers = mOfferService::reloadFromFile();
    for (auto& ref : upgradeItems) {
        UpgradeItems* item = ref.get();
        if (!item) continue;
        // The first record naming the item wins and later duplicates are ignored. The pointer
        // refers into the list held by reference above, so the record is not copied.
        const SpecialOfferRecord* offer = nullptr;
        for (auto& r : offers)
            if (r.product == item->gameObject().name) {
                offer = &r;
                break;
            }
        if (!offer) continue;
        // Must come before newPrice() below, which multiplies by this factor: a price of 75 at
        // factor 0.5 gives 37.5 and is shown as 38. It also stands when no badge can be placed.
        item->priceFactor = offer->priceFactor;
        if (offerBadgeTemplate && item->coinsInfoText && item->coinsInfoText->gameObject().parent()) {
            eng::GameObject& panel = *item->coinsInfoText->gameObject().parent();
            eng::GameObject& badge = eng::instantiate(offerBadgeTemplate->gameObject(), &panel);
            badge.localPosition = {100, -18};
            badge.localScale = {1, 1};
            // The price and the timer are filled in before the badge is switched on.
            if (auto* b = badge.getComponent<StoreUpgradeOffer>()) {
                if (b->_newPriceValue) b->_newPriceValue->text = std::to_string(item->newPrice());
                b->StartTimer(offer->finishedTime);
            }
            badge.setActive(true);
        }
        eng::debugLog("OfferName: " + offer->product);
    }
}

// Decides between the buy dialog and the locked notice. The item is refreshed first, because the
// choice rests on its isUnlocked and isUpgradedComplete flags.
void UpgradeItemsManager::clickOnItemForUpgrade(eng::GameObject& upgradedItem) {
    auto* item = upgradedItem.getComponent<UpgradeItems>();
    if (!item) return;
    upgradeItemForRequest = eng::Ref<eng::GameObject>(&upgradedItem);
    item->updateStatusOfUpgrade();
    eng::GameObject* dlg = nullptr;
    if (item->isUnlocked) {
        if (item->isUpgradedComplete) return;  // a finished item sells nothing
        totalCoins = walletCoins();
        // The price is fixed here for the whole opening: the dialog shows this value and OK
        // subtracts the same one.
        upgradeReqCoins = item->newPrice();
        commonInformationForUpgradedItem();
        if (textNameOfDialogue) textNameOfDialogue->text = LocalizationManager::lookup(item->displayName);
        if (textPriceOfDialogue) textPriceOfDialogue->text = std::to_string(upgradeReqCoins);
        // With a price of 300 and 220 coins the dialog reports 80 missing and okStatus becomes 2,
        // which turns OK into the way to the shop. Coins equal to the price are enough to buy.
        if (upgradeReqCoins > totalCoins) {
            moreCoinsRequired = upgradeReqCoins - totalCoins;
            if (textOfInformation) textOfInformation->text = std::to_string(moreCoinsRequired);
            show(dialogueInformationPart, true);
            if (coinImageForShop) coinImageForShop->gameObject().setActive(true);
            okStatus = 2;
        } else {
            okStatus = 1;
        }
        dlg = unlockItemDialogue.get();
        // Set only in the unlocked branch, so the locked notice does not arm the OK button.
        buyDialogOpen_ = true;
    } else {
        if (infoDialogueText)
            infoDialogueText->text = LocalizationManager::lookup("Unlock after Level ") + std::to_string(item->unlockLevelNumber);
        dlg = infoDialogue.get();
    }
    hooks::play(hooks::Sfx::PopUp);
    if (dlg) popup::open(*dlg);
}

// Fills the quantity and advantage rows for the stored item. It only switches rows on; a row the
// item has no icons for stays hidden because closeBuyDialog hid it after the previous opening.
void UpgradeItemsManager::commonInformationForUpgradedItem() {
    auto* item = upgradeItemForRequest ? upgradeItemForRequest->getComponent<UpgradeItems>() : nullptr;
    if (!item) return;
    if (!item->quantityImage.empty()) {
        show(quatityInformationPart, true);
        // An item with a single icon shows it in both slots: for i = 1 the index is min(1, 0) = 0.
        // The emptiness check above keeps size() - 1 from wrapping around.
        for (size_t i = 0; i < 2; ++i) {
            if (auto* img = quantityImageOfDialogue[i].get()) {
                // The row keeps the icon box of the scene: native sizes differ a lot between sprites.
                img->sprite = item->quantityImage[std::min(i, item->quantityImage.size() - 1)];
            }
        }
        if (textQuantityOfDialogue[0]) textQuantityOfDialogue[0]->text = std::to_string(item->quantityFrom);
        if (textQuantityOfDialogue[1]) textQuantityOfDialogue[1]->text = std::to_string(item->quantityTo);
        if (textQuantityLabel) textQuantityLabel->text = LocalizationManager::lookup(item->quantityLabel);
    }
    // Independent of the quantity row, so an item may show both rows, one or neither.
    if (!item->advantageImage.empty()) {
        show(advantageInformationPart, true);
        for (size_t i = 0; i < 2; ++i) {
            if (auto* img = advatageImageOfDialogue[i].get()) {
                img->sprite = item->advantageImage[std::min(i, item->advantageImage.size() - 1)];
            }
        }
        if (textAdvantageOfDialogue[0]) textAdvantageOfDialogue[0]->text = std::to_string(item->advantageFrom);
        if (textAdvantageOfDialogue[1]) textAdvantageOfDialogue[1]->text = std::to_string(item->advantageTo);
        if (textAdvantageLabel) textAdvantageLabel->text = LocalizationManager::lookup(item->advantageLabel);
    }
}

// Ends the current opening. The flag is cleared at once, while the rows are hidden in the callback
// handed to popup::close; okStatus and upgradeReqCoins are left alone because OK still reads them
// afterwards.
void UpgradeItemsManager::closeBuyDialog() {
    buyDialogOpen_ = false;
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    if (!unlockItemDialogue) return;
    // The references are copied into the callback so that it does not depend on the manager
    // itself, whenever it runs.
    eng::Ref<eng::GameObject> dlg = unlockItemDialogue;
    eng::Ref<eng::GameObject> adv = advantageInformationPart, qty = quatityInformationPart,
                              info = dialogueInformationPart;
    eng::Ref<eng::Image> coin = coinImageForShop;
    popup::close(*dlg, [dlg, adv, qty, info, coin] {
        if (dlg->parent()) dlg->parent()->setActive(false);
        show(adv, false);
        show(qty, false);
        show(info, false);
        if (coin) coin->gameObject().setActive(false);
    });
}

// A tap without an open buy dialog is dropped, so the closing sounds do not play twice.
void UpgradeItemsManager::clickOnCrossButtn() {
    if (!buyDialogOpen_) return;
    closeBuyDialog();
}

// Carries out the purchase or leads to the shop. The effects run in a fixed order: achievements
// and daily task, payment, the item's own step, then the reports, which need the state after that
// step.
void UpgradeItemsManager::clickOnOkButton() {
    // One purchase per opening: a second tap while the dialog closes buys nothing.
    if (!buyDialogOpen_) return;
    closeBuyDialog();
    if (okStatus != 1) {
        if (shop) popup::open(*shop);
        CustomAnalytics::logDesignEvent("shop_opened_upgrades");
        return;
    }
    // Checked before the first effect, so a missing item or store leaves coins, achievements and
    // tasks untouched.
    auto* item = upgradeItemForRequest ? upgradeItemForRequest->getComponent<UpgradeItems>() : nullptr;
    auto* eco = ItemsEconomy::instance();
    if (!item || !eco) return;
    if (auto* record = achievementManager::instance()) {
        // The first purchase completes this row. A row already past status 1 is left as it is, so
        // later purchases neither reset it nor save the record again here.
        if (kFirstUpgradeRow < static_cast<int>(record->data.achievements.size()) &&
            record->data.achievements[kFirstUpgradeRow].status <= 1) {
            record->data.achievements[kFirstUpgradeRow].status = 2;
            record->data.achievements[kFirstUpgradeRow].bar_filling = 1;
            record->saveData();
        }
    }
    updateAchievementData();
    if (auto* tasks = DailyTaskManager::instance()) tasks->ItemUpgrades(1);
    hooks::play(hooks::Sfx::UpgradeItem);
    eco->SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
    if (levelManager) levelManager->showCoins();
    if (auto* m = item->marker()) m->setActive(false);
    item->upgradeClickedItem();
    const std::string& name = item->gameObject().name;
    // Read after upgradeClickedItem(), so it reflects what that step did to unlockedNumber: a
    // value of 2 is reported as 1.
    const int bought = item->unlockedNumber - 1;
    CustomAnalytics::upgrade_item(name, "Upgrade:" + std::to_string(bought) + ",TableNo:" +
                                            std::to_string(item->tableNumber));
    CustomAnalytics::spent_virtual_currency("coins", upgradeReqCoins);
    // Spending is sent as a negative amount, so 300 coins become -300. The price is widened to 64
    // bits before the sign changes.
    mOfferService::sendConversion({{name, bought}, {"coins", -int64_t{upgradeReqCoins}}}, "ItemUpgrades");
    eng::debugLog(name + " " + std::to_string(bought) + " time");
}

// Counts one upgrade for the current restaurant, then derives the progress row from the four
// stored counters. Call it once per purchase, since every call for restaurants 0 to 3 adds one.
void UpgradeItemsManager::updateAchievementData() {
    const int r = ItemsEconomy::instance() ? ItemsEconomy::instance()->gpNumber : -1;
    static constexpr std::string_view kCounters[] = {GC::table1UpgradeCounts, GC::table2UpgradeCounts,
                                                     GC::table3UpgradeCounts, GC::table4UpgradeCounts};
    // Other restaurants, and the -1 of a missing store, add nothing, but the row is still
    // evaluated below.
    if (r >= 0 && r < 4) eng::prefs().setInt(kCounters[r], eng::prefs().getInt(kCounters[r], 0) + 1);
    int t[4];
    for (int i = 0; i < 4; ++i) t[i] = eng::prefs().getInt(kCounters[i], 0);
    auto* record = achievementManager::instance();
    if (!record || kRestaurantUpgradesRow >= static_cast<int>(record->data.achievements.size())) return;
    struct Test {
        int counter, above, status, stage;
        float bar;
    };
    // The comparison is strict, so 27 means the 28th upgrade. Entries run in order and a later
    // match overwrites an earlier one: counters of 28, 28, 5 and 0 end at stage 2 with the bar at
    // 0.5.
    static constexpr Test kTests[] = {{0, 27, 1, 1, 0.25f}, {1, 27, 1, 2, 0.5f}, {2, 33, 1, 3, 0.75f}, {3, 33, 2, 3, 1.0f}};
    for (auto& test : kTests) {
        auto& row = record->data.achievements[kRestaurantUpgradesRow];
        // Once the last entry has set status 2, the row is no longer changed.
        if (row.status > 1 || t[test.counter] <= test.above) continue;
        row.status = test.status;
        row.stage = test.stage;
        row.no_collection = 1;
        row.bar_filling = test.bar;
        record->saveData();
    }
}

void UpgradeItemsManager::clickOnContineuButton() {
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::PopDown);
    gameObject().setActive(false);
    for (auto& w : upgradeWindows) show(w, false);
    // The next opening starts on a page's first rack: leave no other rack showing under it.
    for (auto& w : upgradeWindows)
        if (w)
            for (size_t i = 1; i < w->childCount(); ++i)
                if (auto* rack = w->child(i); rack && isRack(*rack)) rack->setActive(false);
    CustomAnalytics::logDesignEvent("shop_closed_upgrades");
}

// Compares by identity, which tells racks from the other children of a page.
bool UpgradeItemsManager::isRack(const eng::GameObject& o) const {
    for (auto& r : allRackWindows)
        if (r.get() == &o) return true;
    return false;
}

// Hides the whole list before showing the chosen rack; the other way round, a rack in that list
// would be hidden again. The arrows stay visible and only their animation stops.
void UpgradeItemsManager::clickOnChangeRack(eng::GameObject& rack) {
    for (auto& a : arrows)
        if (a)
            if (auto* anim = a->getComponent<eng::Animator>()) anim->setEnabled(false);
    hooks::play(hooks::Sfx::ItemTap);
    for (auto& r : allRackWindows) show(r, false);
    rack.setActive(true);
    CustomAnalytics::logDesignEvent("upgrades_back_forth");
}

// Looks at the whole list whichever item is passed, because one purchase changes what the wallet
// can cover for the others. Below level 9 the markers are left as they are, not switched off.
void UpgradeItemsManager::recommendOption(UpgradeItems&) {
    if (!levelManager || levelManager->levelNumber < kRecommendFromLevel) return;
    for (auto& ref : upgradeItems) {
        UpgradeItems* item = ref.get();
        if (!item) continue;
        totalCoins = walletCoins();
        const bool on = totalCoins >= item->priceOfUpgrade && item->isUnlocked && !item->isUpgradedComplete;
        if (auto* m = item->marker()) m->setActive(on);
    }
}

// Stops at the first unfinished item, so the items after it are not refreshed by this call. An
// empty list counts as fully upgraded.
bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    for (auto& ref : upgradeItems) {
        UpgradeItems* item = ref.get();
        if (!item) continue;
        item->updateStatusOfUpgrade();
        if (!item->isUpgradedComplete) return false;
    }
    return true;
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    for (auto& ref : upgradeItems)
        if (auto* item = ref.get()) item->updateStatusOfUpgrade();
}

// Considers only items of the current restaurant and does not refresh them, so the answer rests on
// the flags from their last update.
bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
    const int gp = ItemsEconomy::instance() ? ItemsEconomy::instance()->gpNumber : -1;
    const int coins = walletCoins();
    for (auto& ref : upgradeItems) {
        UpgradeItems* item = ref.get();
        if (item && coins >= item->priceOfUpgrade && !item->isUpgradedComplete && item->isUnlocked &&
            item->tableNumber == gp)
            return true;
    }
    return false;
}
