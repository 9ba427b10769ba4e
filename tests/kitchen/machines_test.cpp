// The makers, the fryer, the cupcake tray, the drink machines and the jug, with the holders and
// the single items they make: batch sizes and times by the stored keys, holders filling in
// order and throwing away the rest, serving freeing slots and restarting machines, and the
// guards against serving twice or a maker stuck working.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "kitchen/serving/dessert_holder_manager.h"
#include "kitchen/serving/glass_holder_manager.h"
#include "kitchen/serving/holder_slot.h"
#include "kitchen/serving/indian_dishes_holder_manager.h"
#include "kitchen/serving/juice_glass.h"
#include "kitchen/serving/served_items.h"
#include "kitchen/stations/batch_maker.h"
#include "kitchen/stations/cup_cakes.h"
#include "kitchen/stations/fryer.h"
#include "kitchen/stations/item_animation.h"
#include "kitchen/stations/jicer_soda_manager.h"
#include "kitchen/stations/juicer.h"
#include "kitchen/stations/pouring_machine.h"
#include "kitchen_fixture.h"
#include "platform/tween.h"
#include "scenes/kitchen_machines.h"

using namespace kitchen_test;

namespace {

// Counts over everything traced since the last clear, so tests that care about one tap compare the
// number before and after it.
int soundCount(const char* name) {
    const auto& s = kitchen::trace().sounds;
    return static_cast<int>(std::count(s.begin(), s.end(), name));
}

// An empty reference in the list counts as an unoccupied slot, so a partly filled slot list can be
// passed.
template <class Slot>
int occupied(const std::vector<eng::Ref<Slot>>& slots) {
    int n = 0;
    for (auto& s : slots) n += s && s->itemOnPlace ? 1 : 0;
    return n;
}

// The first restaurant's kitchen plus a bench of the other kitchens' machines, each with
// three open slots of its kind and the managers the level would hold.
struct MachineFixture : KitchenFixture {
    IndianDishesHolderManager* indian = nullptr;
    DessertHolderManager* desserts = nullptr;
    eng::GameObject* bench = nullptr;

    // The base SetUp() comes first and builds nothing itself. build(12) then makes level 12 of the
    // first restaurant, which has to exist before the bench can be hung under Kitchen and the
    // dessert manager taken from gm.
    void SetUp() override {
        KitchenFixture::SetUp();
        build(12);
        // What a test places here is reached by a path such as "Kitchen/Bench/Tandoor".
        bench = &obj("Kitchen").addChild("Bench");
        indian = &bench->addChild("Indian").addComponent<IndianDishesHolderManager>();
        indian->gameManager = eng::Ref<GameManager>(gm);
        desserts = gm->dessertHolderManager.get();
        gm->indianDishesHolderManager = eng::Ref<IndianDishesHolderManager>(indian);
    }

    // Describes three places 60 apart; open says how many of them start unlocked, so 0 gives a row
    // with all slots locked.
    machines::HolderRow row(const std::string& stem, int open = 3) {
        return {stem, {{100, 400}, {160, 400}, {220, 400}}, "holder", "", open, {0, -30}, 1.f, 0.1f};
    }

    // The slot list is passed by reference and replaced with the new row. Passing a manager's own
    // list, such as indian->nanHolder, is what makes the batch land on these slots; a local list
    // has to be handed to the manager by the test.
    template <class Maker, class Item, class Slot>
    Maker& maker(const std::string& name, std::vector<eng::Ref<Slot>>& slots, int openSlots = 3) {
        // Upgrade levels 0, 1 and 2 have one, two and three animation frames, and each has its own
        // machine and item sprite, so a test can tell from a name like "m2" which level was
        // applied.
        machines::MakerRow r{name, {300, 500}, {"m0", "m1", "m2"}, {{{"a1"}, {"b1", "b2"}, {"c1", "c2", "c3"}}},
                             {"f1", "f2", "f3"}, {"i0", "i1", "i2"}, {0, 0}, {}, {}, true, {}};
        auto& m = machines::placeMaker<Maker, Item>(*bench, r, *gm, indian);
        slots = machines::placeHolders<Slot>(*bench, row(name + "Slot", openSlots));
        return m;
    }

    // A maker with a batch time of one second, tapped once and run until its batch has
    // landed on its slots.
    template <class Maker, class Item, class Slot>
    Maker& afterOneBatch(const std::string& name, std::vector<eng::Ref<Slot>>& slots, ItemsEconomy::Tuning timer,
                         int openSlots = 3) {
        auto& m = maker<Maker, Item>(name, slots, openSlots);
        // The maker gets a frame to start before its upgrade keys are applied and it is tapped.
        h.step();
        m.upgradeItem();
        kitchen::economy().setTuning(timer, 1);
        tap("Kitchen/Bench/" + name);
        run(1.6);
        return m;
    }

