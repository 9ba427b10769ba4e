// The cutters and mixers: the working step before the copy, its length by upgrade step and
// under instant cooking, taps while it runs, and copies with nowhere to go.
#include <algorithm>
#include <string>
#include <vector>

#include "kitchen/serving/composite_plates.h"
#include "kitchen/serving/cutting_add_ons.h"
#include "kitchen/serving/side_plates.h"
#include "kitchen_fixture.h"

using namespace kitchen_test;

namespace {

// Rides on a tray and so on every copy of it: counts the copies made and gone.
struct CopyCounter : eng::Component {
    // The tray's own component and the ones on its copies share the static fields below, which is
    // how a test can read about a copy that no longer exists.
    ENG_COMPONENT(CopyCounter)
public:
    // CutterFixture::SetUp zeroes these two before each test. The last* fields are not reset, so
    // they mean something only after gone has risen in the same test.
    static inline int made = 0, gone = 0;
    // How the last copy looked when it went.
    static inline std::string lastSprite;
    static inline bool lastTakesTaps = true;
    static inline int lastPrice = 0;
    static inline std::string lastParent;
    // True for the component that tray() adds and false for one made by the copy constructor, so
    // the tray itself is never counted as made or gone.
    bool original = true;
    CopyCounter() = default;
    CopyCounter(const CopyCounter& o) : eng::Component(o), original(false) {}
    void awake() override { made += original ? 0 : 1; }
    // Takes its notes while the object still has its image, add-on and parent, since a test cannot
    // look at them afterwards. The early return leaves out the tray's own end.
    void onDestroy() override {
        if (original) return;
        ++gone;
        auto& o = gameObject();
        // The comma joins both assignments into one statement, so both depend on the image being
        // there.
        if (auto* img = o.getComponent<eng::Image>()) lastSprite = img->sprite, lastTakesTaps = img->raycastTarget;
        if (auto* a = o.getComponent<AddOn>()) lastPrice = a->priceOfItem;
        lastParent = o.parent() ? o.parent()->name : "";
    }
    bool wantsUpdate() const override { return false; }
};

// Counts over all that the trace holds, so an expected 1 also says that the sound was not played
// earlier in the test.
int soundCount(const char* name) {
    const auto& s = kitchen::trace().sounds;
    return static_cast<int>(std::count(s.begin(), s.end(), name));
}

// tray() builds the part common to all add-ons, and cutter() and mixer() add the frames and the
// device on top. plateIn() and cookedPart() supply the receiving end; a test that calls neither
// has nowhere for the copies to go and sees them counted as gone.
struct CutterFixture : KitchenFixture {
    void SetUp() override {
        KitchenFixture::SetUp();
        // Statics outlive a test, so without this the counts of one test would run on into the
        // next.
        CopyCounter::made = CopyCounter::gone = 0;
        build(2);
    }
    // A tray of the kind on the worktop, unlocked, handing its copies to the level's managers.
    template <class Kind>
    Kind& tray(const std::string& name) {
        auto& o = obj("Kitchen/Trays").addChild(name);
        o.addComponent<eng::Image>("tray", true);
        auto& effect = o.addChild("UnlockEffect");
        effect.setActive(false);
        // Added after UnlockEffect so that it becomes child 1, the child on which the fries cutter
        // shows its frames. Swapping the two would make the Cut test watch the wrong object.
        o.addChild("Frames").addComponent<eng::Image>("frames");
        o.addComponent<CopyCounter>();
        auto& a = o.addComponent<Kind>();
        a.unlockParticles = eng::Ref<eng::GameObject>(&effect);
        // Lets the tray open without any unlock being stored. The side plate test turns it off
        // again to see the locked state.
        a.byDefaultUnlock = true;
        auto looks = a.looks();
        // looks() hands out pointers to const lists, and the cast writes through them into the
        // tray. That is allowed only as long as the lists themselves are not declared const.
        auto fill = [](const std::vector<std::string>* v, const std::string& stem) {
            *const_cast<std::vector<std::string>*>(v) = {stem + "0", stem + "1", stem + "2"};
        };
        // The first digit is the dish level and the last the upgrade step: d = 2 yields plate2_0,
        // plate2_1 and plate2_2, and the mandi test expects plate2_0 at step 0.
        for (int d = 0; d < 3; ++d) fill(looks.plateByDishLevel[d], "plate" + std::to_string(d) + "_");
        fill(looks.raw, "raw_");
        // Decided at compile time, so a Kind needs only the manager member of its own family; with
        // a plain if both assignments would have to compile for every Kind.
        if constexpr (std::is_base_of_v<Vegitables, Kind>)
            a.vegitableManager = eng::Ref<VegitableManager>(gm->vegitableManager.get());
        else
            a.sauceManager = eng::Ref<SauceManager>(gm->sauceManager.get());
        return a;
    }
    template <class Kind>
    Kind& cutter(const std::string& name, int frames) {
        auto& c = tray<Kind>(name);
        // The lists are numbered from 1 and the upgrade steps from 0, so step 2 plays
        // cutAnimation3, whose first frame is cut3_0.
        for (int lvl = 1; lvl <= 3; ++lvl) {
            auto& v = lvl == 1 ? c.cutAnimation1 : lvl == 2 ? c.cutAnimation2 : c.cutAnimation3;
            for (int i = 0; i < frames; ++i)
                v.push_back("cut" + std::to_string(lvl) + "_" + std::to_string(i));
        }
        // Only the length matters here, one entry per frame; the Cut test expects the names on
        // screen to come from the list of the current step.
        c.cutAnimation.assign(static_cast<size_t>(frames), "");
        c.onionCutInPlate = {"portion0", "portion1", "portion2"};
        // Comes last because the set-up picks this step's pictures from the lists filled above. It
        // also reads the stored upgrades, so a test must write those before it calls cutter().
        c.upgradeItem();
        return c;
    }
    // A plate of a kind on the shelf, free and unlocked, in the dispatcher's array.
    template <class P>
    P& plateIn(std::vector<eng::Ref<P>>& array, const std::string& ingredient = "") {
        // The name is built from the array's length and the ingredient: the third fries plate is
        // Extra2, the first poori plate Extra0poori_plate.
        auto& o = obj("Kitchen").addChild("Extra" + std::to_string(array.size()) + ingredient);
        o.template addComponent<eng::Image>("plate", true);
        auto& p = o.template addComponent<P>();
        p.plateManager = eng::Ref<PlateManager>(gm->plateManager.get());
        p.parentOfItems = eng::Ref<eng::GameObject>(&o.addChild("Items"));
        p.positionOfItems = eng::Ref<eng::GameObject>(&o.addChild("ItemsAt"));
        p.nameOfItem = ingredient;
        array.push_back(eng::Ref<P>(&p));
        return p;
    }
    template <class K>
    eng::GameObject& cookedPart(const std::string& ingredient, const std::string& tag = "") {
        auto& o = obj("Kitchen").addChild(ingredient);
        // Only the mandi test passes a tag, one for the rice and another for the meat, which go to
        // the same plate.
        o.tag = tag;
        o.template addComponent<eng::Image>("cooked");
        o.addChild("Picture").template addComponent<eng::Image>("picture");
        o.template addComponent<K>().nameOfItem = ingredient;
        return o;
    }
    template <class Kind>
    Kind& mixer(const std::string& name) {
        auto& m = tray<Kind>(name);
        auto& device = m.gameObject().addChild("Mixer");
        device.template addComponent<eng::Image>("mixer");
        // Hidden device and transparent sauce are the idle look, the same state the tests expect
        // again once a mix has ended.
        device.setActive(false);
        m.mixer = eng::Ref<eng::GameObject>(&device);
        auto& sauce = m.gameObject().addChild("MixSauce").template addComponent<eng::Image>("sauce");
        sauce.setAlpha(0);
        m.mixSauce = eng::Ref<eng::Image>(&sauce);
        // Each list goes by position: entry 0 is the tray's own picture, 1 the sauce's, 2 the
        // device's. The digit in the names is the upgrade step, one less than the number of the
        // list.
        m.mixAnimation1 = {"mixTray0", "mixSauce0", "mixDevice0"};
        m.mixAnimation2 = {"mixTray1", "mixSauce1", "mixDevice1"};
        m.mixAnimation3 = {"mixTray2", "mixSauce2", "mixDevice2"};
        m.upgradeItem();
        return m;
    }
};

// ---- cutters

struct CutCase {
    const char* name;
    bool fries;  // the fries cutter shows its frames on its second child
    int frames;
    // The upgrade step, 0 meaning that no upgrade is stored.
    int level;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
class Cut : public CutterFixture, public ::testing::WithParamInterface<CutCase> {};

// Looks at the picture in the middle of each frame's time, not at its edges, so that the length of
// an engine step cannot decide which frame is seen.
TEST_P(Cut, TakesFiveSecondsOverItsFramesAndYieldsThreePortionsAtOnce) {
    const auto& p = GetParam();
    // Must come before the cutter is built, since its set-up reads the step. Only the key of the
    // step under test is written, so the step 2 case runs without step 1 being stored.
    if (p.level > 0) eng::prefs().setInt(std::string(p.fries ? "UNLOCK_SHAWARMA_FRIES_" : "UNLOCK_POORI_SALAD_") + std::to_string(p.level), 1);
    // The two cutters are unrelated as far as the conditional operator can tell; casting one to
    // the shared base gives the expression a single type and lets it stay a reference.
    CuttingAddOn& c = p.fries ? static_cast<CuttingAddOn&>(cutter<AdOn3_4>("Fries", p.frames))
                              : cutter<AdOn4_2>("PooriSalad", p.frames);
    EXPECT_EQ(c.onionInPlate, "portion" + std::to_string(p.level));
    EXPECT_EQ(c.ImageForTable, "raw_" + std::to_string(p.level));
    auto* shown = p.fries ? c.gameObject().child(1)->getComponent<eng::Image>()
                          : c.gameObject().getComponent<eng::Image>();
    c.onClick();
    EXPECT_TRUE(c.isCutting);
    EXPECT_EQ(soundCount("chopping"), 1);
    // Ten frames last 0.5 s each and four last 1.25 s, so fewer frames make a slower animation and
    // not a shorter cut.
    const double frameTime = 5.0 / p.frames;
    for (int i = 0; i < p.frames; ++i) {
        // With ten frames the checks fall at 0.25 s, 0.75 s and so on up to 4.75 s.
        run(i == 0 ? frameTime / 2 : frameTime);
        EXPECT_EQ(shown->sprite, "cut" + std::to_string(p.level + 1) + "_" + std::to_string(i))
            << "frame " << i;
    }
    // The loop stops half a frame before the end, so this reaches 4.9 s and the next run 5.1 s,
    // with the end of the cut between them.
    run(frameTime / 2 - 0.1);
    EXPECT_TRUE(c.isCutting);
    EXPECT_EQ(CopyCounter::made, 0);
    run(0.2);
    EXPECT_FALSE(c.isCutting);
    EXPECT_EQ(CopyCounter::made, 3);
    EXPECT_EQ(c.gameObject().getComponent<eng::Image>()->sprite, c.ImageForTable);
    // No side plate exists in this kitchen: the dispatcher drops every portion.
    EXPECT_EQ(CopyCounter::gone, 3);
    // Longer than a whole cut, so a cutter that started again by itself would be caught.
    run(6);
    EXPECT_EQ(CopyCounter::made, 3) << "one tap, one cut";
}

INSTANTIATE_TEST_SUITE_P(Cases, Cut,
                         ::testing::Values(CutCase{"FriesTenFrames", true, 10, 0},
                                           CutCase{"FriesFiveFramesStep2", true, 5, 2},
                                           CutCase{"PooriSaladFiveFrames", false, 5, 0},
                                           CutCase{"PooriSaladFourFramesStep1", false, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutterFixture, APortionLooksLikeAPortionAndTakesNoTaps) {
    auto& c = cutter<AdOn3_4>("Fries", 5);
    // Used only to shorten the wait: five frames are through well within the half second below.
    c.activeInstantCooking();
    c.onClick();
    run(0.5);
    // Stops the test if no portion has gone, because the last* fields would then hold what an
    // earlier test left in them.
    ASSERT_EQ(CopyCounter::gone, 3);
    EXPECT_EQ(CopyCounter::lastSprite, "portion0");
    EXPECT_FALSE(CopyCounter::lastTakesTaps);
    EXPECT_EQ(CopyCounter::lastPrice, kitchen::economy().PRICE_OF_SHAWARMA_FRIES());
    // The dropped portion was still a child of its tray when it went.
    EXPECT_EQ(CopyCounter::lastParent, "Fries");
}

TEST_F(CutterFixture, ATapDuringACutIsIgnored) {
    auto& c = cutter<AdOn4_2>("PooriSalad", 5);
    c.onClick();
    run(2);
    // Taken after the first tap, so that equality below shows the ignored taps returning before
    // they reach the tutorial call.
    const int hintsOff = kitchen::trace().offTutorialCalls;
    c.onClick();
    c.onClick();
    EXPECT_EQ(kitchen::trace().offTutorialCalls, hintsOff);
    EXPECT_EQ(soundCount("chopping"), 1);
    // This is 5.1 s after the first tap. Had a later tap restarted the cut at 2 s, it would still
    // be running and no copy would exist.
    run(3.1);
    EXPECT_EQ(CopyCounter::made, 3);
    // Leaves time for a whole second cut, so taps that were queued instead of dropped would show
    // up as six copies.
    run(5.5);
    EXPECT_EQ(CopyCounter::made, 3);
    // Idle again: the next tap cuts.
    c.onClick();
    run(5.1);
    EXPECT_EQ(CopyCounter::made, 6);
}

TEST_F(CutterFixture, ACutEndedByHidingTheTrayLeavesItReadyToCutAgain) {
    auto& c = cutter<AdOn4_2>("PooriSalad", 5);
    c.onClick();
    run(2);
    c.gameObject().setActive(false);
    // Six seconds after the tap the cut would long have ended had it gone on while hidden.
    run(4);
    EXPECT_EQ(CopyCounter::made, 0) << "a hidden tray yields nothing";
    c.gameObject().setActive(true);
    // Checked before any engine frame runs, so hiding or showing the tray must itself clear the
    // state and bring back the raw picture.
    EXPECT_FALSE(c.isCutting);
    EXPECT_EQ(c.gameObject().getComponent<eng::Image>()->sprite, c.ImageForTable);
    c.onClick();
    run(5.1);
    EXPECT_EQ(CopyCounter::made, 3);
}

TEST_F(CutterFixture, InstantCookingShowsOneFramePerEngineFrame) {
    auto& c = cutter<AdOn3_4>("Fries", 5);
    // The power-up travels through the manager's list, while tray() sets only the link from tray
    // to manager; without this entry the cutter would not hear of it.
    gm->vegitableManager->vegitables.push_back(eng::Ref<Vegitables>(&c));
    gm->vegitableManager->activeInstantCooking();
    c.onClick();
    EXPECT_EQ(soundCount("sparkle"), 1);
    EXPECT_EQ(soundCount("chopping"), 0);
    // Counts engine frames instead of seconds: five pictures take five steps, so the cut still
    // runs after four and ends with the fifth.
    h.step(4);
    EXPECT_TRUE(c.isCutting);
    h.step(1);
    EXPECT_FALSE(c.isCutting);
    EXPECT_EQ(CopyCounter::made, 3);
}

TEST_F(CutterFixture, FriesCutsSendTheirHintOnlyOnTheirLevel) {
    auto& c = cutter<AdOn3_4>("Fries", 2);
    auto& salad = cutter<AdOn4_2>("PooriSalad", 2);
    c.activeInstantCooking();
    salad.activeInstantCooking();
    // Both trays cut on both levels, so a count of exactly 1 on level 125 also shows that the
    // salad does not send the fries' hint.
    for (int level : {124, 125}) {
        kitchen::economy().levelNumber = level;
        kitchen::trace().clear();
        c.onClick();
        salad.onClick();
        h.step(5);
        const auto& ids = kitchen::trace().tutorialIds;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), "A3_3"), level == 125 ? 1 : 0) << level;
    }
}

TEST_F(CutterFixture, SidePlatesOpenWithTheFirstUnlockAndCloseWhenLocked) {
    // Built with tray() and not cutter(), which would run the set-up while byDefaultUnlock is
    // still true and so open the tray too early.
    auto& c = tray<AdOn4_2>("PooriSalad");
    c.byDefaultUnlock = false;
    auto& plate = obj("Kitchen").addChild("OnionPlate1");
    c.onionPlatesForUnlock.push_back(eng::Ref<eng::GameObject>(&plate));
    c.upgradeItem();
    EXPECT_FALSE(c.gameObject().activeSelf());
    EXPECT_FALSE(plate.activeSelf());
    unlock("PooriSalad");
    c.upgradeItem();
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_TRUE(plate.activeSelf());
    // Later set-ups leave the plates as the scene holds them.
    plate.setActive(false);
    c.upgradeItem();
    EXPECT_FALSE(plate.activeSelf());
}

// ---- mixers

struct MixCase {
    const char* name;
    int level;
    // The seconds field is not read when this is set, which is why the instant cases carry 0.
    bool instant;
    float seconds;  // from the tap to the copy
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
class Mix : public CutterFixture, public ::testing::WithParamInterface<MixCase> {};

TEST_P(Mix, PrathaSauceComesAfterItsMixingTime) {
    const auto& p = GetParam();
    if (p.level > 0) eng::prefs().setInt("UNLOCK_PRATHA_SAUCE_" + std::to_string(p.level), 1);
    auto& m = mixer<AdOn4_3>("PrathaSauce");
    // Puts the mixer on the list through which the manager hands out instant cooking.
    gm->sauceManager->sauces.push_back(eng::Ref<Sauce>(&m));
    if (p.instant) gm->sauceManager->instantCookPowerUp();
    m.onClick();
    EXPECT_TRUE(m.isMixing);
    EXPECT_EQ(soundCount(p.instant ? "sparkle" : "chopping"), 1);
    EXPECT_TRUE(m.mixer->activeSelf());
    const std::string lvl = std::to_string(p.level);
    EXPECT_EQ(m.gameObject().getComponent<eng::Image>()->sprite, "mixTray" + lvl);
    EXPECT_EQ(m.mixSauce->sprite, "mixSauce" + lvl);
    EXPECT_EQ(m.mixer->getComponent<eng::Image>()->sprite, "mixDevice" + lvl);
    m.onClick();  // ignored while mixing
    if (p.instant) {
        h.step(3);
    } else {
        // Brackets the end of the mix: step 0 is checked at 1.9 s and 2.1 s, the later steps at
        // 0.9 s and 1.1 s.
        run(p.seconds - 0.1);
        EXPECT_TRUE(m.isMixing);
        EXPECT_EQ(CopyCounter::made, 0);
        run(0.2);
    }
    EXPECT_FALSE(m.isMixing);
    EXPECT_FALSE(m.mixer->activeSelf());
    EXPECT_FLOAT_EQ(m.mixSauce->color.a, 0);
    EXPECT_FLOAT_EQ(m.gameObject().getComponent<eng::Image>()->color.a, 1);
    EXPECT_EQ(CopyCounter::made, 1);
    EXPECT_EQ(CopyCounter::gone, 1) << "no pratha plate in this kitchen";
    EXPECT_EQ(m.gameObject().getComponent<eng::Image>()->sprite, "mixTray" + lvl)
        << "the mixing look stays until the next set-up";
    // Longer than the slowest mix, so a second copy from the tap made during mixing would have
    // appeared by now.
    run(3);
    EXPECT_EQ(CopyCounter::made, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Mix,
                         ::testing::Values(MixCase{"Step0", 0, false, 2.0f},
                                           MixCase{"Step1", 1, false, 1.0f},
                                           MixCase{"Step2", 2, false, 1.0f},
                                           MixCase{"Step0Instant", 0, true, 0},
                                           MixCase{"Step2Instant", 2, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutterFixture, MandiSauceCopiesAtOnceWithoutMixing) {
    auto& m = mixer<AdOn4_4>("MandiSauce");
    // The mixing time is set here as for the other sauce, yet the tap below does not wait for it.
    EXPECT_FLOAT_EQ(m.time, 2.0f);
    EXPECT_EQ(m.saucePlateImage, "plate2_0");
    EXPECT_EQ(m.priceOfItem, kitchen::economy().PRICE_OF_MANDI_SAUCE());
    // Drops what the set-up recorded, so the check for no sounds speaks of the tap alone.
    kitchen::trace().clear();
    m.onClick();
    EXPECT_FALSE(m.isMixing);
    ASSERT_TRUE(m.cloneObject);
    EXPECT_EQ(CopyCounter::made, 1);
    EXPECT_EQ(m.cloneObject->getComponent<eng::Image>()->sprite, "plate2_0");
    EXPECT_TRUE(kitchen::trace().sounds.empty());
    EXPECT_FALSE(m.mixer->activeSelf());
    // The copy can still be examined right after the tap; with no plate to take it, it is gone
    // after one engine frame.
    h.step();
    EXPECT_EQ(CopyCounter::gone, 1) << "no mandi plate in this kitchen";
}

// ---- the copies reach their plates

TEST_F(CutterFixture, CutPortionsFillTheFreeSidePlatesAndTheRestDisappear) {
    auto& c = cutter<AdOn3_4>("Fries", 2);
    auto& plates = gm->plateManager->friesPlates;
    for (int i = 0; i < 4; ++i) plateIn(plates);
    c.onClick();
    run(5.1);
    int full = 0;
    for (auto& p : plates) full += p->isMainItemPlaced ? 1 : 0;
    EXPECT_EQ(full, 3);
    EXPECT_EQ(CopyCounter::gone, 0);
    c.onClick();
    // Three more portions meet the one plate still free, so one lands and two are dropped.
    run(5.1);
    for (auto& p : plates) EXPECT_TRUE(p->isMainItemPlaced);
    EXPECT_EQ(CopyCounter::gone, 2) << "two portions found no free fries plate";
    EXPECT_EQ(plates[3]->onionInPlate->getComponent<eng::Image>()->sprite, c.onionInPlate);
}

TEST_F(CutterFixture, OnionPortionsReachAPooriPlateThroughTheirSidePlate) {
    auto& c = cutter<AdOn4_2>("PooriSalad", 2);
    auto& onion = plateIn(gm->plateManager->onionPlates);
    auto& poori = plateIn(gm->plateManager->pooriPlates, "poori_plate");
    // The poori plate gets both its cooked parts first, so that it is ready for the onion by the
    // time the side plate is tapped.
    gm->plateManager->placeCookingItemInPlate(cookedPart<Poori>("poori"));
    gm->plateManager->placeCookingItemInPlate(cookedPart<Bhaji>("bhaji"));
    c.onClick();
    run(5.1);
    ASSERT_TRUE(onion.isMainItemPlaced);
    EXPECT_EQ(CopyCounter::gone, 2) << "one onion plate, three portions";
    onion.isClickable = true;
    // The portion moves on with this tap: the poori plate gains its add-on and the side plate is
    // free for the next one.
    onion.onClick();
    EXPECT_TRUE(poori.isAdOn3Added);
    EXPECT_FALSE(onion.isMainItemPlaced);
}

TEST_F(CutterFixture, MixedSauceGoesToThePlateThatIsReadyWhenTheMixEnds) {
    auto& m = mixer<AdOn4_3>("PrathaSauce");
    auto& pratha = plateIn(gm->plateManager->prathaPlates, "pratha_plate");
    gm->plateManager->placeCookingItemInPlate(cookedPart<Pratha>("pratha"));
    m.onClick();
    run(1);
    // Arrives one second into a two-second mix. The sauce still lands, so the plate is looked for
    // when the mix ends and not when the tray is tapped.
    gm->plateManager->placeCookingItemInPlate(cookedPart<Kabab>("kabab"));  // ready mid-mix
    run(1.2);
    EXPECT_TRUE(pratha.isAdOn2Added);
    EXPECT_EQ(CopyCounter::gone, 0);

    auto& mandiSauce = mixer<AdOn4_4>("MandiSauce");
    auto& mandi = plateIn(gm->plateManager->mandiPlates);
    gm->plateManager->placeCookingItemInPlate(cookedPart<MandiRice>("mandi_rice", "mandiRice"));
    gm->plateManager->placeCookingItemInPlate(cookedPart<MandiMeat>("mandi_meat", "mandiMeat"));
    // No run follows, because this sauce is copied and placed within the tap itself.
    mandiSauce.onClick();
    EXPECT_TRUE(mandi.isAdOn2Added);
}

TEST_F(CutterFixture, AMixEndedByHidingTheTrayMakesNoCopyAndCanMixAgain) {
    auto& m = mixer<AdOn4_3>("PrathaSauce");
    m.onClick();
    run(1);
    m.gameObject().setActive(false);
    // Carries the clock to 4 s, past the 2 s at which the copy would have come.
    run(3);
    EXPECT_EQ(CopyCounter::made, 0) << "a hidden tray yields nothing";
    m.gameObject().setActive(true);
    EXPECT_FALSE(m.isMixing);
    EXPECT_FALSE(m.mixer->activeSelf());
    EXPECT_FLOAT_EQ(m.gameObject().getComponent<eng::Image>()->color.a, 1);
    m.onClick();
    run(2.2);
    EXPECT_EQ(CopyCounter::made, 1);
}

TEST_F(CutterFixture, TraysThatTakeNoTapsStartNoStep) {
    auto& c = cutter<AdOn3_4>("Fries", 5);
    auto& m = mixer<AdOn4_3>("PrathaSauce");
    auto& mandi = mixer<AdOn4_4>("MandiSauce");
    // The mandi tray belongs here too: it has no working step, so a tap that got through would
    // show only as a copy.
    c.disableTouch(), m.disableTouch(), mandi.disableTouch();
    c.onClick(), m.onClick(), mandi.onClick();
    EXPECT_FALSE(c.isCutting);
    EXPECT_FALSE(m.isMixing);
    run(6);
    EXPECT_EQ(CopyCounter::made, 0);
}

}  // namespace
