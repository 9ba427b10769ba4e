#pragma once
// The single-dish plates: one main cooked item and up to two add-ons (patty and fish plates
// also take buns). The six families share this implementation and differ in a row of
// plate_kinds; each family stays a distinct type, because the plate dispatcher routes
// by type.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/serving/plate.h"
#include "platform/types.h"
#include "platform/ui.h"

class ProductCatalogue;

struct DishPlateSpec {
    std::string_view className;
    // The catalogue's combo operation of the dish.
    std::string (ProductCatalogue::*combo)(std::span<const std::string>) const;
    eng::Vec2 squashFirst;             // first step of the placement squash
    std::string_view unlockKeyPrefix;  // followed by unlockedNumber
    std::string_view tapTutorialFlag;  // the hint is hidden on a tap once this is 1
    std::string_view placementStepId;  // sent at every main-item placement
    // Reorders the item container after an add-on (the family's drawing order).
    void (*orderChildren)(eng::GameObject& parentOfItems);
    // The main item comes from a sheera bowl (its stove was freed there).
    bool mainFromSheera = false;
    // A throw reports only the bonus-level count (no side rule, no trash count).
    bool throwCountsBonusOnly = false;
    // The main item shows its plate look on its own image (its stove is freed as usual).
    bool plateLookOnItem = false;
};

class DishPlate : public Plate {
public:
    eng::Ref<eng::Image> defaultPlate;  // the visible plate; its clip plays when tapped

    void onClick() override;
    void onServingAction() override;
    void upgradeItems() override;
    void placeItem(eng::GameObject& item) override;
    void stopDoubleTapCoroutine() override;
    void increaseDoubleTapCounter() override;
    // Offered to the customers only once the dish is ready to serve.
    void serveAutoITem() override {
        if (isReadyToServe()) Plate::serveAutoITem();
    }
    // Whether a tap hands the plate to the customers.
    virtual bool isReadyToServe() const { return isMainItemPlaced; }

    // Recomputes the id and price after a placement and squashes the container.
    void scalePlate(eng::GameObject& item);
    void recomputeProductId() override;
    // Puts an add-on on the plate.
    void commonThings(eng::GameObject& addOn);

    // The two add-on tests and placements, under the names each family uses for them.
    bool canAddFirstAddOn() const;
    void addFirstAddOn(eng::GameObject& addOn);
    bool canAddSecondAddOn() const;
    void adAdOn3(eng::GameObject& addOn);

    virtual const DishPlateSpec& spec() const = 0;
    // The family's first-add-on flag (isAdOn1Added or isAdOn2Added).
    virtual bool& firstAddOnFlag() = 0;
    bool firstAddOnAdded() const { return const_cast<DishPlate*>(this)->firstAddOnFlag(); }

protected:
    void resetPlate();
    void throwIntoBin();
    // Moves a cooked item onto the plate and frees its stove: the plate look on the item's
    // own image or on its first child.
    void settleCookedItem(eng::GameObject& item, bool lookOnOwnImage, bool freeStove);
    // After a placement's name is listed, before the squash (drawing order, hints).
    virtual void onPlaced() {}
    // The family's own flags, cleared by the reset.
    virtual void clearFamilyFlags() {}
};

#define SK_DISH_PLATE_KINDS(X) \
    X(DosaPlate)               \
    X(FishPlate)               \
    X(ShashlikPlate)           \
    X(ChiniesRicePlate)        \
    X(PattyPlate)              \
    X(JalaibiPlate)

namespace plate_kinds {
#define SK_DECLARE_SPEC(Kind) extern const DishPlateSpec k##Kind;
SK_DISH_PLATE_KINDS(SK_DECLARE_SPEC)
#undef SK_DECLARE_SPEC
}  // namespace plate_kinds

#define SK_DISH_PLATE_BODY(Kind, Flag)                                              \
    ENG_COMPONENT(Kind)                                                             \
public:                                                                             \
    bool Flag = false;                                                              \
    const DishPlateSpec& spec() const override { return plate_kinds::k##Kind; }     \
    bool& firstAddOnFlag() override { return Flag; }                                \
    bool canAdOnAdded() const { return canAddFirstAddOn(); }

class DosaPlate final : public DishPlate {
    SK_DISH_PLATE_BODY(DosaPlate, isAdOn1Added)
    void adAdOn1(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf1() const { return canAddSecondAddOn(); }
};

class FishPlate final : public DishPlate {
    SK_DISH_PLATE_BODY(FishPlate, isAdOn2Added)
    std::string plateImage;  // the long plate
    void adAdOn2(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf2() const { return canAddSecondAddOn(); }
    void changeImageToLongPlate();
    void doFreePlates() override;
};

class ShashlikPlate final : public DishPlate {
    SK_DISH_PLATE_BODY(ShashlikPlate, isAdOn1Added)
    void adAdOn1(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf1() const { return canAddSecondAddOn(); }
};

class ChiniesRicePlate final : public DishPlate {
    SK_DISH_PLATE_BODY(ChiniesRicePlate, isAdOn2Added)
    void adAdOn2(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf2() const { return canAddSecondAddOn(); }
};

// Patty plates: the dispatcher tests and flags the add-ons itself, then runs commonThings.
class PattyPlate final : public DishPlate {
    SK_DISH_PLATE_BODY(PattyPlate, isAdOn1Added)
    void doFreePlates() override;
};

class JalaibiPlate final : public DishPlate {
    SK_DISH_PLATE_BODY(JalaibiPlate, isAdOn1Added)
    void adAdOn1(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf3() const { return canAddSecondAddOn(); }
    void doFreePlates() override;
    void autoServePowerUpisActive() override { Plate::autoServePowerUpisActive(); }
};