    // Waits out a flight onto a slot and a flight to a customer.
    void settle() { run(1.2); }
};

using T = ItemsEconomy::Tuning;

// ---- batch makers ----

struct MakerCase {
    const char* name;
    int level;        // upgrade step bought (0 none)
    int countKey;     // stored count for the makers that read one (0: absent)
    int expected;     // items a batch makes
};
void PrintTo(const MakerCase& c, std::ostream* os) { *os << c.name; }

class BatchMakerRuns : public MachineFixture, public ::testing::WithParamInterface<MakerCase> {
protected:
    // Builds the maker of the case, runs one batch and returns what it made.
    int runOnce(double seconds) {
        const auto& c = GetParam();
        // The step number ends the key and a single key is stored: step 2 writes the key ending in
        // 2 and leaves the one ending in 1 unset.
        if (c.level > 0) eng::prefs().setInt(std::string(keyOf(c.name)) + std::to_string(c.level), 1);
        if (c.countKey > 0) eng::prefs().setInt(countKeyOf(c.name), c.countKey);
        // The types are template arguments, so the name has to be matched by hand. A name missing
        // from this list would leave m null at the upgrade below; a new case needs a branch here,
        // in placed() and in keyOf().
        BatchMaker* m = nullptr;
        const std::string n = c.name;
        if (n == "Tandoor") m = &maker<Tandoor, Nan>(n, indian->nanHolder);
        if (n == "GolGappyMaker") m = &maker<GolGappyMaker, GolGappy>(n, indian->golGappyHolders);
        if (n == "HummusMaking") m = &maker<HummusMaking, Hummus>(n, indian->hummusHolder);
        if (n == "SweetStrawberryMaking")
            m = &maker<SweetStrawberryMaking, SweetStrawberry>(n, indian->sweetStrawberryHolder);
        if (n == "PieMaker") m = &maker<PieMaker, Pie>(n, desserts->pieHolders);
        if (n == "CakeMaker") m = &maker<CakeMaker, Cake>(n, desserts->cakeHolders);
        // In the cases of the other makers the first kitchen's own cake slots are taken out of the
        // list; the cake case keeps the three just placed.
        desserts->cakeHolders.resize(n == "CakeMaker" ? 3 : 0);
        h.step();
        // Follows the storing of the keys, because this call turns them into the batch size.
        m->upgradeItem();
        made_ = m;
        tap("Kitchen/Bench/" + n);
        run(seconds);
        return placed(n);
    }
    // A name not matched falls through to the cake slots, and keyOf() ends in the cake key in the
    // same way.
    int placed(const std::string& n) {
        if (n == "Tandoor") return occupied(indian->nanHolder);
        if (n == "GolGappyMaker") return occupied(indian->golGappyHolders);
        if (n == "HummusMaking") return occupied(indian->hummusHolder);
        if (n == "SweetStrawberryMaking") return occupied(indian->sweetStrawberryHolder);
        if (n == "PieMaker") return occupied(desserts->pieHolders);
        return occupied(desserts->cakeHolders);
    }
    static std::string_view keyOf(const std::string& n) {
        if (n == "Tandoor") return GameConstants::upgradeTandoor;
        if (n == "GolGappyMaker") return GameConstants::upgradeGolGappyMaker;
        if (n == "HummusMaking") return GameConstants::upgradeHummusMaking;
        if (n == "SweetStrawberryMaking") return GameConstants::upgradeSweetStrawberryMaking;
        if (n == "PieMaker") return GameConstants::upgradePieMaker;
        return GameConstants::upgradeCakeMaker;
    }
    // Any name but HummusMaking gets the strawberry key. That holds because the table gives a
    // count to those two makers alone.
    static std::string countKeyOf(const std::string& n) {
        return std::string(n == "HummusMaking" ? GameConstants::upgradeHummusMakingCount
                                               : GameConstants::upgradeStrawberryMakingCount);
    }
    // Null until runOnce() has placed the maker, so the test body reads it after that call.
    BatchMaker* made_ = nullptr;
};

TEST_P(BatchMakerRuns, BatchSizeByUpgradeKeysAfterTheStoredBatchTime) {
    // All six times are set to the same value, so one schedule fits each case whatever maker it
    // names.
    kitchen::economy().TIMER_OF_TANDOOR(3);
    kitchen::economy().TIMER_OF_GOL_GAPPY_MAKING(3);
    kitchen::economy().TIMER_OF_HUMMUS(3);
    kitchen::economy().TIMER_OF_SWEET_STRAWBERRY(3);
    kitchen::economy().TIMER_OF_PIE_MAKING(3);
    kitchen::economy().TIMER_OF_CAKE_MAKING(3);
    // The checks sit on either side of the three seconds: at 2.8 nothing has landed, and one more
    // second brings the clock to 3.8, with the batch finished and on its slots.
    EXPECT_EQ(runOnce(2.8), 0) << "nothing before the batch time";
    EXPECT_TRUE(made_->isWorking);
    // A second tap while it works plays no tap sound and starts nothing.
    const int taps = soundCount("itemTap");
    tap("Kitchen/Bench/" + std::string(GetParam().name));
    EXPECT_EQ(soundCount("itemTap"), taps);
    run(1.0);
    EXPECT_FALSE(made_->isWorking);
    // Both numbers are compared, since a maker could plan the right batch and still fail to place
    // it.
    EXPECT_EQ(made_->itemsToMake, GetParam().expected);
    EXPECT_EQ(placed(GetParam().name), GetParam().expected);
}

// The hummus maker takes its batch from the stored count and not from its upgrade step: step 2
// without a count still makes one, while count 3 without a step makes three. The tandoor makes
// one, two or three by its step.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BatchMakerRuns,
    ::testing::Values(MakerCase{"Tandoor", 0, 0, 1}, MakerCase{"Tandoor", 1, 0, 2}, MakerCase{"Tandoor", 2, 0, 3},
                      MakerCase{"GolGappyMaker", 1, 0, 2}, MakerCase{"PieMaker", 2, 0, 3},
                      MakerCase{"CakeMaker", 0, 0, 1}, MakerCase{"CakeMaker", 2, 0, 3},
                      MakerCase{"HummusMaking", 0, 0, 1}, MakerCase{"HummusMaking", 0, 3, 3},
                      MakerCase{"HummusMaking", 2, 0, 1}, MakerCase{"SweetStrawberryMaking", 1, 2, 2}),
    [](const auto& info) {
        const auto& c = info.param;
        // GoogleTest wants unique names of letters, digits and underscores, and maker, step and
        // count together give that, as in TandoorStep2Count0.
        return std::string(c.name) + "Step" + std::to_string(c.level) + "Count" + std::to_string(c.countKey);
    });

