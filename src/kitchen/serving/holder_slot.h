#pragma once
// The fixed counter places where finished single items wait until a customer takes them:
// breads, snacks and desserts (the food slots) and cups and glasses (the drink slots). A
// manager hands a new item to the first free slot of its kind; the slot flies it in, makes it
// tappable and, under auto-serve, offers it to the customers at once. Every kind differs from
// its siblings only in its row of holder_slot.cpp.
#include <string>
#include <string_view>

#include "platform/object.h"

class HeldItem;

struct HolderSpec {
    std::string_view className;
    std::string_view unlockKey;   // prefix + unlockedNumber opens the slot; empty: a count opens it
    std::string_view tutorialId;  // sent when an item is placed; empty: none
    bool drink;                   // the drink fly-in (scale 1 in 0.5 s, offered as it sets off)
    bool resetScaleOnLanding;     // food items end at local scale 1 under the slot
    bool plain;                   // no sound, colour, tap target or offer (fries slots)
    bool unlockKeepsFree = false; // opening clears the lock only (fries slots)
};

class HolderSlot : public eng::Component {
public:
    eng::Ref<eng::GameObject> movePosition;  // waypoint an arriving item passes first
    eng::Ref<eng::GameObject> itemOnPlace;   // the item the slot holds (in flight or landed)
    eng::Ref<eng::GameObject> lockOfHolder;  // shown while the slot is locked; may be absent
    bool isFree = false;
    bool isLocked = true;
    int unlockedNumber = 0;
    float scaleOfItem = 1;
    float timeToReach = 0.2f;

    // Level-start unlock from the kind's key.
    void upgradeItem();
    // Opens the slot (level-start unlock or a count routine).
    void unlockSlot();
    // The place operation: takes the item and flies it in. Only the managers call it.
    void placeItemOnPosition(eng::GameObject& item);
    // The auto-serve entry: offers the item on the slot (it goes only while its flag is on).
    void serveItemAuto();
    // Switches the item on the slot into auto-serve.
    void autoServePowerUpisActive();
    // The item on the slot was served: the slot takes the next one.
    void freeSlot();

    HeldItem* heldItem() const;
    virtual const HolderSpec& spec() const = 0;
    bool wantsUpdate() const override { return false; }

private:
    void land(eng::Ref<eng::GameObject> item);
};

namespace holder_kinds {
extern const HolderSpec kCakeHolder, kPieHolder, kNanHolder, kGolGappyHolder, kHummusHolder,
    kSweetStrawberryHolder, kFriesHolder, kCoffeeHolder, kThaiJuiceHolder, kGlassHolder_SugerCane,
    kGlassHolder_Lassi, kGlassHolder_Soda;
}  // namespace holder_kinds

#define SK_DECLARE_HOLDER(Kind)                                                        \
    class Kind final : public HolderSlot {                                             \
        ENG_COMPONENT(Kind)                                                            \
    public:                                                                            \
        const HolderSpec& spec() const override { return holder_kinds::k##Kind; }      \
    };
SK_DECLARE_HOLDER(CakeHolder)
SK_DECLARE_HOLDER(PieHolder)
SK_DECLARE_HOLDER(NanHolder)
SK_DECLARE_HOLDER(GolGappyHolder)
SK_DECLARE_HOLDER(HummusHolder)
SK_DECLARE_HOLDER(SweetStrawberryHolder)
SK_DECLARE_HOLDER(FriesHolder)
SK_DECLARE_HOLDER(CoffeeHolder)
SK_DECLARE_HOLDER(ThaiJuiceHolder)
SK_DECLARE_HOLDER(GlassHolder_SugerCane)
SK_DECLARE_HOLDER(GlassHolder_Lassi)
SK_DECLARE_HOLDER(GlassHolder_Soda)
#undef SK_DECLARE_HOLDER
