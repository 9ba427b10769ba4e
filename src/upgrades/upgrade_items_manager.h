#pragma once
// The upgrade window: one page per restaurant, each holding racks of upgrade items; the buy
// dialog and the locked-item dialog; the order of effects of a purchase; special-offer
// discounts; the recommendation markers; and the questions the target screen asks.
#include <array>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

class LevelManager;
class UpgradeItems;
class StoreUpgradeOffer;

class UpgradeItemsManager : public eng::Component {
    ENG_COMPONENT(UpgradeItemsManager)
public:
    eng::Ref<LevelManager> levelManager;
    std::vector<eng::Ref<UpgradeItems>> upgradeItems;
    eng::Ref<eng::GameObject> unlockItemDialogue;
    eng::Ref<eng::GameObject> infoDialogue;
    eng::Ref<eng::GameObject> dialogueInformationPart;
    eng::Ref<eng::GameObject> quatityInformationPart;
    eng::Ref<eng::GameObject> advantageInformationPart;
    eng::Ref<eng::GameObject> upgradeItemForRequest;
    std::vector<eng::Ref<eng::GameObject>> upgradeWindows;  // by restaurant number
    std::vector<eng::Ref<eng::GameObject>> allRackWindows;
    std::vector<eng::Ref<eng::GameObject>> arrows;
    eng::Ref<eng::GameObject> shop;
    eng::Ref<eng::Text> textOfInformation;
    std::array<eng::Ref<eng::Image>, 2> quantityImageOfDialogue;
    std::array<eng::Ref<eng::Image>, 2> advatageImageOfDialogue;
    eng::Ref<eng::Image> coinImageForShop;
    std::array<eng::Ref<eng::Text>, 2> textQuantityOfDialogue;
    std::array<eng::Ref<eng::Text>, 2> textAdvantageOfDialogue;
    eng::Ref<eng::Text> infoDialogueText;
    // The buy dialog's heading, price and row captions.
    eng::Ref<eng::Text> textNameOfDialogue;
    eng::Ref<eng::Text> textPriceOfDialogue;
    eng::Ref<eng::Text> textQuantityLabel, textAdvantageLabel;
    int totalCoins = 0;
    int upgradeReqCoins = 0;
    int moreCoinsRequired = 0;
    int okStatus = 0;  // 1: the player can pay; 2: coins are short
    eng::Ref<StoreUpgradeOffer> offerBadgeTemplate;

    void start() override;
    bool wantsUpdate() const override { return false; }

    void clickOnItemForUpgrade(eng::GameObject& upgradedItem);
    void commonInformationForUpgradedItem();
    void clickOnOkButton();
    void clickOnCrossButtn();
    void clickOnContineuButton();
    void clickOnChangeRack(eng::GameObject& rack);
    void recommendOption(UpgradeItems& upgradeItem);
    bool checkIsAllItemsUpgraded();
    void upgradeAllITemStatus();
    bool isAnyRecomendationAvailabe();
    void updateAchievementData();

    // Whether the buy dialog is open and waiting for its OK or close.
    bool buyDialogOpen() const { return buyDialogOpen_; }

private:
    void closeBuyDialog();
    bool isRack(const eng::GameObject& o) const;
    void applySpecialOffers();
    bool buyDialogOpen_ = false;
    bool offersApplied_ = false;
};