TEST_F(MachineFixture, StepTwoAloneGivesLevelTwo) {
    // The key for step 1 stays unset, so the level must come from the highest step stored and not
    // from counting the steps bought.
    eng::prefs().setInt(std::string(GameConstants::upgradeTandoor) + "2", 1);
    auto& t = maker<Tandoor, Nan>("Tandoor", indian->nanHolder);
    t.upgradeItem();
    EXPECT_EQ(t.itemsToMake, 3);
    EXPECT_EQ(t.gameObject().getComponent<eng::Image>()->sprite, "m2");
    EXPECT_EQ(t.item->getComponent<eng::Image>()->sprite, "i2") << "the template carries the level's look";
}

TEST_F(MachineFixture, InstantCookingEndsABatchAtOnceButNotTheCakes) {
    auto& t = maker<Tandoor, Nan>("Tandoor", indian->nanHolder);
    auto& c = maker<CakeMaker, Cake>("CakeMaker", desserts->cakeHolders);
    h.step();
    t.upgradeItem();
    c.upgradeItem();
    // The manager reaches the oven through this reference, which the bench does not fill in, so it
    // is set before instant cooking is switched on.
    indian->tandoor = eng::Ref<Tandoor>(&t);
    indian->activeInstantCooking();
    c.activeInstantCooking();
    tap("Kitchen/Bench/Tandoor");
    tap("Kitchen/Bench/CakeMaker");
    h.step(3);
    EXPECT_FALSE(t.isWorking);
    // One sparkle for two tapped makers: it belongs to the oven, whose batch is over within three
    // steps, while the cakes take their usual time.
    EXPECT_EQ(soundCount("sparkle"), 1);
    EXPECT_TRUE(c.isWorking) << "the cake maker has no instant form";
}

TEST_F(MachineFixture, KillingAMakersTweensLeavesItsBatchRunning) {
    kitchen::economy().TIMER_OF_CAKE_MAKING(2);
    auto& c = maker<CakeMaker, Cake>("CakeMaker", desserts->cakeHolders);
    h.step();
    c.upgradeItem();
    tap("Kitchen/Bench/CakeMaker");
    h.step();
    // Removes the running tweens of the maker in the middle of its batch. The work must still end
    // and place its cake, so the end of a batch cannot hang on a tween callback of that object.
    eng::tween::kill(c.gameObject());
    run(2.5);
    EXPECT_FALSE(c.isWorking);
    EXPECT_EQ(occupied(desserts->cakeHolders), 1);
}

TEST_F(MachineFixture, MakersWithoutFramesStillRun) {
    kitchen::economy().TIMER_OF_TANDOOR(1);
    auto& t = maker<Tandoor, Nan>("Tandoor", indian->nanHolder);
    // Both the current frames and the per-level sets are emptied, because upgradeItem() below
    // would otherwise fill the current ones again.
    t.animationImages.clear();
    t.levelFrames = {};
    auto& c = maker<CakeMaker, Cake>("CakeMaker", desserts->cakeHolders);
    c.levelFrames = {};
    h.step();
    t.upgradeItem();
    c.upgradeItem();
    // Set after upgradeItem(), which works this value out itself, so that the cutting part runs
    // with no frames to step through.
    c.limmitOfCutting = 0;
    tap("Kitchen/Bench/Tandoor");
    tap("Kitchen/Bench/CakeMaker");
    run(6);
    EXPECT_FALSE(t.isWorking);
    EXPECT_FALSE(c.isWorking);
    EXPECT_EQ(occupied(indian->nanHolder), 1);
}

