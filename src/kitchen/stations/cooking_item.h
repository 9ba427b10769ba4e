#pragma once
// Raw-ingredient trays and the copies a tap makes of them. A tap on a tray clones it and
// hands the copy to the stove dispatcher; a tap on a cooked copy sends it to the plate
// dispatcher; a tap on a burnt copy throws it into the bin.
//
// The same class serves for a tray and for its copies (a copy is a clone of the tray). The
// 18 kinds differ only in their row in cooking_kinds; each stays a distinct type, because
// the stove and plate dispatchers tell kinds apart by type.
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stations/tapping_items.h"

class CookingItemManager;
class Stove;

// What one kind of raw food differs in.
struct CookingItemSpec {
    std::string_view className;
    std::string_view upgradeKeyPrefix;  // the dish's upgrade steps, e.g. "UPGRADED_MEAT_PATTY_"
    int (*price)();                     // the kind's current price from the economy store
    // When set, the plate picture follows this key instead of upgradeKeyPrefix.
    std::string_view plateLookKeyPrefix = {};
    // At upgrade level 2 every fish plate turns into the long plate.
    bool longPlatesAtLevel2 = false;
};

class CookingItem : public TappingItems {
public:
    eng::Ref<CookingItemManager> cookingItemManager;
    eng::Ref<Stove> occupiesStove;        // on a copy: the stove it sits on
    eng::Ref<eng::GameObject> itemClone;  // on a tray: the last copy it made
    eng::Ref<eng::GameObject> trashObject;  // the bin a burnt copy flies to
    // [0] raw (the copy's own image), [1] cooked (its first child), [2] burnt.
    std::vector<std::string> imagesTransforamtion;
    std::vector<std::string> Upgraded0mages, Upgraded1Images, upgraded2Images;
    std::string plateCookingItemImage;             // the picture a plate shows
    std::vector<std::string> cookingItemPlate;     // plate pictures by upgrade level
    std::vector<std::string> cookingItemRawImages; // the tray's own picture by upgrade level
    bool isCooked = false;
    bool isBurnt = false;
    bool HastutorialRun = false;
    int unlockedNumber = 0;

    // The tap handler.
    void onClick() override;

    virtual void setPriceOfItem(CookingItem& copy);
    virtual void upgradeItem();
    virtual void disableTouch() { isClickable = false; }
    virtual void enaableTouch() { isClickable = true; }
    // Frees the stove the copy occupies.
    void doFreeStove();

    virtual const CookingItemSpec& spec() const = 0;
    // A burnt copy on its way to the bin (taps then do nothing).
    bool isOnWayToBin() const { return onWayToBin_; }

private:
    void makeCopy();
    void throwIntoBin();
    bool onWayToBin_ = false;
};

// The 18 kinds.
#define SK_COOKING_ITEM_KINDS(X) \
    X(Dosa)                      \
    X(Fish)                      \
    X(MandiMeat)                 \
    X(MandiRice)                 \
    X(TemporaMeat)               \
    X(TemporaRice)               \
    X(Jalaibi)                   \
    X(Kabab)                     \
    X(Bhaji)                     \
    X(Patty)                     \
    X(Poori)                     \
    X(Pratha)                    \
    X(SkewerMeat)                \
    X(SkewerNoodles)             \
    X(ChiniesRice)               \
    X(Shashlik)                  \
    X(ShawarmaBread)             \
    X(ShawarmaMeat)

namespace cooking_kinds {
#define SK_DECLARE_SPEC(Kind) extern const CookingItemSpec k##Kind;
SK_COOKING_ITEM_KINDS(SK_DECLARE_SPEC)
#undef SK_DECLARE_SPEC
}  // namespace cooking_kinds

#define SK_COOKING_ITEM_CLASS_BODY(Kind)                                \
    ENG_COMPONENT(Kind)                                                 \
public:                                                                 \
    const CookingItemSpec& spec() const override { return cooking_kinds::k##Kind; }

class Dosa final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Dosa) };
class Fish final : public CookingItem {
    SK_COOKING_ITEM_CLASS_BODY(Fish)
    void disableTouch() override { isClickable = false; }
    void enaableTouch() override { isClickable = true; }
};
class MandiMeat final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(MandiMeat) };
class MandiRice final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(MandiRice) };
class TemporaMeat final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(TemporaMeat) };
class TemporaRice final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(TemporaRice) };
class Jalaibi final : public CookingItem {
    SK_COOKING_ITEM_CLASS_BODY(Jalaibi)
    std::string sheeraBowl;  // the bowl a sheera plate shows for a cooked jalaibi
};
class Kabab final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Kabab) };
class Bhaji final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Bhaji) };
class Patty final : public CookingItem {
    SK_COOKING_ITEM_CLASS_BODY(Patty)
    void disableTouch() override { isClickable = false; }
    void enaableTouch() override { isClickable = true; }
};
class Poori final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Poori) };
class Pratha final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Pratha) };
class SkewerMeat final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(SkewerMeat) };
class SkewerNoodles final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(SkewerNoodles) };
class ChiniesRice final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(ChiniesRice) };
class Shashlik final : public CookingItem { SK_COOKING_ITEM_CLASS_BODY(Shashlik) };
class ShawarmaBread final : public CookingItem {
    SK_COOKING_ITEM_CLASS_BODY(ShawarmaBread)
    std::string sheeraBowl;  // unused
};
class ShawarmaMeat final : public CookingItem {
    SK_COOKING_ITEM_CLASS_BODY(ShawarmaMeat)
    bool isBreadPlaced = false;  // unused
};
