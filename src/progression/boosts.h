#pragma once
// The four pre-level boosts on the target screen: no burning, instant cooking, no angry
// customers and double coins. A tap arms a boost from stock (the stock drops at once and a
// stored flag tells the level), a second tap disarms it; with an empty stock the buy dialog
// sells one for gems (the first one is free) and arms it.
#include <array>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/ui.h"

class BoostsManager;
class LevelManager;
class GameManager;

struct BoostDesign {
    int boostNumber;  // 1 no burning, 2 instant cooking, 3 no angry customers, 4 double coins
    int unlockLevel;  // unlocked once "LevelNumber" + this is 1
    std::string_view armedFlag;
    std::string_view firstUseKey;
    std::string_view remotePriceKey;
    std::string_view offerProduct;
    std::string_view eventArmedFromStock;
    std::string_view eventDialogOpened;
    std::string_view eventArmed;
};

class Boosts : public eng::Component {
public:
    eng::Ref<BoostsManager> boostsManager;
    std::string changeImage = "boost_unlocked";
    eng::Ref<eng::Text> textForNumberOfBoosts;
    int priceOfBoost = 0;
    float priceFactor = 1;
    int boostNumber = 0;
    int numberOfBoostsAvailable = 0;
    bool unlocked = false;
    bool isBuy = false;
    bool isFirstTry = false;
    std::string textForStatemt;
    std::string unlockReqString;

    virtual const BoostDesign& design() const = 0;

    void start() override { SetUp(); }
    bool wantsUpdate() const override { return false; }

    void SetUp();
    virtual void SetBoostValues();
    virtual void clickOnBoost();
    virtual void boostItem();
    virtual void unBoostItem();
    void boostItemCommon();
    void unBoostItemCommon();
    int getPriceOfBoost() const;
    // In a level: whether this boost's power-up is already switched on.
    bool runningInLevel() const;

    // The stock of this boost in the economy store.
    int stock() const;
    void addStock(int amount) const;

    static const BoostDesign& designOf(int boostNumber);  // 1..4
};

#define SK_BOOST_CLASSES(X) X(StoveBoost, 1) X(StoveInstantBoost, 2) X(CustomerBoost, 3) X(DoubleCoinsBoost, 4)
#define SK_DECLARE_BOOST(Name, Number)                                           \
    class Name final : public Boosts {                                           \
        ENG_COMPONENT(Name)                                                      \
    public:                                                                      \
        Name() { boostNumber = Number; }                                         \
        const BoostDesign& design() const override { return designOf(Number); }        \
    };
SK_BOOST_CLASSES(SK_DECLARE_BOOST)
#undef SK_DECLARE_BOOST

class BoostsManager : public eng::Component {
    ENG_COMPONENT(BoostsManager)
public:
    eng::Ref<LevelManager> levelManager;
    eng::Ref<GameManager> gameManager;
    std::array<eng::Ref<Boosts>, 4> boosts;
    eng::Ref<eng::GameObject> bootsDialogue;
    eng::Ref<eng::GameObject> dialogueInformationPart;
    eng::Ref<eng::GameObject> dialogueInformation;
    eng::Ref<eng::GameObject> moreCoinsRequiredObject;
    eng::Ref<eng::GameObject> shop;
    eng::Ref<eng::GameObject> boostedItem;
    eng::Ref<eng::GameObject> buyGemsButton, buyBoostButton, getFreeButton;
    eng::Ref<eng::Text> textForStatment, textOfInformation, informationOfunlockItem, priceText;
    int totalGems = 0, boostsReqCoins = 0, moreCoinsRequired = 0, okStatus = 0, boostNumberSelected = 0;

    void start() override;
    bool wantsUpdate() const override { return false; }

    void SettingBoostsOffers(const struct SpecialOfferRecord& record);
    void clickOnBoosts(eng::GameObject& button, bool isFree);
    void showInformation(const std::string& key);
    void clickOnOkButton();
    void clickOnCrossButtn(eng::GameObject& dlg);
    void increaseBoostNumber();

private:
    void hideScreen();
    void showScreen();
    bool dialogOpen_ = false;
};