TEST_F(MachineFixture, CakeCuttingKeepsTheLastRealFrameOverEmptyEntries) {
    kitchen::economy().TIMER_OF_CAKE_MAKING(3);
    auto& c = maker<CakeMaker, Cake>("CakeMaker", desserts->cakeHolders);
    // Nine frames at level 2 make the shared buffer nine long even at level 0, where "a1" is the
    // one real entry and the rest are empty strings.
    c.levelFrames[2] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"};
    h.step();
    c.upgradeItem();  // level 0: one frame in a buffer of nine
    ASSERT_EQ(c.animationImages.size(), 3u * 3);
    // Nine entries give a cutting limit of 3, a third of the buffer.
    EXPECT_EQ(c.limmitOfCutting, 3);
    auto* img = c.gameObject().getComponent<eng::Image>();
    std::vector<std::string> shown;
    tap("Kitchen/Bench/CakeMaker");
    // Three batches of 200 steps, each followed by the tap that starts the next. Sprites are noted
    // when they change, so the list holds each switch once and would catch an empty sprite shown
    // for a single frame.
    for (int batch = 0; batch < 3; ++batch) {
        for (int f = 0; f < 200; ++f) {
            h.step();
            if (shown.empty() || shown.back() != img->sprite) shown.push_back(img->sprite);
        }
        tap("Kitchen/Bench/CakeMaker");
    }
    for (auto& s : shown) EXPECT_FALSE(s.empty());
    EXPECT_EQ(shown.back(), "a1");
}

TEST_F(MachineFixture, ALockedOvenIsHiddenAndShowsItsUnlockOnce) {
    auto& t = maker<Tandoor, Nan>("Tandoor", indian->nanHolder);
    // With no default unlock and no stored key, upgradeItem() hides the oven. Once the key is
    // stored the next call shows it with a sound, and a further call leaves the sound count at
    // one.
    t.byDefaultUnlock = false;
    t.upgradeItem();
    EXPECT_FALSE(t.gameObject().activeSelf());
    eng::prefs().setInt("UnlockItemWithName_Tandoor", 1);
    t.upgradeItem();
    EXPECT_TRUE(t.gameObject().activeSelf());
    t.upgradeItem();
    EXPECT_EQ(soundCount("upgradeItem"), 1);
}

// ---- holders ----

TEST_F(MachineFixture, ThreeNanForTwoFreeSlotsFillThemInOrderAndThrowTheThird) {
    // Step 2 bakes three nan for two open slots. They fill slots 0 and 1, slot 2 stays locked, and
    // the third is removed.
    eng::prefs().setInt(std::string(GameConstants::upgradeTandoor) + "2", 1);
    afterOneBatch<Tandoor, Nan>("Tandoor", indian->nanHolder, T::TIMER_OF_TANDOOR, 2);
    EXPECT_TRUE(indian->nanHolder[0]->itemOnPlace);
    EXPECT_TRUE(indian->nanHolder[1]->itemOnPlace);
    EXPECT_FALSE(indian->nanHolder[2]->itemOnPlace);
    // Placed copies keep the name of the template they were made from, so templates and nan are
    // counted together: two and two. A third nan left lying about would make it five.
    EXPECT_EQ(copiesOf("Template"), 2 + 2) << "the oven's and the cake maker's templates, two nan placed";
}

TEST_F(MachineFixture, RegionalSlotsIgnoreTheLockDessertSlotsDoNot) {
    // Both rows are built into local lists, changed, and then handed to the managers. The
    // references still point at the same slots, so the checks at the end read what the managers
    // filled.
    std::vector<eng::Ref<NanHolder>> nanSlots;
    auto& t = maker<Tandoor, Nan>("Tandoor", nanSlots, 0);
    std::vector<eng::Ref<PieHolder>> pieSlots;
    auto& p = maker<PieMaker, Pie>("PieMaker", pieSlots, 0);
    // A contradictory state made on purpose to separate the two flags: the nan looks at isFree
    // alone and lands, while the pie also respects isLocked and does not.
    nanSlots[0]->isFree = true;  // free but still marked locked
    pieSlots[0]->isFree = true;
    indian->nanHolder = nanSlots;
    desserts->pieHolders = pieSlots;
    h.step();
    t.upgradeItem();
    p.upgradeItem();
    kitchen::economy().TIMER_OF_TANDOOR(1);
    kitchen::economy().TIMER_OF_PIE_MAKING(1);
    tap("Kitchen/Bench/Tandoor");
    tap("Kitchen/Bench/PieMaker");
    run(1.5);
    EXPECT_TRUE(nanSlots[0]->itemOnPlace);
    EXPECT_FALSE(pieSlots[0]->itemOnPlace);
}

TEST_F(MachineFixture, ACakeWithNoSlotFliesToTheBinAPieJustGoes) {
    std::vector<eng::Ref<PieHolder>> pieSlots;
    auto& p = maker<PieMaker, Pie>("PieMaker", pieSlots, 0);
    desserts->pieHolders = pieSlots;
    auto& cake = eng::instantiate(desserts->cake->gameObject(), bench, {600, 500});
    // The copies come from templates kept hidden, so they are switched on before being handed to
    // the manager.
    cake.setActive(true);
    auto& pie = eng::instantiate(*p.item, bench, p.item->position());
    pie.setActive(true);
    // These references turn false once their object is destroyed, which lets the test ask about
    // the items after they are gone.
    eng::Ref<eng::GameObject> cakeRef(&cake), pieRef(&pie);
    // Closing each cake slot leaves the cake without a place; the pie has none either, because its
    // row was built with no open slots.
    for (auto& s : desserts->cakeHolders) s->isFree = false;
    desserts->placeCakesOnTable(cake);
    desserts->sendPieOnPositions(pie);
    // The single throwing sound belongs to the cake, which needs its flight before it is
    // destroyed. The pie makes no sound.
    EXPECT_EQ(soundCount("itemThrow"), 1);
    h.step();
    EXPECT_FALSE(pieRef) << "a pie with nowhere to go is gone at once";
    EXPECT_TRUE(cakeRef) << "the cake flies first";
    run(0.4);
    EXPECT_FALSE(cakeRef);
}

