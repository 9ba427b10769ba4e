#pragma once
// Add-ons: the side items that finish a dish (salads, sauces, sweets). A tap on a tray makes
// a copy that carries the tray's ingredient name, price and kind and hands it to the tray's
// manager, which passes it through the level controller to the plate dispatcher.
//
// The three bases Vegitables, Sauce and Sweets keep their own field names; the shared steps
// (unlock, look by upgrade step, price, copy) live in AddOn and reach those fields through
// looks(). The plain members differ only in their AddOnSpec row.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stations/tapping_items.h"

class VegitableManager;
class SauceManager;
class SweetManager;

struct AddOnSpec {
    std::string_view className;
    std::string_view dishKeyPrefix{};  // picks the plate-look array; empty: the level-2 array
    std::string_view ownKeyPrefix;   // picks the element
    int (*price)();
    // The copy keeps none of the tray's children (a bare image on the plate).
    bool bareCopy = false;
};

class AddOn : public TappingItems {
public:
    eng::Ref<eng::GameObject> cloneObject;  // the copy made by the latest tap

    void onClick() override { clickOnItem(); }
    virtual void DoActiveItems();
    virtual void upgradeItem();
    virtual void setPrice(eng::GameObject& copy) { (void)copy; }
    virtual void clickOnItem();
    virtual void disableTouch() { isClickable = false; }
    virtual void enableTouch() { isClickable = true; }
    // The tap without the clickable test and the tray's clip.
    virtual void autoServe();

    virtual const AddOnSpec& spec() const = 0;

    // The look in use on plates, and the arrays it is picked from.
    struct Looks {
        std::string* plateImage;
        const std::vector<std::string>* plateByDishLevel[3];
        const std::vector<std::string>* raw;
    };
    virtual Looks looks() = 0;
    // Hands the copy to the base's manager.
    virtual void handToManager(eng::GameObject& copy) = 0;

    // Upgrade levels picked at the last upgradeItem (for tests and tools).
    int dishLevel() const { return dishLevel_; }
    int ownLevel() const { return ownLevel_; }

protected:
    // Copies the tray onto the plate path; `endTutorial` false when the tap already did.
    void makeCopy(bool playClip, bool endTutorial = true);

private:
    int dishLevel_ = 2, ownLevel_ = 0;
};

class Vegitables : public AddOn {
public:
    eng::Ref<VegitableManager> vegitableManager;
    std::string vegiPlateImage;
    std::vector<std::string> vegiUpgrade0PlateImage, vegiUpgrade1PlateImage,
        vegiUpgrade2PlateImage, vegiRawImage;
    virtual void activeInstantCooking() {}
    Looks looks() override {
        return {&vegiPlateImage,
                {&vegiUpgrade0PlateImage, &vegiUpgrade1PlateImage, &vegiUpgrade2PlateImage},
                &vegiRawImage};
    }
    void handToManager(eng::GameObject& copy) override;
};

class Sauce : public AddOn {
public:
    eng::Ref<SauceManager> sauceManager;
    std::string saucePlateImage;
    std::vector<std::string> sauceUpgrade0PlateImage, sauceUpgrade1PlateImage,
        sauceUpgrade2PlateImage, sauceRawImage;
    virtual void activeInstantCooking() {}
    Looks looks() override {
        return {&saucePlateImage,
                {&sauceUpgrade0PlateImage, &sauceUpgrade1PlateImage, &sauceUpgrade2PlateImage},
                &sauceRawImage};
    }
    void handToManager(eng::GameObject& copy) override;
};

class Sweets : public AddOn {
public:
    eng::Ref<SweetManager> sweetManager;
    std::string sweetPlateImage;
    std::vector<std::string> sweetUpgrade0PlateImage, sweetUpgrade1PlateImage,
        sweetUpgrade2PlateImage, sweetRawImage;
    Looks looks() override {
        return {&sweetPlateImage,
                {&sweetUpgrade0PlateImage, &sweetUpgrade1PlateImage, &sweetUpgrade2PlateImage},
                &sweetRawImage};
    }
    void handToManager(eng::GameObject& copy) override;
};
