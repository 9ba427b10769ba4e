// The covered cookers, the dosa stove and the sprite-animated stoves on a bare rig: lids,
// the dosa's spread, frame runs and the just-cooked loop, and what a reset stops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/items_economy.h"
#include "kitchen/stations/cooking_item.h"
#include "kitchen/stations/cooking_item_manager.h"
#include "kitchen/stations/cross_fade_stove.h"
#include "kitchen/stations/kitchen_services.h"
#include "kitchen/stations/sprite_stove.h"
#include "kitchen/stations/stove_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "support/harness.h"

namespace {

using Sprites = std::vector<std::string>;

// The number in each name lets a test work out the sprite it expects from a step: frames("raw", 3)
// gives raw0, raw1 and raw2. With n = 0 the set is empty.
Sprites frames(const std::string& stem, int n) {
    Sprites out;
    for (int i = 0; i < n; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

// One stove of a kind, its tray and a dispatcher, on a level that never starts.
struct StoveRig : ::testing::Test {
    // Owns the engine and so the world; the three pointers below are borrowed from the scene that
    // build() loads and stay null until then.
    testing_support::Harness h;
    GameManager* gm = nullptr;
    Stove* stove = nullptr;
    CookingItem* tray = nullptr;
    // Counts the frames stepped by at() since the last tapTray(). A direct h.step() is not
    // counted, so a later at() would land that many frames late.
    int framesSinceTap = 0;

    // The trace outlives a single rig, so it is emptied here; otherwise back() and the counters
    // could report what an earlier test left.
    void SetUp() override { kitchen::trace().clear(); }

    // Builds the scene, loads it and steps once, so stove and tray are set when it returns. That
    // order also lets configure capture the caller's locals by reference: it runs during the load,
    // while they still exist.
    template <class StoveKind, class ItemKind>
    void build(int level, std::function<void(StoveKind&, eng::GameObject&)> configure = {}) {
        h.engine->world.registerScene("Rig", [this, level, configure](eng::Scene& s) {
            s.createRoot("Services").addComponent<ItemsEconomy>();
            auto& lvl = s.createRoot("Level");
            gm = &lvl.addComponent<GameManager>();
            gm->levelNumber = level;
            // An inactive object is what keeps the level from starting. The stoves and trays hang
            // under another root, so they stay active and reach the manager through the references
            // set below.
            lvl.setActive(false);
            auto& root = s.createRoot("Rig");
            auto& sm = root.addChild("Stoves").addComponent<StoveManager>();
            sm.gameManager = eng::Ref<GameManager>(gm);
            auto& cm = root.addChild("Trays").addComponent<CookingItemManager>();
            cm.gameManager = eng::Ref<GameManager>(gm);
            gm->stoveManager = eng::Ref<StoveManager>(&sm);
            gm->cookingItemManager = eng::Ref<CookingItemManager>(&cm);

            auto& so = root.addChild("Stove");
            so.addComponent<eng::Image>("stove", true);
            auto& st = so.addComponent<StoveKind>();
            st.stoveManager = eng::Ref<StoveManager>(&sm);
            // Entry 0 is the gauge's cooking look and entry 1 its burning look. The timer built
            // below starts with the sprites of entry 0.
            st.counterImages = {"frame_cook", "frame_burn"};
            st.counterChildImages = {"fill_cook", "fill_burn"};
            st.positionOfItem = eng::Ref<eng::GameObject>(&so.addChild("ItemAt"));
            for (int i = 0; i < 2; ++i) {
                auto& smoke = so.addChild("Smoke" + std::to_string(i));
                smoke.setActive(false);
                st.smoke.push_back(eng::Ref<eng::GameObject>(&smoke));
            }
            auto& timer = so.addChild("Timer");
            timer.addComponent<eng::Image>("frame_cook");
            timer.addChild("Fill").addComponent<eng::Image>("fill_cook");
            timer.setActive(false);
            st.timer = eng::Ref<eng::GameObject>(&timer);
            st.scaleOfItem = 1;
            // Runs after the defaults, so it can replace any of them, and children it adds come
            // behind the timer. It runs before addStove(), so the dispatcher receives a stove that
            // is fully set up.
            if (configure) configure(st, so);
            sm.addStove(st);

            auto& to = root.addChild("Tray");
            to.addComponent<eng::Image>("raw", true);
            // Starts fully transparent, so at first only the raw sprite of the tray itself shows.
            to.addChild("Cooked").addComponent<eng::Image>("cooked").color.a = 0;
            auto& t = to.addComponent<ItemKind>();
            t.cookingItemManager = eng::Ref<CookingItemManager>(&cm);
            // Ordered by state: raw, cooked, burnt. The timelines compare look() with the first
            // and the last of these names.
            t.imagesTransforamtion = {"raw", "cooked", "burnt"};
            cm.cookingItems.push_back(eng::Ref<CookingItem>(&t));
            stove = &st;
            tray = &t;
        });
        h.engine->world.loadSceneNow("Rig");
        h.step();
        // Goes through the pointer that the scene builder sets, so it has to follow the load.
        stove->upgradeItems();
    }

    // ASSERT_TRUE leaves only this helper, not the calling test. After a failed tap the count is
    // not restarted, and the test goes on from the old one.
    void tapTray() {
        ASSERT_TRUE(h.engine->tap(tray->gameObject()));
        framesSinceTap = 0;
    }
    // Steps until `seconds` have passed since the tap.
    void at(double seconds) {
        // The target counts from the tap, not from the current frame, so a test must ask for times
        // in rising order; one already passed steps nothing. at(0.45) stops at frame 27 and a
        // following at(0.55) steps six more, to 33. Rounding keeps a product that falls just short
        // of a whole number from losing a frame.
        const int target = static_cast<int>(std::lround(seconds * 60));
        while (framesSinceTap < target) {
            h.step();
            ++framesSinceTap;
        }
    }
    // Null as soon as the stove lets its food go, so a test that follows the food further must
    // keep its own pointer to it.
    eng::GameObject* item() { return stove->itemOnStove.get(); }
    CookingItem* food() { return item() ? item()->getComponent<CookingItem>() : nullptr; }
    // The sprite now drawn on the food. An empty stove or an item without an image gives "", which
    // matches none of the expected names, so the check fails instead of crashing.
    std::string look() {
        auto* img = item() ? item()->getComponent<eng::Image>() : nullptr;
        return img ? img->sprite : "";
    }
};

// ---- covered cookers

TEST_F(StoveRig, RiceCookerLidTiltsForHalfASecondAsTheRiceGoesIn) {
    eng::GameObject* lid = nullptr;
    build<RiceCookerStove, MandiRice>(2, [&](RiceCookerStove& s, eng::GameObject& o) {
        lid = &o.addChild("Lid");
        s.cover = eng::Ref<eng::GameObject>(lid);
    });
    tapTray();
    EXPECT_FLOAT_EQ(lid->localRotation, -20);
    // The tilt should end 0.5 s after the tap, at frame 30. The samples at frames 27 and 33 leave
    // three frames of slack on either side.
    at(0.45);
    EXPECT_FLOAT_EQ(lid->localRotation, -20);
    at(0.55);
    EXPECT_FLOAT_EQ(lid->localRotation, 0) << "back whatever the cook time";
    // A second rice finds the cooker busy: the lid stays still.
    ASSERT_TRUE(h.engine->tap(tray->gameObject()));
    EXPECT_FLOAT_EQ(lid->localRotation, 0);
}

TEST_F(StoveRig, RiceCookerDrawsItsLastTwoChildrenOverTheRice) {
    build<RiceCookerStove, MandiRice>(2, [](RiceCookerStove& s, eng::GameObject& o) {
        s.cover = eng::Ref<eng::GameObject>(&o.addChild("Lid"));
        o.addChild("Rim");
    });
    tapTray();
    auto& so = stove->gameObject();
    // build() makes four children (ItemAt, two smokes, Timer) and this test adds Lid and Rim. If
    // placing adds just the rice, n is 7: the rice belongs at 3, the lid and the rim at 4 and 5,
    // and the timer moves to the end at 6.
    const int n = static_cast<int>(so.childCount());
    EXPECT_EQ(so.child(n - 1)->name, "Timer");
    EXPECT_EQ(item()->siblingIndex(), n - 4) << "below the lid and the rim (and the gauge)";
}

// A test parameter is a value and cannot carry the stove and item types, so each case holds a
// pointer to a builder already instantiated for them. The builder hands the lid back through its
// second argument.
struct LidCase {
    const char* name;
    void (*build)(StoveRig&, eng::GameObject*&);
};

class HiddenLid : public StoveRig, public ::testing::WithParamInterface<LidCase> {};

template <class S, class I>
void buildWithLid(StoveRig& r, eng::GameObject*& lid) {
    // The lambda writes through the reference to the caller's pointer, so the test has its lid
    // once build() returns.
    r.build<S, I>(2, [&](S& s, eng::GameObject& o) {
        lid = &o.addChild("Lid");
        s.cover = eng::Ref<eng::GameObject>(lid);
    });
}

TEST_P(HiddenLid, IsOffWhileFoodIsOnAndBackWhenItLeaves) {
    eng::GameObject* lid = nullptr;
    GetParam().build(*this, lid);
    tapTray();
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_FLOAT_EQ(lid->localRotation, 0) << "only the rice cooker tilts";
    // Long enough for cooking and burning to finish, which the next line asserts. The lid must
    // stay off through both changes of state, not just while the food is raw.
    at(30);
    ASSERT_TRUE(food()->isBurnt);
    EXPECT_FALSE(lid->activeSelf());
    food()->doFreeStove();  // the burnt food thrown away
    EXPECT_TRUE(lid->activeSelf());
}

// The last argument turns the case name into part of the test name. It must be unique in the suite
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, HiddenLid,
                         ::testing::Values(LidCase{"TemporaRice", &buildWithLid<TemporaRiceCookerStove, TemporaRice>},
                                           LidCase{"Noodles", &buildWithLid<NoodlesStove, SkewerNoodles>}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the dosa's spread

struct DosaCase {
    const char* name;
    int level;
    bool instant;
    bool noBurn;
    // The expected outcome, kept apart from noBurn because level 41 spares the food without that
    // power-up.
    bool burns;
};

class DosaTimeline : public StoveRig, public ::testing::WithParamInterface<DosaCase> {};

TEST_P(DosaTimeline, SpreadsThenCooksAndBurns) {
    const auto& c = GetParam();
    build<DosaStove, Dosa>(c.level, [](DosaStove& s, eng::GameObject&) {
        s.rawAnimation = frames("spread", 3);
    });
    // Both power-ups are switched on after the build, which creates the dispatcher, and before the
    // tap, so they are in force when the dosa is placed.
    if (c.instant) gm->stoveManager->activeInstantCooking();
    if (c.noBurn) gm->stoveManager->saveBurntPowerUp();
    auto& dosa = static_cast<DosaStove&>(*stove);
    const double T = c.instant ? 0 : dosa.spec().countdown.cookingTime();
    const double B = dosa.spec().countdown.burningTime();
    tapTray();
    EXPECT_EQ(kitchen::trace().sounds.back(), "dosaMaking");
    if (c.instant) {
        // Placing ends at 0.35 s, frame 21. Frame 22 must already show the second spread frame,
        // and the food must be cooked by frame 25. These steps bypass framesSinceTap, so the
        // branch returns without calling at() again.
        at(0.35);
        h.step(1);
        EXPECT_EQ(look(), "spread1") << "one engine frame per spreading frame";
        h.step(3);
        EXPECT_TRUE(food()->isCooked) << "cooked one frame after the spread";
        return;
    }
    // Placing takes 0.35 s, so just before that the dosa must still have its raw look.
    at(0.30);
    EXPECT_EQ(look(), "raw");
    // Each of the three spread frames lasts 0.5 s from 0.35 s on. Sampling them halfway, at 0.6,
    // 1.1 and 1.6 s, keeps clear of the switches. The spread therefore ends at 0.35 + 3 * 0.5 =
    // 1.85 s, where the cook time starts.
    for (int k = 0; k < 3; ++k) {
        at(0.35 + 0.5 * k + 0.25);
        EXPECT_EQ(look(), "spread" + std::to_string(k)) << "frame " << k;
        EXPECT_TRUE(stove->timer->activeSelf());
        EXPECT_FLOAT_EQ(stove->timerFill()->getComponent<eng::Image>()->fillAmount, 0)
            << "the gauge stays empty while the batter spreads";
    }
    at(1.85 + T - 0.05);
    EXPECT_FALSE(food()->isCooked);
    at(1.85 + T + 0.05);
    EXPECT_TRUE(food()->isCooked) << "cooked at 1.85 s plus the cook time";
    EXPECT_EQ(kitchen::trace().tutorialIds.back(), "A1_1");
    // The burn time starts when the dosa is cooked, not at the tap, so both times add to the 1.85
    // s. The margin of 0.05 s is three frames.
    at(1.85 + T + B - 0.05);
    EXPECT_FALSE(food()->isBurnt);
    at(1.85 + T + B + 0.05);
    EXPECT_EQ(food()->isBurnt, c.burns);
}

INSTANTIATE_TEST_SUITE_P(Cases, DosaTimeline,
                         ::testing::Values(DosaCase{"Level2", 2, false, false, true},
                                           DosaCase{"Level41NeverBurns", 41, false, false, false},
                                           DosaCase{"NoBurn", 2, false, true, false},
                                           DosaCase{"Instant", 2, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- sprite-animated stoves

struct SpriteCase {
    const char* name;
    void (*build)(StoveRig&, int level);
    int level;
    // The cases fill these by position: a fourth value sets instant, and a case wanting only
    // noBurn has to write false, true.
    bool instant = false;
    bool noBurn = false;
};

template <class S, class I>
void buildSprite(StoveRig& r, int level) {
    // Each set has its own stem, so look() tells which set is being drawn as well as which frame.
    // The burn set has ten frames because the burnt end of the run is expected to be burn9.
    r.build<S, I>(level, [](S& s, eng::GameObject&) {
        s.rawToCookAnimation = frames("raw", 5);
        s.justCookAnimation = frames("just", 5);
        s.floatingAnimation = frames("float", 5);
        s.cookToBurnAnimation = frames("burn", 10);
    });
}

class SpriteTimeline : public StoveRig, public ::testing::WithParamInterface<SpriteCase> {
protected:
    void SetUp() override {
        StoveRig::SetUp();
        // Long enough to watch the whole run and the loop before the food is cooked.
        auto& eco = kitchen::economy();
        // The last loop sample is at P + 2R + 0.65 and the next check at P + T - 0.05. As at()
        // cannot go back, T has to exceed 2R + 0.7, which ten seconds leaves room for.
        eco.TIMER_OF_COOKING_POORI_STOVE(10);
        eco.TIMER_OF_COOKING_JALAIBI_STOVE(10);
        eco.TIMER_OF_COOKING_SHAWARMA_STOVE(10);
        eco.TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE(10);
    }
    // The cast is unchecked: it holds because the cases of this suite build only sprite stoves.
    SpriteStove& sprite() { return static_cast<SpriteStove&>(*stove); }
};

TEST_P(SpriteTimeline, RunsItsFramesCooksAndBurns) {
    const auto& c = GetParam();
    c.build(*this, c.level);
    if (c.instant) gm->stoveManager->activeInstantCooking();
    if (c.noBurn) gm->stoveManager->saveBurntPowerUp();
    const auto& s = sprite().spec();
    // Stoves with fixed frames show burn0 through both runs before the loop and at the moment of
    // burning. The floating loop and the final burn9 are the same for both sorts.
    const bool fixed = s.fixedFrames;
    // P is the placing time, after which both the frame run and the cook time start. R is the
    // length of one run, shared equally by its five frames.
    const double P = s.shortPlacement ? 0.2 : 0.35;
    const double R = s.runSeconds;
    const double step = R / 5;
    const double T = c.instant ? 0 : s.countdown.cookingTime();
    const double B = s.countdown.burningTime();
    // Either reason is enough: the power-up or level 41. It decides which of the two endings below
    // is checked.
    const bool burns = !c.noBurn && c.level != 41;
    tapTray();
    EXPECT_EQ(kitchen::trace().sounds.back(), "frying");

    if (c.instant) {
        // With T = 0 the food is cooked as soon as it is placed, so by now the run has moved on to
        // the cook-to-burn frames. The second sample, 0.8 s later, would catch a loop drawing
        // float frames.
        at(P + 2 * R + 0.2);
        EXPECT_TRUE(food()->isCooked);
        EXPECT_EQ(look(), fixed ? "burn0" : "burn9") << "the run switches to the cook-to-burn frames";
        at(P + 2 * R + 1);
        EXPECT_EQ(look(), fixed ? "burn0" : "burn9") << "and no loop follows";
        return;
    }
    // The raw run fills P to P + R and the just-cooked run the next R. Adding half a step samples
    // the middle of each frame, so rounding to engine frames cannot land on the neighbour.
    for (int k = 0; k < 5; ++k) {
        at(P + step * (k + 0.5));
        EXPECT_EQ(look(), fixed ? "burn0" : "raw" + std::to_string(k)) << "raw frame " << k;
    }
    for (int k = 0; k < 5; ++k) {
        at(P + R + step * (k + 0.5));
        EXPECT_EQ(look(), fixed ? "burn0" : "just" + std::to_string(k)) << "just-cooked frame " << k;
    }
    // The loop shows a frame for 0.1 s. Seven samples over five frames prove that it wraps: steps
    // 5 and 6 must show float0 and float1 again.
    for (int k = 0; k < 7; ++k) {
        at(P + 2 * R + 0.1 * k + 0.05);
        EXPECT_EQ(look(), "float" + std::to_string(k % 5)) << "loop step " << k;
    }
    // The cook time runs alongside the frames from P on. It does not wait for the runs or the loop
    // to end, so their lengths do not enter the sum.
    at(P + T - 0.05);
    EXPECT_FALSE(food()->isCooked);
    at(P + T + 0.05);
    EXPECT_TRUE(food()->isCooked);
    EXPECT_EQ(kitchen::trace().tutorialIds.back(), std::string(s.countdown.cookedId));
    at(P + T + 0.52);
    // Just the stem is compared, since which of the five frames is up depends on where the loop
    // stands at that moment.
    EXPECT_TRUE(look().starts_with("float")) << "the cooked food keeps floating";
    if (!burns) {
        // Waits past the burn time and longer than a whole burn run, so a late burn would show up
        // as well.
        at(P + T + B + 2 * R + 1);
        EXPECT_FALSE(food()->isBurnt);
        EXPECT_TRUE(look().starts_with("float"));
        return;
    }
    at(P + T + B - 0.05);
    EXPECT_FALSE(food()->isBurnt);
    // A very short margin: the burn run soon draws over the burnt sprite, so the look has to be
    // read right after the change.
    at(P + T + B + 0.02);
    EXPECT_TRUE(food()->isBurnt);
    EXPECT_TRUE(sprite().isBurnt);
    EXPECT_EQ(kitchen::trace().burntItems, 1);
    EXPECT_EQ(look(), fixed ? "burn0" : "burnt");
    // The burn run takes R like the others. The second look, 0.9 s later, shows that the last
    // frame stays and no loop starts again.
    at(P + T + B + R + 0.1);
    EXPECT_EQ(look(), "burn9") << "the burn run ends on its last frame";
    at(P + T + B + R + 1);
    EXPECT_EQ(look(), "burn9");
}

// Shortens the address of a buildSprite instantiation, the plain function pointer that
// SpriteCase::build needs.
#define SK_SPRITE(S, I) &buildSprite<S, I>
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTimeline,
    ::testing::Values(SpriteCase{"Poori", SK_SPRITE(PooriStove, Poori), 2},
                      SpriteCase{"PooriOnLevel41", SK_SPRITE(PooriStove, Poori), 41},
                      SpriteCase{"PooriInstant", SK_SPRITE(PooriStove, Poori), 2, true},
                      SpriteCase{"PooriNoBurn", SK_SPRITE(PooriStove, Poori), 2, false, true},
                      SpriteCase{"Jalaibi", SK_SPRITE(JalaibiStove, Jalaibi), 2},
                      SpriteCase{"JalaibiOnLevel41", SK_SPRITE(JalaibiStove, Jalaibi), 41},
                      SpriteCase{"JalaibiInstant", SK_SPRITE(JalaibiStove, Jalaibi), 2, true},
                      SpriteCase{"ShawarmaBread", SK_SPRITE(ShawarmaStove, ShawarmaBread), 2},
                      SpriteCase{"ShawarmaBreadInstant", SK_SPRITE(ShawarmaStove, ShawarmaBread), 2, true},
                      SpriteCase{"ShawarmaBreadOnLevel41", SK_SPRITE(ShawarmaStove, ShawarmaBread), 41},
                      SpriteCase{"ShawarmaMeat", SK_SPRITE(ShawarmaMachineStove, ShawarmaMeat), 2},
                      SpriteCase{"ShawarmaMeatNoBurn", SK_SPRITE(ShawarmaMachineStove, ShawarmaMeat), 2, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
#undef SK_SPRITE

TEST_F(StoveRig, SpriteLoopEndsWhenTheFoodLeaves) {
    buildSprite<PooriStove, Poori>(*this, 2);
    auto& poori = static_cast<PooriStove&>(*stove);
    tapTray();
    at(6);
    ASSERT_TRUE(food()->isCooked);
    // Taken before the food is released, because item() is null afterwards while the food object
    // itself lives on.
    auto& plated = item()->getComponent<CookingItem>()->gameObject();
    food()->doFreeStove();  // onto a plate
    auto* img = plated.getComponent<eng::Image>();
    // A copy, not a reference: a reference would follow any later change of the sprite and the
    // comparison could not fail.
    const std::string shown = img->sprite;
    at(7);
    EXPECT_EQ(img->sprite, shown) << "the stove draws nothing more on food it let go";
    EXPECT_FALSE(poori.frameAnimator->isPlaying());
}

// Frame sets from design data may be short or empty: the stove still cooks and burns on
// time, draws only frames it has, and never waits 0 s in a loop.
TEST_F(StoveRig, EmptyFrameSetsStillCookAndBurnOnTime) {
    // The raw, just-cooked and floating sets stay empty and the burn set stops at burn2, so the
    // wish for frame 9 finds nothing to draw.
    build<ShawarmaStove, ShawarmaBread>(2, [](ShawarmaStove& s, eng::GameObject&) {
        s.cookToBurnAnimation = frames("burn", 3);  // fewer than the ten it reads
    });
    const auto& s = static_cast<ShawarmaStove&>(*stove).spec();
    tapTray();
    at(0.35 + s.countdown.cookingTime() + 0.05);
    EXPECT_TRUE(food()->isCooked);
    EXPECT_EQ(look(), "burn0");
    at(0.35 + s.countdown.cookingTime() + s.countdown.burningTime() + 1);
    EXPECT_TRUE(food()->isBurnt);
    EXPECT_EQ(look(), "burn0") << "frame 9 is missing: the frame shown stays";
}

TEST_F(StoveRig, DosaWithoutSpreadFramesStillSpreadsForItsTime) {
    build<DosaStove, Dosa>(2);
    const auto& s = static_cast<DosaStove&>(*stove).spec();
    tapTray();
    // The same 1.85 s as with three frames: the length of the spread must not shrink with the size
    // of the set.
    at(1.85 + s.countdown.cookingTime() - 0.05);
    EXPECT_FALSE(food()->isCooked);
    at(1.85 + s.countdown.cookingTime() + 0.05);
    EXPECT_TRUE(food()->isCooked);
}

// ---- the dispatcher's kinds

template <class S>
Stove& addKind(eng::GameObject& root, StoveManager& sm) {
    auto& st = root.addChild(std::string(typeid(S).name())).addComponent<S>();
    EXPECT_TRUE(sm.addStove(st));
    return st;
}

// The item is a throwaway whose type alone matters. Returning null unless exactly one stove is
// found makes a missing stove and a doubled one fail the same comparison.
template <class I>
Stove* onlyStoveFor(StoveManager& sm) {
    std::vector<Stove*> found;
    EXPECT_TRUE(sm.stovesFor(I{}, found));
    return found.size() == 1 ? found[0] : nullptr;
}

TEST_F(StoveRig, EachItemKindIsOfferedToItsOwnStoveClass) {
    build<PattyStove, Patty>(2);
    auto& sm = *gm->stoveManager;
    auto& root = h.scene().createRoot("Kinds");
// The braces give each use its own scope, so the name "added" can be repeated, and #S puts the
// stove class into the failure message.
#define SK_KIND(S, I)                                \
    {                                                \
        Stove& added = addKind<S>(root, sm);         \
        EXPECT_EQ(onlyStoveFor<I>(sm), &added) << #S; \
    }
    // build() has already registered a patty stove. Left in, the patty would find two stoves and
    // onlyStoveFor() would return null.
    sm.pattyStove.clear();
    SK_KIND(PattyStove, Patty)
    SK_KIND(FishStove, Fish)
    SK_KIND(Chinies_Rice_Stove, ChiniesRice)
    SK_KIND(ShashlikStove, Shashlik)
    SK_KIND(BhajiStove, Bhaji)
    SK_KIND(PooriStove, Poori)
    SK_KIND(DosaStove, Dosa)
    SK_KIND(PrathaStove, Pratha)
    SK_KIND(KababStove, Kabab)
    SK_KIND(RiceCookerStove, MandiRice)
    SK_KIND(MandiMeatStove, MandiMeat)
    SK_KIND(JalaibiStove, Jalaibi)
    SK_KIND(ShawarmaStove, ShawarmaBread)
    SK_KIND(ShawarmaMachineStove, ShawarmaMeat)
    SK_KIND(TemporaRiceCookerStove, TemporaRice)
    SK_KIND(TemporaMeatStove, TemporaMeat)
    SK_KIND(NoodlesStove, SkewerNoodles)
    SK_KIND(SkewerMeatStove, SkewerMeat)
#undef SK_KIND
    EXPECT_EQ(sm.allStoves().size(), 18u);
}

// ---- a reset stops every countdown of the stove

struct ResetCase {
    const char* name;
    void (*build)(StoveRig&, int level);
    double resetAt;  // seconds after the tap
};

template <class S, class I>
void buildPlain(StoveRig& r, int level) {
    // Lets build() use its default empty configure; a pointer to build() itself would have to be
    // called with every argument.
    r.build<S, I>(level);
}

class StoveReset : public StoveRig, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(StoveReset, LeavesNothingCountingOnTheFreedStove) {
    GetParam().build(*this, 2);
    tapTray();
    at(GetParam().resetAt);
    // Drops what the tap and the cooking recorded, so whatever the trace holds at the end was
    // caused after the reset.
    kitchen::trace().clear();
    stove->doFreeStoves();
    EXPECT_TRUE(stove->isFree);
    EXPECT_FALSE(stove->itemOnStove);
    // Forty more seconds give a countdown left running time to finish and show itself as a burn, a
    // tutorial id, a sound or a visible timer.
    at(GetParam().resetAt + 40);
    EXPECT_EQ(kitchen::trace().burntItems, 0) << "no burn counted on an empty stove";
    EXPECT_TRUE(kitchen::trace().tutorialIds.empty());
    EXPECT_TRUE(kitchen::trace().sounds.empty());
    EXPECT_FALSE(stove->hasDoneCook);
    EXPECT_FALSE(stove->timer->activeSelf());
}

// The times pick the phase to interrupt. For the dosa, 1 s falls inside the spread, which runs
// from 0.35 to 1.85 s, and 3 s falls in the cooking after it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StoveReset,
    ::testing::Values(ResetCase{"MandiMeatWhilePlacing", &buildPlain<MandiMeatStove, MandiMeat>, 0.2},
                      ResetCase{"MandiMeatWhileCooking", &buildPlain<MandiMeatStove, MandiMeat>, 1},
                      ResetCase{"KababWhileWaitingToBurn", &buildPlain<KababStove, Kabab>, 8},
                      ResetCase{"RiceCookerWhileCooking", &buildPlain<RiceCookerStove, MandiRice>, 2},
                      ResetCase{"DosaWhileSpreading", &buildPlain<DosaStove, Dosa>, 1},
                      ResetCase{"DosaWhileCooking", &buildPlain<DosaStove, Dosa>, 3},
                      ResetCase{"PooriWhileCooking", &buildSprite<PooriStove, Poori>, 2},
                      ResetCase{"ShawarmaMeatWhileWaitingToBurn",
                                &buildSprite<ShawarmaMachineStove, ShawarmaMeat>, 8}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