TEST_F(MachineFixture, AServedItemFreesItsSlotAndTheNextTakesTheFirstFree) {
    // Step 1 makes two nan a batch, which fills slots 0 and 1 and leaves slot 2 open.
    eng::prefs().setInt(std::string(GameConstants::upgradeTandoor) + "1", 1);
    afterOneBatch<Tandoor, Nan>("Tandoor", indian->nanHolder, T::TIMER_OF_TANDOOR);
    ASSERT_EQ(occupied(indian->nanHolder), 2);
    auto& who = waitingCustomer({"D1_2"});
    // The nan on the second slot goes first; the next batch's first nan takes that slot.
    ASSERT_TRUE(h.engine->tap(*indian->nanHolder[1]->itemOnPlace));
    // The order is struck off as soon as the tap is accepted, while the slot becomes free when the
    // flight is over, so the slot is checked after settle().
    EXPECT_EQ(who.orderID[0], "Garbage_Customer");
    settle();
    EXPECT_TRUE(indian->nanHolder[1]->isFree);
    tap("Kitchen/Bench/Tandoor");
    run(1.6);
    // One nan was left on slot 0 and the second batch adds two, on slots 1 and 2, which makes
    // three with none thrown away.
    EXPECT_EQ(occupied(indian->nanHolder), 3);
}

// ---- single items ----

TEST_F(MachineFixture, AnItemTappedAgainInFlightIsServedOnce) {
    afterOneBatch<CakeMaker, Cake>("CakeMaker", desserts->cakeHolders, T::TIMER_OF_CAKE_MAKING);
    auto* cake = desserts->cakeHolders[0]->itemOnPlace.get();
    ASSERT_NE(cake, nullptr);
    // Two equal orders are needed here: with one, a second serving would find nothing to take and
    // the guard would not be tested.
    auto& who = waitingCustomer({"C1", "C1"});
    ASSERT_TRUE(h.engine->tap(*cake));
    h.step();
    // The result of this tap is not checked; what counts is that it changes neither the orders nor
    // the reward.
    h.engine->tap(*cake);
    settle();
    EXPECT_EQ(who.orderID[1], "C1") << "the second bubble still waits";
    // The reward equals the price of one cake, so the second tap was not paid for either.
    EXPECT_EQ(who.rewardOfItems, kitchen::economy().PRICE_OF_CAKE());
}

TEST_F(MachineFixture, UnderAutoServeAServedItemIsGoneNotHidden) {
    auto& p = maker<PieMaker, Pie>("PieMaker", desserts->pieHolders);
    // Points the manager at this maker's template before auto-serve is switched on.
    desserts->pie = eng::Ref<Pie>(p.item->getComponent<Pie>());
    h.step();
    p.upgradeItem();
    desserts->autoServePowerUpisActive();
    // The customer waits before the batch is started, so the pie finds its order the moment it
    // lands; nobody taps it.
    auto& who = waitingCustomer({"C1_0"});
    kitchen::economy().TIMER_OF_PIE_MAKING(1);
    tap("Kitchen/Bench/PieMaker");
    run(3);
    EXPECT_EQ(who.orderID[0], "Garbage_Customer") << "offered as it landed";
    EXPECT_TRUE(desserts->pieHolders[0]->isFree);
    EXPECT_EQ(occupied(desserts->pieHolders), 0);
    // An empty slot reference does not prove that the pie is gone, since it might still hang
    // hidden under the slot. The children are searched for that reason.
    int hiddenPies = 0;
    for (auto& child : desserts->pieHolders[0]->gameObject().children()) hiddenPies += child->getComponent<Pie>() != nullptr;
    EXPECT_EQ(hiddenPies, 0);
}

TEST_F(MachineFixture, AnUnwantedNanRefusesAndStays) {
    // No customer is seated, so the tap has nobody to serve. The nan plays its refusal animation
    // and the slot keeps the very same object.
    afterOneBatch<Tandoor, Nan>("Tandoor", indian->nanHolder, T::TIMER_OF_TANDOOR);
    auto* nan = indian->nanHolder[0]->itemOnPlace.get();
    ASSERT_NE(nan, nullptr);
    h.engine->tap(*nan);
    EXPECT_TRUE(nan->getComponent<ItemAnimation>()->isPlaying());
    EXPECT_EQ(indian->nanHolder[0]->itemOnPlace.get(), nan);
}

// ---- fryer ----

