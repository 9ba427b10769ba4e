// Stoves and their dispatcher: which stove takes a copy, when the copy cooks and burns, the
// gauge and what a reset leaves behind.
#include <functional>
#include <string>
#include <vector>

#include "fake_hub.h"
#include "kitchen_fixture.h"

using namespace kitchen_test;

namespace {

enum class S { Free, Busy, Locked };

// One row of the dispatch table. The stoves vector needs three entries because the test indexes 0
// to 2, while expected counts from 1 so that 0 can mean that no stove takes the copy.
struct DispatchCase {
    const char* name;
    std::vector<S> stoves;  // patty stoves 1..3
    int expected;           // 1-based stove that takes the copy, 0: none
};
// GoogleTest finds this overload by argument lookup and prints the case name when a test fails, in
// place of the raw bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

// KitchenFixture already brings the GoogleTest base class, so only the parameter interface is
// mixed in; TestWithParam would add that base a second time.
class StoveDispatch : public KitchenFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(StoveDispatch, FirstFreeUnlockedStoveTakesTheCopy) {
    const auto& c = GetParam();
    // Both upgrade steps are bought before build, so all three patty stoves start open and the
    // loop below alone decides their state.
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_2", 1);
    build();
    for (int i = 0; i < 3; ++i) {
        auto& s = stove(pattyStove(i + 1));
        s.isLocked = c.stoves[i] == S::Locked;
        // A Locked entry clears isFree as well as setting isLocked, so a stove can take the copy
        // only when its entry is Free.
        s.isFree = c.stoves[i] == S::Free;
    }
    tap(kPattyTray);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(itemOn(pattyStove(i + 1)) != nullptr, c.expected == i + 1) << "stove " << i + 1;
    const auto& sounds = kitchen::trace().sounds;
    const bool tapSound = std::find(sounds.begin(), sounds.end(), "itemTap") != sounds.end();
    EXPECT_EQ(tapSound, c.expected != 0) << "the tap sound plays only when a stove takes it";
    // Copies are counted a frame after the tap. A refused tap must leave no stray copy in the
    // scene, and an accepted one exactly one.
    h.step();
    EXPECT_EQ(copiesOf("PattyTrayCopy"), c.expected != 0 ? 1 : 0);
    // The tray's tap switched the hint off all the same.
    EXPECT_EQ(kitchen::trace().offTutorialCalls, 1);
}

// The dispatcher goes in stove order: with Busy, Locked, Free it passes the first two and picks
// stove 3. The lambda turns each case name into the test's suffix, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoveDispatch,
    ::testing::Values(DispatchCase{"AllFree", {S::Free, S::Free, S::Free}, 1},
                      DispatchCase{"FirstBusy", {S::Busy, S::Free, S::Free}, 2},
                      DispatchCase{"FirstLocked", {S::Locked, S::Free, S::Free}, 2},
                      DispatchCase{"OnlyLastFree", {S::Busy, S::Locked, S::Free}, 3},
                      DispatchCase{"FreeButLocked", {S::Busy, S::Busy, S::Locked}, 0},
                      DispatchCase{"AllBusy", {S::Busy, S::Busy, S::Busy}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Step n opens stove n + 1, and each flag counts by itself: the fish flag for step 2 opens fish
// stove 3 while fish stove 2 stays shut, because step 1 was never set.
TEST_F(KitchenFixture, LockedStovesOpenByTheirUpgradeStepsOnly) {
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);  // step 1 bought, step 2 not
    eng::prefs().setInt("UNLOCK_FISH_STOVE_2", 1);   // only the second step's flag
    build();
    EXPECT_FALSE(stove(pattyStove(2)).isLocked);
    EXPECT_TRUE(stove(pattyStove(3)).isLocked);
    EXPECT_TRUE(stove(fishStove(2)).isLocked);
    EXPECT_FALSE(stove(fishStove(3)).isLocked);
    EXPECT_FALSE(obj(pattyStove(2) + "/Lock").activeSelf());
    EXPECT_TRUE(obj(pattyStove(3) + "/Lock").activeSelf());
    // An opened fish stove shows its fryer.
    EXPECT_TRUE(obj(fishStove(3) + "/Fryer").activeSelf());
    EXPECT_FALSE(obj(fishStove(2) + "/Fryer").activeSelf());
}

TEST_F(KitchenFixture, CookedCopyWithNoPlateStaysOnItsStoveAndStillBurns) {
    build(2);
    // Marking the plates as taken leaves a cooked patty nowhere to go, so the tap on its stove has
    // to fail.
    for (auto& p : gm->plateManager->pattyPlates) p->isMainItemPlaced = true;  // all taken
    tap(kPattyTray);
    run(4.2);
    ASSERT_TRUE(itemOn(pattyStove(1))->isCooked);
    tap(pattyStove(1));
    ASSERT_NE(itemOn(pattyStove(1)), nullptr);
    // The failed tap must not stop or restart the burn countdown: 4.2 + 9.1 puts this check 13.3
    // seconds after the tray tap.
    run(9.1);
    EXPECT_TRUE(itemOn(pattyStove(1))->isBurnt);
}

TEST_F(KitchenFixture, TapsOnACopyStillCookingDoNothing) {
    build(2);
    tap(kPattyTray);
    run(1);
    auto* copy = itemOn(pattyStove(1));
    tap(pattyStove(1));
    // A copy can be tapped by way of its stove or directly, so both routes are tried one second
    // into the cooking. The pointer comparison below proves that the same copy is still there.
    copy->onClick();
    EXPECT_EQ(itemOn(pattyStove(1)), copy);
    EXPECT_FALSE(gm->plateManager->pattyPlates[0]->isMainItemPlaced);
}

TEST_F(KitchenFixture, BurntCopyBlocksItsStoveUntilTappedAndIsThrownOnce) {
    eng::prefs().setInt("BonusLevel", 1);
    build(2);
    auto& icons = obj("Level").addChild("TrashUI");
    // All three icons start as trash_on, so the checks below can tell that one throw switches the
    // first icon and leaves the second alone.
    for (int i = 0; i < 3; ++i) icons.addChild("Icon").addComponent<eng::Image>("trash_on");
    gm->trashUI = eng::Ref<eng::GameObject>(&icons);
    gm->iconTrash_off = "trash_off";

    tap(kPattyTray);
    // The first term outlasts the cooking and the second the burning, 13.2 seconds in all.
    run(4.1 + 9.1);
    auto* burnt = itemOn(pattyStove(1));
    ASSERT_TRUE(burnt && burnt->isBurnt);
    // Child 0 is the cooked picture laid over the raw one; burning swaps its sprite and doesn't
    // add another picture.
    EXPECT_EQ(burnt->gameObject().child(0)->getComponent<eng::Image>()->sprite, "stove_patty_burnt");
    EXPECT_TRUE(obj(pattyStove(1) + "/SmokeBurnt").activeSelf());
    EXPECT_FALSE(stove(pattyStove(1)).isFree);
    tap(kPattyTray);  // the burnt patty still holds the only open stove
    h.step();
    EXPECT_EQ(copiesOf("PattyTrayCopy"), 1);

    // The object is kept by reference because the stove lets go of it at the first tap, and the
    // second tap must hit the same object in flight.
    auto& burntObj = burnt->gameObject();
    ASSERT_TRUE(h.engine->tap(burntObj));
    EXPECT_TRUE(stove(pattyStove(1)).isFree) << "freed at the tap, before the bin";
    run(0.15);
    // The copy still accepts a tap 0.15 seconds into its flight, but that tap must not start a
    // second throw. The counters, the icon and the sound below each have to show one.
    ASSERT_TRUE(h.engine->tap(burntObj));  // again, mid-flight
    run(0.4);
    EXPECT_EQ(gm->_trashedCount, 1);
    EXPECT_EQ(gm->itemIsInBinCount, 1);
    EXPECT_EQ(icons.child(0)->getComponent<eng::Image>()->sprite, "trash_off");
    EXPECT_EQ(icons.child(1)->getComponent<eng::Image>()->sprite, "trash_on");
    EXPECT_EQ(copiesOf("PattyTrayCopy"), 0);
    int trashSounds = 0;
    for (auto& s : kitchen::trace().sounds) trashSounds += s == "trash";
    EXPECT_EQ(trashSounds, 1);
}

TEST_F(KitchenFixture, BinIconsBeyondTheIndicatorAreSkipped) {
    eng::prefs().setInt("BonusLevel", 1);
    build(2);
    auto& icons = obj("Level").addChild("TrashUI");
    icons.addChild("Icon").addComponent<eng::Image>("trash_on");  // one icon for three throws
    gm->trashUI = eng::Ref<eng::GameObject>(&icons);
    // The icon index is tried on both sides of the valid range, which holds only 0 here. Each
    // throw still counts, so _trashedCount reaches 2 while the icon keeps its sprite.
    gm->itemIsInBinIcon = 5;  // out of range
    gm->cookingItemManager->itemIsInBin(2);
    gm->itemIsInBinIcon = -1;
    gm->cookingItemManager->itemIsInBin(2);
    EXPECT_EQ(gm->_trashedCount, 2);
    EXPECT_EQ(icons.child(0)->getComponent<eng::Image>()->sprite, "trash_on");
}

TEST_F(KitchenFixture, ThirdThrowOfABonusLevelEndsItAndResetsTheCounters) {
    eng::prefs().setInt("BonusLevel", 1);
    build(2);
    // The third throw ends the level and sets the count and the icon index back to 0, but
    // _trashedCount keeps its 3. Code that needs the total after the end must read that one.
    for (int i = 0; i < 3; ++i) gm->cookingItemManager->itemIsInBin(2);
    EXPECT_TRUE(gm->hasBonusLevelEnded());
    EXPECT_EQ(gm->itemIsInBinCount, 0);
    EXPECT_EQ(gm->itemIsInBinIcon, 0);
    EXPECT_EQ(gm->_trashedCount, 3);
}

TEST_F(KitchenFixture, ResetWhileCookingLeavesAnEmptyQuietStove) {
    build(2);
    tap(kPattyTray);
    run(1);
    // Clearing the trace after the tap drops the sounds of placing the patty, so whatever is
    // recorded from here on comes from the reset or later.
    kitchen::trace().clear();
    gm->stoveManager->doFreeStoves();
    h.step();
    auto& s = stove(pattyStove(1));
    EXPECT_TRUE(s.isFree);
    EXPECT_FALSE(s.itemOnStove);
    EXPECT_FALSE(obj(pattyStove(1) + "/Timer").activeSelf());
    EXPECT_FALSE(obj(pattyStove(1) + "/SmokeCooking").activeSelf());
    EXPECT_EQ(copiesOf("PattyTrayCopy"), 0);
    // Ten seconds is well past the patty's cooking time. A countdown that survived the reset would
    // report a tutorial id or play a sound in that time.
    run(10);
    EXPECT_TRUE(kitchen::trace().tutorialIds.empty());
    EXPECT_TRUE(kitchen::trace().sounds.empty());
}

// ---- the timeline of one copy on one stove, for every kind of cross-fade stove

struct Rig {
    // These pointers own nothing. buildRig fills them with components that belong to the scene, so
    // they are valid only while that scene is loaded.
    kitchen_test::FakeHub* hub = nullptr;
    StoveManager* stoves = nullptr;
    CrossFadeStove* stove = nullptr;
    CookingItem* tray = nullptr;
};

// Wires one stove and one tray by hand, without the rest of the kitchen, and leaves the results in
// rig. The signature must stay equal to the type of TimelineCase::build, which stores instances of
// this template.
template <class StoveKind, class ItemKind>
void buildRig(eng::Scene& s, Rig& rig, int level) {
    auto& lvl = s.createRoot("Level");
    rig.hub = &lvl.addComponent<kitchen_test::FakeHub>();
    rig.hub->level = level;
    lvl.setActive(false);
    auto& root = s.createRoot("Rig");
    auto& sm = root.addChild("Stoves").addComponent<StoveManager>();
    // Both managers get the fake hub as their level, so what the stove and the item report can be
    // counted there.
    sm.gameManager = eng::Ref<KitchenHub>(rig.hub);
    auto& cm = root.addChild("Trays").addComponent<CookingItemManager>();
    cm.gameManager = eng::Ref<KitchenHub>(rig.hub);
    rig.hub->stoves = eng::Ref<StoveManager>(&sm);
    rig.stoves = &sm;

    auto& so = root.addChild("Stove");
    so.addComponent<eng::Image>("stove_grill", true);
    auto& stove = so.addComponent<StoveKind>();
    stove.stoveManager = eng::Ref<StoveManager>(&sm);
    // Index 0 belongs to cooking and index 1 to burning, in the frames and in the fills. The
    // timeline test tells the two gauges apart by these sprite names.
    stove.counterImages = {"frame_cook", "frame_burn"};
    stove.counterChildImages = {"fill_cook", "fill_burn"};
    stove.positionOfItem = eng::Ref<eng::GameObject>(&so.addChild("ItemAt"));
    // Both smokes start hidden. Number 0 shows while food cooks or waits cooked, and number 1
    // replaces it once the food is burnt.
    for (int i = 0; i < 2; ++i) {
        auto& smoke = so.addChild("Smoke" + std::to_string(i));
        smoke.setActive(false);
        stove.smoke.push_back(eng::Ref<eng::GameObject>(&smoke));
    }
    auto& timer = so.addChild("Timer");
    timer.addComponent<eng::Image>("frame_cook");
    // The fill has to be the timer's first child, since the gauge is read by child index.
    timer.addChild("Fill").addComponent<eng::Image>("fill_cook").fillMethod = eng::FillMethod::Radial360;
    timer.setActive(false);
    stove.timer = eng::Ref<eng::GameObject>(&timer);
    stove.scaleOfItem = 1;
    sm.addStove(stove);

    auto& to = root.addChild("Tray");
    to.addComponent<eng::Image>("tray", true);
    // The cooked picture starts fully transparent over the raw one, and cooking fades between the
    // two. It must be child 0, where the tests look for it on the copy.
    to.addChild("Cooked").addComponent<eng::Image>("cooked").color.a = 0;
    auto& tray = to.addComponent<ItemKind>();
    tray.cookingItemManager = eng::Ref<CookingItemManager>(&cm);
    // The order is raw, cooked, burnt; the last name is the sprite the cooked picture takes when
    // the food burns.
    tray.imagesTransforamtion = {"raw", "cooked", "burnt"};
    cm.cookingItems.push_back(eng::Ref<CookingItem>(&tray));
    rig.stove = &stove;
    rig.tray = &tray;
}


// One timeline: a stove and item pair, a level, the power-ups switched on before the tap and the
// expected end. The burns field is an expectation and switches nothing, so a row with noBurn must
// also set burns to false. Rows are filled by position, so the order of the fields matters.
struct TimelineCase {
    const char* name;
    void (*build)(eng::Scene&, Rig&, int);
    int level;
    bool instant = false;
    bool noBurn = false;
    bool burns = true;
};
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }

class StoveTimeline : public ::testing::TestWithParam<TimelineCase> {
protected:
    testing_support::Harness h;
    Rig rig;
    void SetUp() override {
        kitchen::trace().clear();
        h.engine->world.registerScene("Rig", [this](eng::Scene& s) {
            s.createRoot("Services").addComponent<ItemsEconomy>();
            GetParam().build(s, rig, GetParam().level);
        });
        h.engine->world.loadSceneNow("Rig");
        h.step();
        // The upgrade values are applied after the scene has loaded, and the power-ups after that
        // but before any food is placed, because food already on a stove keeps the countdown it
        // started with.
        rig.stove->upgradeItems();
        if (GetParam().instant) rig.stoves->activeInstantCooking();
        if (GetParam().noBurn) rig.stoves->saveBurntPowerUp();
    }
    // Looks up the copy on the stove afresh at each call and gives null for an empty stove, so
    // callers assert once before they use it.
    CookingItem* item() {
        auto* o = rig.stove->itemOnStove.get();
        return o ? o->getComponent<CookingItem>() : nullptr;
    }
    bool gaugeShown() { return rig.stove->timer->activeSelf(); }
    std::string gaugeFrame() { return rig.stove->timer->getComponent<eng::Image>()->sprite; }
};

// Walks one copy through placing, cooking and burning by counting frames, with a check just before
// and just after each change. The steps add up, so changing one shifts every later check.
TEST_P(StoveTimeline, PlacesCooksAndBurnsOnTime) {
    const auto& c = GetParam();
    const auto& spec = rig.stove->spec();
    const int place = spec.early ? 0 : 21;  // plain stoves bounce the item into place for 0.35 s
    const int cook = c.instant ? 0 : spec.countdown.cookingTime() * 60;
    const int burn = spec.countdown.burningTime() * 60;

    ASSERT_TRUE(h.engine->tap(rig.tray->gameObject()));
    ASSERT_NE(item(), nullptr);
    // Both pictures are taken from the copy on the stove, not from the tray it was made from.
    auto* raw = item()->gameObject().getComponent<eng::Image>();
    auto* cookedPic = item()->gameObject().child(0)->getComponent<eng::Image>();
    if (place > 0) {
        // Of the 21 placing frames 19 pass here, with no gauge and the raw picture still opaque;
        // the 2 below complete them.
        h.step(place - 2);
        EXPECT_FALSE(gaugeShown()) << "no gauge while the item is placed";
        EXPECT_FLOAT_EQ(raw->color.a, 1);
        h.step(2);
    } else {
        h.step(1);
    }
    // Instant cooking makes cook 0, so the branch that steps cook - 3 frames must be skipped. The
    // food counts as cooked after the 3 frames that follow both branches.
    if (c.instant) {
        EXPECT_FLOAT_EQ(raw->color.a, 0) << "instant: the raw picture vanishes at once";
        EXPECT_FLOAT_EQ(cookedPic->color.a, 1);
    } else {
        EXPECT_TRUE(gaugeShown());
        EXPECT_EQ(gaugeFrame(), "frame_cook");
        h.step(cook - 3);
        EXPECT_FALSE(item()->isCooked) << "not before its cooking time";
    }
    h.step(3);
    ASSERT_TRUE(item()->isCooked) << "cooked at +T";
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(kitchen::trace().tutorialIds.empty());
    EXPECT_EQ(kitchen::trace().tutorialIds.back(), std::string(spec.countdown.cookedId));
    EXPECT_TRUE(rig.stove->hasDoneCook);

    if (c.burns) {
        h.step(2);
        EXPECT_TRUE(gaugeShown()) << "the burn gauge shows as soon as the food has cooked";
        EXPECT_EQ(gaugeFrame(), "frame_burn");
        h.step(30);
        EXPECT_TRUE(gaugeShown()) << "and stays while the food waits";
        // The 36 covers the 2 and 30 frames already stepped and a margin of 4. With a burning time
        // of 9 seconds, burn is 540: 2 + 30 + 504 reaches frame 536, still unburnt, and 4 more
        // reach 540.
        h.step(burn - 36);
        EXPECT_FALSE(item()->isBurnt) << "not before its burning time";
        h.step(4);
        EXPECT_TRUE(item()->isBurnt) << "burnt at +T+B";
        // The two states exclude each other, so burnt food no longer counts as cooked.
        EXPECT_FALSE(item()->isCooked);
        EXPECT_EQ(cookedPic->sprite, "burnt");
        EXPECT_EQ(kitchen::trace().burntItems, 1);
        EXPECT_TRUE(rig.stove->smoke[1]->activeSelf());
        EXPECT_FALSE(rig.stove->smoke[0]->activeSelf());
    } else {
        // Waits two seconds longer than the burning time, so a countdown that was merely late
        // would still be caught.
        h.step(burn + 120);
        EXPECT_TRUE(item()->isCooked) << "protected food waits cooked without end";
        EXPECT_FALSE(item()->isBurnt);
        EXPECT_FALSE(gaugeShown());
        EXPECT_TRUE(rig.stove->smoke[0]->activeSelf());
    }
}

// Gives the address of buildRig for one pair, in the form the build field expects. The name is
// needed only for the table and is undefined after it.
#define SK_RIG(StoveKind, Item) &buildRig<StoveKind, Item>
// Each stove kind appears on a level where its food burns and on one where it doesn't: patties
// burn on level 2 but not on 1, kababs on 121 but not on 21. The trailing flags read instant,
// noBurn, burns, so false, false, false means that the level alone keeps the food from burning.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoveTimeline,
    ::testing::Values(
        TimelineCase{"PattyOnLevel2", SK_RIG(PattyStove, Patty), 2},
        TimelineCase{"PattyOnItsTutorialLevel", SK_RIG(PattyStove, Patty), 1, false, false, false},
        TimelineCase{"PattyInstant", SK_RIG(PattyStove, Patty), 2, true},
        TimelineCase{"PattyNoBurn", SK_RIG(PattyStove, Patty), 2, false, true, false},
        TimelineCase{"FishOnLevel3", SK_RIG(FishStove, Fish), 3},
        TimelineCase{"FishOnItsTutorialLevel", SK_RIG(FishStove, Fish), 1, false, false, false},
        TimelineCase{"MandiMeatOnLevel81", SK_RIG(MandiMeatStove, MandiMeat), 81},
        TimelineCase{"MandiMeatOnLevel21", SK_RIG(MandiMeatStove, MandiMeat), 21, false, false, false},
        TimelineCase{"MandiMeatInstant", SK_RIG(MandiMeatStove, MandiMeat), 22, true},
        TimelineCase{"MandiMeatNoBurn", SK_RIG(MandiMeatStove, MandiMeat), 22, false, true, false},
        TimelineCase{"KababOnLevel21", SK_RIG(KababStove, Kabab), 21, false, false, false},
        TimelineCase{"KababOnLevel121", SK_RIG(KababStove, Kabab), 121},
        TimelineCase{"TemporaMeatOnLevel161", SK_RIG(TemporaMeatStove, TemporaMeat), 161, false, false, false},
        TimelineCase{"TemporaMeatOnLevel21", SK_RIG(TemporaMeatStove, TemporaMeat), 21},
        TimelineCase{"BhajiOnLevel41", SK_RIG(BhajiStove, Bhaji), 41, false, false, false},
        TimelineCase{"BhajiOnLevel81", SK_RIG(BhajiStove, Bhaji), 81},
        TimelineCase{"ShashlikOnLevel21", SK_RIG(ShashlikStove, Shashlik), 21, false, false, false},
        TimelineCase{"ShashlikOnLevel1", SK_RIG(ShashlikStove, Shashlik), 1},
        TimelineCase{"SkewerMeatOnLevel161", SK_RIG(SkewerMeatStove, SkewerMeat), 161, false, false, false},
        TimelineCase{"SkewerMeatOnLevel41", SK_RIG(SkewerMeatStove, SkewerMeat), 41},
        TimelineCase{"PrathaOnLevel21", SK_RIG(PrathaStove, Pratha), 21, false, false, false},
        TimelineCase{"PrathaOnLevel161", SK_RIG(PrathaStove, Pratha), 161},
        TimelineCase{"RiceCookerOnLevel21", SK_RIG(RiceCookerStove, MandiRice), 21, false, false, false},
        TimelineCase{"RiceCookerOnLevel22", SK_RIG(RiceCookerStove, MandiRice), 22},
        TimelineCase{"RiceCookerInstant", SK_RIG(RiceCookerStove, MandiRice), 22, true},
        TimelineCase{"TemporaRiceOnLevel161", SK_RIG(TemporaRiceCookerStove, TemporaRice), 161, false, false, false},
        TimelineCase{"TemporaRiceOnLevel121", SK_RIG(TemporaRiceCookerStove, TemporaRice), 121},
        TimelineCase{"NoodlesOnLevel161", SK_RIG(NoodlesStove, SkewerNoodles), 161, false, false, false},
        TimelineCase{"NoodlesOnLevel162", SK_RIG(NoodlesStove, SkewerNoodles), 162},
        TimelineCase{"NoodlesNoBurn", SK_RIG(NoodlesStove, SkewerNoodles), 162, false, true, false},
        TimelineCase{"ChiniesRiceOnLevel21", SK_RIG(Chinies_Rice_Stove, ChiniesRice), 21, false, false, false},
        TimelineCase{"ChiniesRiceOnLevel41", SK_RIG(Chinies_Rice_Stove, ChiniesRice), 41},
        TimelineCase{"ChiniesRiceInstant", SK_RIG(Chinies_Rice_Stove, ChiniesRice), 41, true}),
    [](const auto& info) { return std::string(info.param.name); });
