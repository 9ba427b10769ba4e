#pragma once
// Plates that assemble a dish from two cooked items:
// - two-part plates (mandi, tempora, shawarma, skewer): a main item and a meat, either order
//   (the shawarma meat waits for its bread); the plate's own name is not listed, and it is
//   served only once both parts are on;
// - bread-and-side plates (poori with bhaji, pratha with kabab): the plate's own name comes
//   first, the plate is tappable once the bread is on, and each piece keeps a fixed place in
//   the drawing order.
// Each group is one implementation and a row per family (composite_plates.cpp).
#include <string_view>

#include "kitchen/serving/dish_plate.h"

struct TwoPartPlateSpec {
    DishPlateSpec dish;
    std::string_view mainTag, meatTag;  // object tags that tell the two cooked parts apart
    bool meatWaitsForMain = false;      // the shawarma meat goes only onto a bread
    // The shawarma: the plate look on the item's own image, cooked parts kept under the
    // add-ons, and the meat's look wrapping the bread (the bread's own picture is hidden).
    bool wrapped = false;
};

class TwoPartPlate : public DishPlate {
public:
    bool isMeatPlaced = false;

    void placeItem(eng::GameObject& item) override;
    bool isReadyToServe() const override { return isMainItemPlaced && isMeatPlaced; }
    // The dispatcher's tests for the two cooked parts.
    bool takesMainPart() const { return !isMainItemPlaced && !isLocked && !isBusyFlying(); }
    bool takesMeat() const;

    virtual const TwoPartPlateSpec& parts() const = 0;
    const DishPlateSpec& spec() const override { return parts().dish; }

protected:
    // isRicePlaced, isBreadPlaced or isNoodlesPlaced.
    virtual bool& mainPartFlag() = 0;
    void clearFamilyFlags() override;
};

#define SK_TWO_PART_PLATES(X) \
    X(MandiPlate)             \
    X(TemporaPlate)           \
    X(ShawarmaPlate)          \
    X(SkewerPlate)

struct BreadPlateSpec {
    DishPlateSpec dish;
    int completeHintLevel;  // on this level, each placement on a plate with both pieces
    std::string_view completeHintId;
    int (*drawRank)(const eng::GameObject&);  // lower ranks drawn first; ties keep arrival
};

class BreadAndSidePlate : public DishPlate {
public:
    bool isAdOn2Added = false;  // the sauce is on
    bool& firstAddOnFlag() override { return isAdOn2Added; }

    bool takesBread() const { return !isMainItemPlaced && !isLocked && !isBusyFlying(); }
    bool takesSide() { return !sideFlag() && !isLocked && !isBusyFlying(); }
    bool takesSauce() { return !isAdOn2Added && isMainItemPlaced && sideFlag() && !isBusyFlying(); }
    bool takesSalad() {
        return isMainItemPlaced && !isAdOn3Added && sideFlag() && !isBusyFlying() && !isLocked;
    }
    // The bhaji or the kabab.
    void placeSide(eng::GameObject& item);

    virtual const BreadPlateSpec& bread() const = 0;
    const DishPlateSpec& spec() const override { return bread().dish; }
    virtual bool& sideFlag() = 0;

protected:
    void onPlaced() override;
    void clearFamilyFlags() override { sideFlag() = false; }
};

namespace plate_kinds {
#define SK_DECLARE_TWO_PART(Kind) extern const TwoPartPlateSpec k##Kind;
SK_TWO_PART_PLATES(SK_DECLARE_TWO_PART)
#undef SK_DECLARE_TWO_PART
extern const BreadPlateSpec kPooriPlate, kPrathaPlate;
}  // namespace plate_kinds

#define SK_TWO_PART_BODY(Kind, FirstAddOn, MainPart)                                    \
    ENG_COMPONENT(Kind)                                                                 \
