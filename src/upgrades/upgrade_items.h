#pragma once
// An item of the upgrade window: a button that sells a fixed sequence of paid kitchen steps
// for coins. Every item class overrides the two step operations; the families share one
// implementation each, driven by a table of their differences.
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/ui.h"

class UpgradeItemsManager;

class UpgradeItems : public eng::Component {
public:
    eng::Ref<UpgradeItemsManager> upgradeItemsManager;
    std::string boxImage = "upgrade_box";     // the button's picture while locked
    // Where the button's picture goes: a child image, or the button's own image when unset.
    eng::Ref<eng::Image> picture;
    std::vector<std::string> upgradeImages;   // per step; the last is the finished look
    std::vector<std::string> advantageImage;  // dialog advantage row icons (before, after)
    std::vector<std::string> quantityImage;   // dialog quantity row icons (before, after)
    eng::Ref<eng::GameObject> finishUpgradeImage;
    eng::Ref<eng::GameObject> priceInfo;
    eng::Ref<eng::Text> coinsInfoText;
    int priceOfUpgrade = 0;
    float priceFactor = 1;
    int tableNumber = 0;
    int unlockedNumber = 1;
    int quantityFrom = 0, quantityTo = 0;
    int advantageFrom = 0, advantageTo = 0;
    int effectFactor = 0;
    int unlockLevelNumber = 0;
    bool isUpgradedComplete = false;
    bool isUnlocked = false;

    // What the buy dialog names the item by, and the row labels (a localization key each).
    std::string displayName;
    std::string quantityLabel, advantageLabel;

    void start() override { updateStatusOfUpgrade(); }
    bool wantsUpdate() const override { return false; }

    // Refreshes the item, then the price on sale: ceil(priceFactor * priceOfUpgrade) in 32-bit
    // floating point, never below 0.
    int newPrice();
    void clickOnUpgrade();

    virtual void updateStatusOfUpgrade() {}
    virtual void upgradeClickedItem() {}

    // The showing step shared by every item: open (price shown) or finished.
    void changeStatusOfUpgradeItem(bool status);
    // The item's recommendation marker: its last child.
    eng::GameObject* marker() const;
    eng::Image* pictureImage() const;

protected:
    // Runs in the showing step of an unlocked item, after its button picture is set: the
    // families hand their order pictures to the product catalogue here.
    virtual void showStepPictures() {}
};