#undef SK_RIG

}  // namespace

// The cook gauge's fill tween can finish a frame after the cook wait (tweens held while the
// routines ran on, as around a pause); its completion must not hide the burn gauge.
TEST_F(KitchenFixture, CookGaugeFinishingLateLeavesTheBurnGaugeShown) {
    build(2);
    tap(kPattyTray);
    // Holding the tweens for one frame while the routines go on puts the fill one frame behind the
    // cook wait, so it completes after the burn gauge has appeared.
    eng::tween::pauseAll();
    h.step(1);
    eng::tween::playAll();
    run(4.0);
    h.step(3);
    auto& timer = obj(pattyStove(1) + "/Timer");
    ASSERT_TRUE(itemOn(pattyStove(1))->isCooked);
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_EQ(timer.getComponent<eng::Image>()->sprite, "gauge_burn_frame");
    // Half a second later the gauge is still up and its fill is below 1, which shows that the burn
    // countdown is drawn and not a leftover full cook gauge.
    h.step(30);
    EXPECT_TRUE(timer.activeSelf());
    EXPECT_LT(timer.child(0)->getComponent<eng::Image>()->fillAmount, 1.f);
}

namespace {
TEST_F(KitchenFixture, NoBurnStartedDuringABurnCountdownSavesOnlyLaterFood) {
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);
    build(2);
    tap(kPattyTray);
    run(4.2);
    // The first patty is already cooked and its burn countdown is running, so the power-up comes
    // too late for it.
    gm->stoveManager->saveBurntPowerUp();  // this patty is already counting down
    tap(kPattyTray);
    run(9.2);
    EXPECT_TRUE(itemOn(pattyStove(1))->isBurnt);
    EXPECT_TRUE(itemOn(pattyStove(2))->isCooked);
    // The second patty has now been on its stove for 29.2 seconds, far beyond the time that burnt
    // the first.
    run(20);
    EXPECT_FALSE(itemOn(pattyStove(2))->isBurnt);
}

