#pragma once
// Coins upgrades: beside each maker or drink machine, a second item whose two steps raise
// what the machine's product earns per serving. Its button shows the product as the
// machine currently makes it; the hummus and sweet strawberry items count their own
// purchases instead, and the count picks their picture and the product's order picture.
#include <string>
#include <vector>

#include "upgrades/order_pictures.h"
#include "upgrades/price_step_upgrade.h"

struct CoinsUpgradeDesign {
    PriceStepDesign price;
    order_pictures::Field order = nullptr;  // counting items: the product's order picture
};

class CoinsUpgrade : public PriceStepUpgrade {
public:
    std::vector<std::string> upgradeOrderImages;  // counting items: by purchase count

    const PriceStepDesign& priceDesign() const override { return coinsDesign().price; }
    virtual const CoinsUpgradeDesign& coinsDesign() const = 0;

    // The machine's item hands over the product picture of its current step: the button
    // shows it in every state from now on.
    void changeGlassUpgradeImages(const std::string& glass);
    void changeNanUpgradeImages(const std::string& glass) { changeGlassUpgradeImages(glass); }

protected:
    void showStepPictures() override;
};

const CoinsUpgradeDesign* findCoinsUpgradeDesign(std::string_view className);

#define SK_COINS_UPGRADE_CLASSES(X)                                                                \
    X(LassiGlassCoinsUpgrade) X(NanCoinsUpgrade) X(SugerCaneJuiceCoinsUpgrade) X(GlassCoinsUpgrade) \
    X(SodaGlassCoinsUpgrade) X(GolGappyCoinsUpgrade) X(PieCoinsUpgrade) X(CakeCoinsUpgrade)         \
    X(HummusCoinsUpgrade) X(SweetStrawberryCoinsUpgrade)

#define SK_DECLARE_COINS_UPGRADE(Name)                           \
    class Name final : public CoinsUpgrade {                     \
        ENG_COMPONENT(Name)                                      \
    public:                                                      \
        const CoinsUpgradeDesign& coinsDesign() const override;  \
    };
SK_COINS_UPGRADE_CLASSES(SK_DECLARE_COINS_UPGRADE)
#undef SK_DECLARE_COINS_UPGRADE
