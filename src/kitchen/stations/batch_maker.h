#pragma once
// The batch makers: a tap runs one timed batch, then the maker turns out one to three ready
// items (clones of its template) and hands them to their holders. The oven (nan), the gol
// gappy maker, the hummus and sweet strawberry makers, the pie oven and the cake maker differ
// only in their row of batch_maker.cpp. A kitchen places a maker from its table of values:
// position, looks per upgrade level, frames, template and holder manager.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kitchen/stations/tapping_items.h"
#include "platform/routine.h"

class KitchenHub;
class IndianDishesHolderManager;

struct MakerSpec {
    // What a batch shows while it runs.
    enum class Visual {
        InOven,     // frames on the separate in-oven picture (the nan oven)
        SoundLoop,  // no frames; the making sound loops (gol gappy)
        OwnImage,   // frames of the level's set on the maker itself (hummus, sweet strawberry)
        Door,       // door shut and glow on while baking (pie)
        Cutting,    // cutting frames on the maker itself, carried on between batches (cake)
    };
    // Where the finished items go.
    enum class HandOver { Nan, GolGappy, Hummus, SweetStrawberry, Pie, Cake };
    std::string_view className;
    int (*batchTime)();          // whole seconds from the economy store
    std::string_view levelKey;   // upgrade level: key + "2" / "1"
    std::string_view countKey;   // items per batch from this stored count (default 1); empty: level + 1
    Visual visual;
    HandOver handOver;
    bool instantAllowed;         // the instant-cook power-up shortens its batches
    bool unlockCheck;            // its level start shows or hides it by the unlock rule
    bool tapHidesHint;           // the tap itself hides the tutorial hint
    float badgeUp, badgeRest;    // timer badge scales as a batch starts
    float cloneScale;
    std::string_view tutorialAtBadgeHide;
    std::string_view logStart, logLoop;  // debug traces of the count
};

class BatchMaker : public TappingItems {
public:
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;  // nan, gol gappy, hummus, strawberry
    eng::Ref<KitchenHub> gameManager;                              // pie, cake
    eng::Ref<eng::GameObject> item;       // the template of what it makes (hidden)
    eng::Ref<eng::GameObject> itemClone;  // the last one made
    eng::Ref<eng::GameObject> inOven;     // the bread seen inside the oven (nan oven)
    eng::Ref<eng::GameObject> Glow;       // the pie oven's glow while baking
    eng::Ref<eng::GameObject> timer;      // the timer badge; its first child is the fill
    std::vector<std::string> upgradeImage;            // the maker's look at level 0, 1, 2
    std::vector<std::string> animationImages;         // frames in use (pie: door [0] open, [1] shut;
                                                      // cake: the cutting buffer)
    std::array<std::vector<std::string>, 3> levelFrames;  // frames (pie: doors) of level 0, 1, 2
    bool isWorking = false;
    float timerOfMaker = 0;  // seconds of the current batch
    int itemsToMake = 1;
    bool isInstantCook = false;
    int counterOfCake = 0;    // cake: cutting frame shown next, kept between batches
    int limmitOfCutting = 3;  // cake: cutting steps per batch
    eng::RoutineHandle frameRoutine;  // frames, the gol gappy sound loop or the cutting
    eng::RoutineHandle runRoutine;    // the batch's clock

    void onClick() override;
    void startMaking();
    void setTime();
    void upgradeItem();
    // The unlock check of the nan oven and the gol gappy maker.
    void DoActiveItems();
    void activeInstantCooking() { isInstantCook = true; }
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }
    // A hidden maker drops its batch; it must not stay "working" for the rest of the level.
    void onDisable() override;
    int level() const;

    virtual const MakerSpec& spec() const = 0;

private:
    eng::Routine frames();
    eng::Routine soundLoop();
    eng::Routine cutting();
    eng::Routine run();
    void endRun();
    void showBadge();
    eng::GameObject* frameTarget();
};

namespace maker_kinds {
extern const MakerSpec kTandoor, kGolGappyMaker, kHummusMaking, kSweetStrawberryMaking, kPieMaker, kCakeMaker;
}  // namespace maker_kinds

#define SK_DECLARE_MAKER(Kind)                                                        \
    class Kind final : public BatchMaker {                                            \
        ENG_COMPONENT(Kind)                                                           \
    public:                                                                           \
        const MakerSpec& spec() const override { return maker_kinds::k##Kind; }       \
    };
SK_DECLARE_MAKER(Tandoor)
SK_DECLARE_MAKER(GolGappyMaker)
SK_DECLARE_MAKER(HummusMaking)
SK_DECLARE_MAKER(SweetStrawberryMaking)
SK_DECLARE_MAKER(PieMaker)
SK_DECLARE_MAKER(CakeMaker)
#undef SK_DECLARE_MAKER