TEST_F(KitchenFixture, InstantCookingReachesEveryStoveOfTheKitchen) {
    eng::prefs().setInt("UNLOCK_PATTY_STOVE_1", 1);
    eng::prefs().setInt("UNLOCK_FISH_STOVE_1", 1);
    build(2);
    tap(kPattyTray);  // placed before: keeps its countdown
    gm->stoveManager->activeInstantCooking();
    // Trays fill their stoves in order, so this patty goes to stove 2 and the two fish to fish
    // stoves 1 and 2. These three cook within two frames, while the first patty is still raw.
    tap(kPattyTray);
    tap(kFishTray);
    tap(kFishTray);
    h.step(2);
    EXPECT_FALSE(itemOn(pattyStove(1))->isCooked);
    EXPECT_TRUE(itemOn(pattyStove(2))->isCooked);
    EXPECT_TRUE(itemOn(fishStove(1))->isCooked);
    EXPECT_TRUE(itemOn(fishStove(2))->isCooked);
}
}  // namespace

// The stove and tray alone, with the level behind the kitchen's own interface: what they
// report reaches it under the economy's rule numbers.
TEST(KitchenHub, ABurntItemReportsItsRuleAndItsThrowThroughTheHub) {
    testing_support::Harness h;
    kitchen::trace().clear();
    // The scene builder captures rig by reference and fills it during loadSceneNow, so its
    // pointers are null until that call.
    Rig rig;
    h.engine->world.registerScene("Rig", [&rig](eng::Scene& s) {
        s.createRoot("Services").addComponent<ItemsEconomy>();
        buildRig<PattyStove, Patty>(s, rig, 2);
    });
    h.engine->world.loadSceneNow("Rig");
    h.step();
    rig.stove->upgradeItems();
    ASSERT_TRUE(h.engine->tap(rig.tray->gameObject()));
    EXPECT_EQ(rig.hub->count("assignMeatToStove"), 1);
    // The extra second covers the 0.35 seconds in which the item is placed, before its cooking
    // time starts.
    h.run(rig.stove->spec().countdown.cookingTime() + rig.stove->spec().countdown.burningTime() + 1);
    auto* burnt = rig.stove->itemOnStove.get();
    ASSERT_TRUE(burnt && burnt->getComponent<CookingItem>()->isBurnt);
    // The burn alone has reported so far; the throw adds the second report. That is why sideRules
    // must hold the burn number first and the bin number after it.
    EXPECT_EQ(rig.hub->count("setSideTargetStatus"), 1);
    ASSERT_TRUE(h.engine->tap(*burnt));
    h.run(1);
    EXPECT_EQ(rig.hub->count("itemIsInBin"), 1);
    EXPECT_EQ(rig.hub->sideRules, (std::vector<int>{kitchen::economy().burnStatusNumber,
                                                     kitchen::economy().binStatusNumber}));
    EXPECT_TRUE(rig.stove->isFree);
}
