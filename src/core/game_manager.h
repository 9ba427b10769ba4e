#pragma once
// The hub of a gameplay scene: copies the current job, sends customers, scores payments,
// decides how the level ends and passes the kitchen's events on to whoever handles them.
// Kitchen objects reach it as their KitchenHub, set by the scene builder.
#include <string>
#include <vector>

#include "kitchen/kitchen_hub.h"
#include "platform/engine.h"
#include "platform/ui.h"

class StoveManager;
class CookingItemManager;
class PlateManager;
class VegitableManager;
class GlassHolderManager;
class CustomerManager;
class DessertHolderManager;
class GameComplete;
class UiMAnager;
class SauceManager;
class CupCakes;
class Juicer;
class CakeMaker;
class HummusMaking;
class SweetStrawberryMaking;
class PowerUp;
class PieMaker;
class OfferPackManager;
class IndianDishesHolderManager;
class SweetManager;
class Jicer_Soda_Manager;
class Shop;

class GameManager : public KitchenHub {
    ENG_COMPONENT(GameManager)
public:
    // ---- references set by the scene builder
    eng::Ref<StoveManager> stoveManager;
    eng::Ref<CookingItemManager> cookingItemManager;
    eng::Ref<PlateManager> plateManager;
    eng::Ref<VegitableManager> vegitableManager;
    eng::Ref<GlassHolderManager> glassHolderManager;
    eng::Ref<CustomerManager> customerManager;
    eng::Ref<DessertHolderManager> dessertHolderManager;
    eng::Ref<GameComplete> gameComplete;
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<SauceManager> sauceManager;
    eng::Ref<CupCakes> cupCakes;
    eng::Ref<Juicer> juicer;
    eng::Ref<CakeMaker> cakeMaker;
    eng::Ref<HummusMaking> hummuseMaker;
    eng::Ref<SweetStrawberryMaking> sweetStrawberryMaker;
    eng::Ref<PowerUp> powerUps;
    eng::Ref<PieMaker> pieMaker;  // may be absent
    eng::Ref<OfferPackManager> offerPackMAnager;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;  // may be absent
    eng::Ref<SweetManager> sweetManager;
    eng::Ref<Jicer_Soda_Manager> juicer_Soda_Mangaer;

    // Dialog roots (each sits under a parent overlay) and the HUD root.
    eng::Ref<eng::GameObject> rateDialogue;
    eng::Ref<eng::GameObject> shopDialogue;  // carries the Shop component
    eng::Ref<eng::GameObject> warningDialogue;
    eng::Ref<eng::GameObject> gamePlayUI;

    // One kitchen layout and one background per restaurant number; objects a level can switch
    // on; objects the tutorial points at.
    std::vector<eng::Ref<eng::GameObject>> gplays;
    std::vector<eng::Ref<eng::GameObject>> unlockItemsbyLevel;
    std::vector<eng::Ref<eng::GameObject>> objectsForTutorial;
    std::vector<eng::Ref<eng::GameObject>> bg;

    // HUD and dialog widgets.
    eng::Ref<eng::Text> warningdialogueText;
    eng::Ref<eng::Text> warningHeading;
    eng::Ref<eng::Text> textForCoins;  // its grandparent is the HUD's wallet bar
    eng::Ref<eng::Text> textForGems;
    eng::Ref<eng::Text> priceOfWarningDialogue;
    eng::Ref<eng::Image> coinsForShowOnBar;
    eng::Ref<eng::Image> gemsForShowOnBar;
    eng::Ref<eng::Image> imageOfAlertDialogue;
    std::vector<std::string> iconOfAlertDialogue;  // [0] time, [1] customers
    eng::Ref<eng::GameObject> adButton;
    eng::Ref<eng::GameObject> angryCustomerUI;  // three child icons
    eng::Ref<eng::GameObject> trashUI;          // three child icons
    eng::Ref<eng::GameObject> bonusLevelHeader;
    std::string iconAngryCustomer_off;
    std::string iconTrash_off;
    // Design-time: where the feedback mail of the rate dialog goes.
    std::string supportEmail = "support@sixkitchens.example";

    // ---- level state, copied at set-up
    int levelNumber = 0;
    int subLevelNumber = 0;
    int gpNumber = 0;
    int targetLTime = 0;
    int targetLDishes = 0;
    int targetLThumbsUp = 0;
    int targetLCoins = 0;
    int targetLKeys = 0;
    int targetLCustomerTime = 0;
    int totalCustomersOfLevel = 0;
    int sideTarget = 0;
    std::vector<int> unlockItemNumber;
    int currentTask = 0;    // 0 coins, 1 dishes, 2 thumbs-up
    int warningNumber = 0;  // 0 timed level, 1 customer-limited level

