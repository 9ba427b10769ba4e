#pragma once
// Offer pop-ups: each advertises one pack. The scene's manager picks one pack of the regular
// or the seasonal set (the remote "ShowChristmasPacks" switch chooses) at random and binds the
// offer button to it; after a lost level it shows the pick at once. Closing a pop-up re-picks.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/json.h"
#include "platform/ui.h"

class MainMenuUI;
class OfferPack;

class OfferPackManager : public eng::Component {
    ENG_COMPONENT(OfferPackManager)
public:
    eng::Ref<MainMenuUI> mainMenuUI;
    std::vector<eng::Ref<OfferPack>> offerPacks;
    std::vector<eng::Ref<OfferPack>> christmasPacks;
    std::vector<int> offerPackLength;      // indices into offerPacks to pick from
    std::vector<int> christmasPackLength;  // indices into christmasPacks to pick from
    eng::Ref<eng::Button> offerButton;

    void showAvailabeOfferPack(bool isComingFromGamePlay);
    void closeOfferPack();
    bool wantsUpdate() const override { return false; }

    // The pop-up the offer button opens now; nullptr before the first pick.
    OfferPack* boundPack() const { return bound_.get(); }

private:
    eng::Ref<OfferPack> bound_;
};

// One pop-up; its parent object is its backdrop.
class OfferPack : public eng::Component {
    ENG_COMPONENT(OfferPack)
public:
    eng::Ref<OfferPackManager> offerPackManager;
    void showOfferPack();
    void clickOnCrossButton();
    void closePack();
    bool wantsUpdate() const override { return false; }
};

// The offer-dialog table: the "Offer" resource copied once to "Offer.json" in the data folder,
// 5 s after the first start, and read from there afterwards.
struct OfferItems {
    std::string key;
    int value = 0;
};
struct DialogBase {
    bool isEnabled = false;
    int OfferId = 0;
    std::string Sku;
    std::string offerimglink;
    std::vector<OfferItems> Items;
};
void to_json(eng::Json& j, const DialogBase& d);
// Never throws; members missing or of the wrong type keep their defaults.
DialogBase dialogBaseFrom(const eng::Json& j);

class OfferManager : public eng::Component {
    ENG_COMPONENT(OfferManager)
public:
    static constexpr std::string_view kFileName = "Offer.json";
    static constexpr float kDelaySeconds = 5;

    DialogBase item_data;

    void start() override;
    bool wantsUpdate() const override { return false; }

    void getLatestData();
    void LoadAndStorDataToDevice();
    // True once the file is written; the seeded flag is set only then.
    bool writeDataOnNewCreateFile();
    void LoadAchievementsData();
    void saveData();

    bool ready() const { return isReady; }
    const std::string& loadedText() const { return dataAsJson; }

private:
    eng::Routine waitThenLoad();
    std::string dataAsJson;
    bool isReady = false;
};