TEST_F(MachineFixture, UnservedFriesPileUpUnderTheFryer) {
    auto& o = bench->addChild("Fryer");
    o.addComponent<eng::Image>("fryer", true).setNativeSize();
    o.setPosition({500, 500});
    auto& f = o.addComponent<Fryer>();
    auto& t = o.addChild("Fries");
    t.addComponent<eng::Image>("fries");
    t.addComponent<Fries>();
    // The template is hidden but carries the name "Fries", so it is part of the count at the end.
    t.setActive(false);
    f.fires = eng::Ref<eng::GameObject>(&t);
    f.firesToMake = 2;
    kitchen::economy().TIMER_OF_FRYER(1);
    for (int i = 0; i < 3; ++i) {
        tap("Kitchen/Bench/Fryer");
        h.step();
        // Read after the first tap, so the comparison covers the second one alone.
        const int taps = soundCount("itemTap");
        tap("Kitchen/Bench/Fryer");  // during the batch: the tap sound, no second batch
        EXPECT_EQ(soundCount("itemTap"), taps + 1);
        run(1.2);
    }
    // Three batches of two make six portions, and the hidden template is the seventh. A batch
    // started by the tap in between would raise both this number and the boiling count.
    EXPECT_EQ(copiesOf("Fries"), 1 + 6);
    EXPECT_EQ(soundCount("boiling"), 3);
}

// ---- cupcake tray ----

TEST_F(MachineFixture, CupcakeTrayRefillsOnlyFromEmptyAndCalmsTheLeastPatient) {
    auto& tray = *gm->cupCakes;
    // The stock is filled to 5 when it is empty. After three are taken, the next call finds 2 and
    // leaves it so, because a refill needs a stock of zero.
    tray.DoActiveItems();
    EXPECT_EQ(kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 5);
    kitchen::economy().SUBTRACT_TOTAL_CUPCAKE_OF_GAME(3);
    tray.DoActiveItems();
    EXPECT_EQ(kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 2) << "a stock above 0 stays";
    EXPECT_FALSE(tray.gameObject().activeSelf()) << "locked until a level opens it";

    unlock("CupCakeTray");
    tray.DoActiveItems();
    ASSERT_TRUE(tray.gameObject().activeSelf());
    // The time a calmed customer is set to, which is why the hurried one reads 20 after the first
    // cupcake.
    gm->targetLCustomerTime = 20;
    tap("Kitchen/CupCakeTray");
    EXPECT_EQ(kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 2) << "nobody waits: nothing happens";

    auto& patient = waitingCustomer({"A1"});
    auto& hurried = waitingCustomer({"B1"});
    patient.timeOfCustomer = 12;
    hurried.timeOfCustomer = 5;
    // The cupcake goes to the customer with the least time left, here 5 against 12, and leaves one
    // in stock.
    tap("Kitchen/CupCakeTray");
    run(0.4);
    EXPECT_EQ(hurried.timeOfCustomer, 20.f);
    EXPECT_EQ(patient.timeOfCustomer, 12.f);
    // The first of these taps uses the last cupcake and the second finds the tray empty, so the
    // stock stops at 0 and does not go below it.
    tap("Kitchen/CupCakeTray");
    tap("Kitchen/CupCakeTray");
    EXPECT_EQ(kitchen::economy().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 0);
    EXPECT_EQ(tray.cupcakeText->text, "0");
    run(0.4);
    // Cupcakes in flight are copies that carry the tray's name, so a count of one means that just
    // the tray is left.
    EXPECT_EQ(copiesOf("CupCakeTray"), 1) << "the handed-out cupcakes are gone";
}

// ---- drink machines ----

struct IntervalCase {
    const char* name;
    bool thai;
    int seconds, frames;
    double interval;
};
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class PouringFrameInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(PouringFrameInterval, WholeSecondsForCoffeeExactForThai) {
    const auto& c = GetParam();
    // The machines are made without a scene, which works because the interval depends on the
    // seconds and the number of frames.
    CoffeeMachine coffee;
    ThaiJuiceMachine thai;
    // Both branches need a common type, so one is cast to the base and the other converts to it.
    PouringMachine& m = c.thai ? static_cast<PouringMachine&>(thai) : coffee;
    m.machineAnimationSprite.assign(static_cast<size_t>(c.frames), "f");
    EXPECT_DOUBLE_EQ(m.frameInterval(c.seconds), c.interval);
}