    // ---- counters and flags of the running level
    int customerCounter = 0;
    int customersInOut = 0;
    std::vector<std::string> idsOfOrders;
    int currentCoins = 0;
    int serveDishes = 0;
    int thumbsUp = 0;
    int _coinsEarned = 0;
    int _customerServed = 0;
    int _dishesServed = 0;
    int _drinksServed = 0;
    int _trashedCount = 0;
    int itemIsInBinCount = 0;
    int itemIsInBinIcon = 0;
    int warningDialogueCounter = 0;
    int randomGemNumber = 0;
    int shopStatus = 0;
    bool isWarningDialogueClicked = false;
    bool isGameCompleted = false;
    bool isTimeOut = false;
    bool sideTargetStatus = false;
    bool isSucceeded = false;
    bool doubleCoinsOn = false;

    // ---- lifecycle
    void start() override;
    void onDisable() override;
    bool wantsUpdate() const override { return false; }

    // ---- start and sending
    void playGame();
    void commonThingsOnCustomerSend();
    void sendNextCustomer();
    void prePareOrder();
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    void showCoins();
    void showGems();
    void doOffClicksOfObjectsForTutorial();
    void startTutorialRoutine();
    void startSendingCustomerRoutine();

    // ---- level end
    void timeEndOfLevel();
    void commonThingsOnGameComplete();
    void levelCompleted();
    void doLevelFailOrShowWarningdialogue();
    void setSideTargetStatus(int sideRuleNumber) override;
    void bunusLevelOver();
    void callRateDialogue();
    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();
    void commonThingsOnRateDialogue(const std::string& text);
    // Whether the level was failed, or a bonus level ended, already.
    bool hasLevelFailed() const { return levelFailed_; }
    bool hasBonusLevelEnded() const { return bonusEnded_; }

    // ---- extra time or customers
    void showWarningDialogue();
    void clickOnNoButtonOdWarningDialogue();
    void clickOnBuyButtonOfWarningDialogue();
    void openShopDialogue();
    void clickOnCrossButtonOfShop();
    void achievementsDataMoreTime();
    void achievementsDataMoreCustomer();

    // ---- kitchen routing (what the kitchen calls through KitchenHub)
    void assignMeatToStove(eng::GameObject& rawItem) override;
    void placeMeatInPLate(eng::GameObject& cookedItem) override;
    void changePLateImage() override;
    void clickeOnVegitable(eng::GameObject& addOn) override;
    void clickeOnSauce(eng::GameObject& addOn) override;
    void clickeOnSweet(eng::GameObject& addOn) override;
    void clickOnBun(eng::GameObject& bun) override;
    void clickedOnItemForServing(eng::GameObject& item) override;
    void sendCakeOnPositions(eng::GameObject& cake) override;
    void sendPieOnPositions(eng::GameObject& pie) override;
    void sendSodaGlassOnPositions(eng::GameObject& glass) override;
    void fillSodaGlass() override;
    void jugFillGlass(eng::GameObject& glass) override;
    void glassFilled() override;
    void placeJugOnOriginalPlace() override;
    void upgradeJuicer();
    int isAnyCustomerWaiting() override;
    void giveCupCakeToCustomer(eng::GameObject& cupCake, int index) override;
    void sendIDForTutorial(const std::string& id) override;
    void itemIsInBin(int sideRuleNumber) override;
    void checkForBunusLevelFail() override;
    int currentLevelNumber() const override { return levelNumber; }
    // One strike of a bonus level's three (an angry customer, a thrown item): greys icon
    // `icon` of `row` when there is one; the third strike ends the level. Returns the new
    // count of strikes, 0 after the third.
    int bonusLevelStrike(eng::GameObject* row, int icon, const std::string& offSprite, int strikes);
    void adComboCoins(int coins);
    int getComboCoins();
    void changeScene(int sceneNumber);
    void resetBoosts();
    void closeOfferPack();
    void activePowerUp(int powerUpNumber);
    void autoServePowerUpisActive();
    void serveReadyItems();
    void UpgradeItemsAllItems();
    void clickOnAdsButton();

private:
    eng::Routine startTutorial();
    eng::Routine startSendingCustomer();
    eng::Routine commonThingsOnGameComplete(float waitSeconds);
    eng::Routine timeOutVerdict();
    eng::Routine sideTargetFail();
    eng::Routine playAnimationOfAdButton();
    void failLevel();
    void popAnimation(eng::Image* image);
    bool isBonusLevel() const;

    bool levelFailed_ = false;
    bool bonusEnded_ = false;
    bool sideFailPending_ = false;
    bool warningAnswered_ = false;  // the showing's buy or refuse was taken
    bool rateAnswered_ = false;
    bool shopClosing_ = false;
};