public:                                                                                 \
    bool FirstAddOn = false;                                                            \
    bool MainPart = false;                                                              \
    const TwoPartPlateSpec& parts() const override { return plate_kinds::k##Kind; }     \
    bool& firstAddOnFlag() override { return FirstAddOn; }                              \
                                                                                        \
protected:                                                                              \
    bool& mainPartFlag() override { return MainPart; }                                  \
                                                                                        \
public:

// Mandi: rice and meat; the salad needs the rice, the sauce both parts.
class MandiPlate final : public TwoPartPlate {
    SK_TWO_PART_BODY(MandiPlate, isAdOn2Added, isRicePlaced)
    bool isMandiSaledPlaced = false;
    bool canAd_AdOnOf3_ofMandi() const {
        return isMainItemPlaced && !isMandiSaledPlaced && !isBusyFlying();
    }
    // Not onto a plate already flying to a customer or to the bin.
    bool canAd_AdOnOf4_ofMandi() const {
        return isMainItemPlaced && isMeatPlaced && !isAdOn2Added && !isBusyFlying();
    }

protected:
    void clearFamilyFlags() override {
        TwoPartPlate::clearFamilyFlags();
        isMandiSaledPlaced = false;
    }
};

// Tempora: rice and meat; broccoli needs the rice, the sauce both parts.
class TemporaPlate final : public TwoPartPlate {
    SK_TWO_PART_BODY(TemporaPlate, isAdOn2Added, isRicePlaced)
    bool isTemporaBrokelyPlaced = false;
    bool canAd_AdOnOf3_ofTempora() const {
        return isMainItemPlaced && !isTemporaBrokelyPlaced && !isBusyFlying();
    }
    bool canAd_AdOnOf4_ofTempora() const {
        return isMainItemPlaced && isMeatPlaced && !isAdOn2Added && !isBusyFlying();
    }

protected:
    void clearFamilyFlags() override {
        TwoPartPlate::clearFamilyFlags();
        isTemporaBrokelyPlaced = false;
    }
};

// Shawarma: bread, then meat; a sauce and the fries from a fries plate.
class ShawarmaPlate final : public TwoPartPlate {
    SK_TWO_PART_BODY(ShawarmaPlate, isAdOn1Added, isBreadPlaced)
    bool canAdOnAdded() const { return canAddFirstAddOn(); }
    void adAdOn1(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf3() const { return canAddSecondAddOn(); }
    void doFreePlates() override {
        resetPlate();
        Plate::doFreePlates();
    }
};

// Skewer: noodles and meat; a sauce and a cut side.
class SkewerPlate final : public TwoPartPlate {
    SK_TWO_PART_BODY(SkewerPlate, isAdOn1Added, isNoodlesPlaced)
    bool canAdOnAdded() const { return canAddFirstAddOn(); }
    void adAdOn1(eng::GameObject& a) { addFirstAddOn(a); }
    bool canAd_AdOnOf3() const { return canAddSecondAddOn(); }
    void doFreePlates() override {
        resetPlate();
        Plate::doFreePlates();
    }
};
#undef SK_TWO_PART_BODY

class PooriPlate final : public BreadAndSidePlate {
    ENG_COMPONENT(PooriPlate)
public:
    bool isBhajiPlaced = false;
    const BreadPlateSpec& bread() const override { return plate_kinds::kPooriPlate; }
    bool& sideFlag() override { return isBhajiPlaced; }
    void placeBhaji(eng::GameObject& bhaji) { placeSide(bhaji); }
    // The salad handed over from an onion plate.
    void adAdOn3(eng::GameObject& salad);
};

class PrathaPlate final : public BreadAndSidePlate {
    ENG_COMPONENT(PrathaPlate)
public:
    bool isKababPlaced = false;
    const BreadPlateSpec& bread() const override { return plate_kinds::kPrathaPlate; }
    bool& sideFlag() override { return isKababPlaced; }
    void placeKabab(eng::GameObject& kabab) { placeSide(kabab); }
};