// Coffee divides whole numbers and drops the rest: 10 seconds over 4 frames gives 2, and 3 over 4
// gives 0. The Thai machine keeps the fraction, 2.5 for 10 over 4. With no frames the result is 0,
// so there is no division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, PouringFrameInterval,
                         ::testing::Values(IntervalCase{"Coffee10s4", false, 10, 4, 2},
                                           IntervalCase{"Coffee3s4", false, 3, 4, 0},
                                           IntervalCase{"Coffee7s5", false, 7, 5, 1},
                                           IntervalCase{"Thai7s5", true, 7, 5, 1.4},
                                           IntervalCase{"Thai10s4", true, 10, 4, 2.5},
                                           IntervalCase{"NoFrames", false, 6, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrinkFixture : MachineFixture {
    CoffeeMachine* coffee = nullptr;
    CoffeeMachine& coffeeMachine(int openSlots, bool locked = false) {
        machines::PourRow r{"Coffee", {700, 500}, {"c0", "c1", "c2"}, {{{"w1"}, {"w2"}, {"w3"}}}, {"cup0", "cup1", "cup2"},
                            {0, 20}, false, {}};
        // Has to be in the row before the machine is placed, because an unlocked machine starts
        // working by itself once it is created.
        r.isLocked = locked;
        // Built as a scene is: the machine wakes (and starts) once every field is set.
        h.engine->world.beginBatch();
        indian->holder_Coffee = machines::placeHolders<CoffeeHolder>(*bench, row("CoffeeSlot", openSlots));
        coffee = &machines::placePouringMachine<CoffeeMachine, CoffeeCup>(*bench, r, *indian);
        h.engine->world.endBatch();
        return *coffee;
    }
};

TEST_F(DrinkFixture, ALevelTwoCoffeeMachineFillsWhatIsFreeAndWaitsForAServe) {
    // Step 2 makes three cups a cycle, but one slot is open, so one cup is kept and two are
    // removed.
    eng::prefs().setInt(std::string(GameConstants::unlockCoffee_Cups) + "2", 1);
    kitchen::economy().TIMER_OF_COFFEE_MACHINE(2);
    auto& m = coffeeMachine(1);
    h.step();  // created: the first cycle starts
    EXPECT_TRUE(m.isWorking);
    EXPECT_EQ(m.itemsToMake, 3);
    run(3);
    EXPECT_FALSE(m.isWorking);
    EXPECT_EQ(occupied(indian->holder_Coffee), 1);
    EXPECT_EQ(copiesOf("Template"), 2 + 1) << "the two cups beyond the free slot are gone";
    run(5);
    EXPECT_FALSE(m.isWorking) << "idle until a cup is served";

    auto& who = waitingCustomer({"D1_3"});
    // Serving the cup is what wakes the idle machine. Restarting takes until the slot is free
    // again, hence the wait before the check.
    ASSERT_TRUE(h.engine->tap(*indian->holder_Coffee[0]->itemOnPlace));
    EXPECT_EQ(who.orderID[0], "Garbage_Customer");
    settle();
    EXPECT_TRUE(m.isWorking) << "the served cup restarted its machine";
    EXPECT_TRUE(indian->holder_Coffee[0]->isFree);
}

TEST_F(DrinkFixture, ALassiChurnPlacedFromItsRowTurnsAndPoursItsBatchIntoTheOpenSpots) {
    kitchen::economy().TIMER_OF_CHATTI_LASSI(2);
    machines::PourRow r{"Churn", {700, 500}, {"l0", "l1", "l2"}, {{{"churn1", "churn2"}, {}, {}}},
                        {"lassi0", "lassi1", "lassi2"}, {0, 20}, false, {}, 3};
    h.engine->world.beginBatch();
    // Two open spots for a batch of three: the churn fills both, drops the rest and then stays
    // idle.
    indian->glassHolder_Lassi = machines::placeHolders<GlassHolder_Lassi>(*bench, row("LassiSlot", 2));
    auto& churn = machines::placeLassiChurn(*bench, r, *indian);
    h.engine->world.endBatch();
    h.step();
    EXPECT_TRUE(churn.isWorking);
    ASSERT_TRUE(churn.chattiAnimation);
    EXPECT_TRUE(churn.chattiAnimation->activeSelf()) << "the churn turns while it works";
    run(3);
    EXPECT_FALSE(churn.isWorking);
    EXPECT_EQ(occupied(indian->glassHolder_Lassi), 2) << "a batch of three for two open spots";
    run(5);
    EXPECT_FALSE(churn.isWorking) << "idle until a lassi is served";
}

TEST_F(DrinkFixture, ALockedMachineNeverWorks) {
    auto& m = coffeeMachine(3, true);
    h.step();
    run(10);
    // A direct start is tried as well, after ten seconds of waiting, so the lock has to hold
    // inside startJuicer() and not just at creation.
    m.startJuicer();
    EXPECT_FALSE(m.isWorking);
    EXPECT_EQ(occupied(indian->holder_Coffee), 0);
}

TEST_F(DrinkFixture, SodaLevelOneOpensTwoJuicers) {
    eng::prefs().setInt(std::string(GameConstants::unlockSodaGlasses) + "1", 1);
    h.engine->world.beginBatch();
    auto& mgrObj = bench->addChild("Soda");
    mgrObj.addComponent<eng::Image>("soda_station");
    auto& mgr = mgrObj.addComponent<Jicer_Soda_Manager>();
    mgr.upgradeImage = {"s0", "s1", "s2"};
    mgr.gameManager = eng::Ref<GameManager>(gm);
    // All three holders are open, so the two glasses expected at the end are set by the number of
    // working juicers and not by lack of room.
    gm->glassHolderManager->sodaGlassHolders = machines::placeHolders<GlassHolder_Soda>(*bench, row("SodaSlot"));
    for (int i = 0; i < 3; ++i) {
        auto& jo = mgrObj.addChild("Juicer" + std::to_string(i));
        auto& j = jo.addComponent<Juicer_Soda>();
        auto& g = jo.addChild("Glass");
        g.addComponent<eng::Image>("glass");
        g.addChild("Fill").addComponent<eng::Image>("fill");
        g.addComponent<Glass_Soda>().gameManager = eng::Ref<GameManager>(gm);
        j.glass = eng::Ref<eng::GameObject>(&g);
        // Each juicer is tied to its glass and manager before the batch ends, since the components
        // wake at endBatch().
        j.juicer_Soda_Manager = eng::Ref<Jicer_Soda_Manager>(&mgr);
        mgr.juicerSoda.emplace_back(&j);
    }
    h.engine->world.endBatch();
    h.step();
    EXPECT_FALSE(mgr.juicerSoda[0]->isWorking) << "a locked juicer does not start when created";
    // Step 1 opens juicers 0 and 1 and starts them at once; juicer 2 stays locked. The station's
    // sprite follows the step too, so it becomes "s1".
    mgr.upgradeItem();
    EXPECT_TRUE(mgr.juicerSoda[0]->isWorking);
    EXPECT_TRUE(mgr.juicerSoda[1]->isWorking);
    EXPECT_FALSE(mgr.juicerSoda[2]->isWorking);
    EXPECT_EQ(mgrObj.getComponent<eng::Image>()->sprite, "s1");
    run(kitchen::economy().TIMER_OF_SODA_MACHINE() + 1.0);
    EXPECT_EQ(occupied(gm->glassHolderManager->sodaGlassHolders), 2);
}

// ---- the juice jug of the first restaurant ----

struct JugFixture : MachineFixture {
    // Glasses are numbered from 1, as their scene names are.
    Glass& glass(int n) { return get<Glass>("Kitchen/JuiceStation/JuiceGlass" + std::to_string(n)); }
    // The station is shown before the jug and the glasses are upgraded. Keys for more glasses must
    // be stored before this call.
    void open() {
        obj("Kitchen/JuiceStation").setActive(true);
        gm->juicer->upgradeItem();
        gm->glassHolderManager->upgradeGlassHolders();
    }
    // Time for one glass: the stored juicer time plus half a second of fixed parts, so a juicer
    // time of 3 gives 3.5. The tests add a margin on top.
    double pour() { return 0.3 + 0.1 + kitchen::economy().TIMER_OF_JUICER() + 0.1; }
};

TEST_F(JugFixture, FillsItsGlassThenTheNextOpenOneThenGoesHome) {
    // Step 1 opens the second glass and leaves the third locked, so the jug has two glasses to
    // fill before it stops.
    eng::prefs().setInt(std::string(GameConstants::unlockJuiceGlasses) + "1", 1);
    open();
    EXPECT_FALSE(glass(2).isLocked);
    EXPECT_TRUE(glass(3).isLocked);
    // Just past one pour: the first glass is full while the second has barely begun, so the jug
    // must still be working.
    run(pour() + 0.1);
    EXPECT_TRUE(glass(1).isFilled);
    EXPECT_FALSE(glass(2).isFilled);
    EXPECT_TRUE(gm->juicer->isWorking) << "straight on to the second glass";
    run(pour() + 0.5);
    EXPECT_TRUE(glass(2).isFilled);
    EXPECT_FALSE(glass(3).isFilled) << "the locked glass is skipped";
    EXPECT_FALSE(gm->juicer->isWorking);
    const auto home = obj("Kitchen/JuiceStation/JugHome").position();
    EXPECT_EQ(obj("Kitchen/JuiceStation/Jug").position(), home);
}

TEST_F(JugFixture, AServedGlassComesBackEmptyAndCallsTheJug) {
    open();
    run(pour() + 0.5);
    ASSERT_TRUE(glass(1).isFilled);
    // Two juice orders, so a glass wrongly served twice would show as the second order being
    // struck off.
    auto& who = waitingCustomer({"D1", "D1"});
    tap("Kitchen/JuiceStation/JuiceGlass1");
    h.step();
    tap("Kitchen/JuiceStation/JuiceGlass1");  // in flight: not served twice
    settle();
    EXPECT_EQ(who.orderID[0], "Garbage_Customer");
    EXPECT_EQ(who.orderID[1], "D1");
    EXPECT_FALSE(glass(1).isFilled);
    // The same glass object returns to its place instead of being replaced by a new one, and it
    // must be empty again when it gets there.
    EXPECT_EQ(glass(1).gameObject().position(), obj("Kitchen/JuiceStation/GlassPlace1").position());
    EXPECT_TRUE(gm->juicer->isWorking) << "the idle jug comes to the glass back in its place";
    run(pour() + 0.1);
    EXPECT_TRUE(glass(1).isFilled);
}

TEST_F(JugFixture, AnEmptyOrUnwantedGlassServesNothing) {
    open();
    // Tapped straight after opening, before the jug can have filled it; the second tap meets a
    // full glass with no customer and gets the refusal animation.
    tap("Kitchen/JuiceStation/JuiceGlass1");
    EXPECT_FALSE(glass(1).isSentToCustomer);
    run(pour() + 0.5);
    tap("Kitchen/JuiceStation/JuiceGlass1");
    EXPECT_TRUE(glass(1).isFilled) << "nobody ordered juice: it stays filled";
    EXPECT_TRUE(glass(1).gameObject().getComponent<ItemAnimation>()->isPlaying());
}

}  // namespace
