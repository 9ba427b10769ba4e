// The whole road of an order from the level controller's side, played headless on a small
// level table: one table of scenarios, each a job and a way of playing it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/combo.h"
#include "core/level_driver.h"
#include "core/targeted_script.h"
#include "core/timer_or_customer.h"
#include "core/ui_manager.h"
#include "progression/power_up.h"
#include "services/service_overlay.h"

using namespace level_test;

namespace {

// Length of one frame in seconds. A tolerance of half a frame pins an event to one exact frame; a
// whole frame allows a neighbouring one.
constexpr double kFrame = 1.0 / 60;
const char* kBuy = "Dialogs/WarningOverlay/WarningDialogue/Buy";
const char* kRefuse = "Dialogs/WarningOverlay/WarningDialogue/No";

// One row of the table, filled by position: name, job, level, job number, before, play. A nullptr
// for `before` gives an empty function, which the test body skips.
struct Scenario {
    const char* name;
    Job job;
    int level = 5;
    int jobNumber = 1;
    std::function<void()> before;  // stored values before the level starts
    std::function<void(LevelDriver&)> play;
};

// Game times of the first `n` send steps.
std::vector<double> sendTimes(LevelDriver& d, size_t n) {
    std::vector<double> times;
    // Starting from the present count keeps sends made before the call out of the list.
    int last = d.gm().customerCounter;
    // The predicate does the recording as a side effect of being polled. If fewer than `n` sends
    // come within 60 seconds, the list comes back short, so callers must check its size before
    // indexing.
    d.runUntil(
        [&] {
            if (d.gm().customerCounter != last) {
                last = d.gm().customerCounter;
                times.push_back(d.levelTime());
            }
            return times.size() >= n;
        },
        60);
    return times;
}

// Counts customers sent to a seat while playing until the predicate holds.
int arrivalsUntil(LevelDriver& d, const std::function<bool()>& done, double limit = 200) {
    // All flags start false, so a customer already seated when the call is made would count as an
    // arrival. Calls therefore have to begin while nobody is seated.
    std::vector<bool> sent;
    int arrivals = 0;
    d.runUntil(
        [&] {
            auto& pool = d.cm().customer;
            // The pool may have grown since the last poll; new slots start as not sent.
            sent.resize(pool.size(), false);
            for (size_t i = 0; i < pool.size(); ++i) {
                bool now = pool[i] && pool[i]->isSent;
                // Only the change from not sent to sent counts. A pooled customer who leaves and
                // is sent again is thus counted twice, as two guests.
                if (now && !sent[i]) ++arrivals;
                sent[i] = now;
            }
            // Asked after the count is updated, so an arrival in the very frame that ends the run
            // is still included.
            return done();
        },
        limit);
    return arrivals;
}

void expectFourSendOpening(LevelDriver& d) {
    auto times = sendTimes(d, 4);
    ASSERT_EQ(times.size(), 4u);
    // The gaps grow by two seconds each time: 5, 7, then 9 after the first send at 3.
    const double expected[] = {3, 8, 15, 24};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], expected[i], kFrame / 2) << "send " << i;
}

// Patience of a single customer: angry after `angry` s of waiting, gone after `gone` s.
std::function<void(LevelDriver&)> patience(double angry, double gone) {
    // The two limits are captured by value, because the returned function runs long after this
    // call has ended.
    return [angry, gone](LevelDriver& d) {
        ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
        Customer* c = d.waiting()[0];
        // Waiting time is measured from the frame in which the guest is first seen waiting, so the
        // walk to the seat is not part of it.
        double t0 = d.levelTime();
        ASSERT_TRUE(d.runUntil([&] { return c->isAngery; }));
        EXPECT_NEAR(d.levelTime() - t0, angry, kFrame / 2);
        ASSERT_TRUE(d.runUntil([&] { return d.cm().customerOnTableList.empty(); }));
        // With a customer time of 60 the rows expect 20 s for one product, 30 s for two and the
        // full 60 s for three; anger comes at half of each.
        EXPECT_NEAR(d.levelTime() - t0, gone, kFrame / 2);
        EXPECT_TRUE(c->isTimeOut);
    };
}

Job job(std::vector<std::vector<std::string>> customers, int coins = 30, int customerTime = 600) {
    Job j;
    j.coins = coins;
    j.customerTime = customerTime;
    j.customers = std::move(customers);
    return j;
}

Job repeated(int n, const std::string& id, int coins, int customerTime, int time = 0) {
    // Makes n guests who each want the single product `id`.
    Job j = job(std::vector<std::vector<std::string>>(n, {id}), coins, customerTime);
    j.time = time;
    return j;
}

// Works on a copy and returns it, so these helpers can be nested inside the table's initialisers.
Job withTime(Job j, int seconds) {
    j.time = seconds;
    return j;
}

Job withSideRule(Job j, int rule) {
    j.sideTarget = rule;
    return j;
}

const Scenario kScenarios[] = {
    {"FourSendOpening", repeated(6, "A1", 30, 600), 5, 1, nullptr, expectFourSendOpening},
    {"FirstLevelLaterJobsUseFourSends", repeated(6, "A1", 30, 600), 21, 2, nullptr, expectFourSendOpening},
    {"TutorialJobSendsOneThenOnePerDeparture", repeated(5, "A1", 30, 600), 1, 1, nullptr,
     [](LevelDriver& d) {
         // An ordinary opening would have made its fourth send at 24 s; here the count must still
         // be 1 at 30 s.
         d.runTo(30);
         EXPECT_EQ(d.gm().customerCounter, 1);
         ASSERT_TRUE(d.waitingCount(1));
         d.serve("A1");
         double served = d.levelTime();
         ASSERT_TRUE(d.runUntil([&] { return d.gm().customerCounter == 2; }, 5));
         EXPECT_EQ(d.gm().customersInOut, 1);
         // Paid about 0.9 s after the item landed, next one requested 0.15 s later.
         EXPECT_NEAR(d.levelTime() - served, 0.51 + 0.9 + 0.15, 0.1);
     }},
    {"PatienceOneProduct", job({{"A1"}}, 30, 60), 5, 1, nullptr, patience(10, 20)},
    {"PatienceTwoProducts", job({{"A1", "B1"}}, 30, 60), 5, 1, nullptr, patience(15, 30)},
    {"PatienceThreeProducts", job({{"A1", "B1", "A2"}}, 30, 60), 5, 1, nullptr, patience(30, 60)},
    {"MatchesEarliestCustomerThenFirstOpenBubble", job({{"A1"}, {"A1"}, {"B2", "A1"}}), 5, 1, nullptr,
     [](LevelDriver& d) {
         ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(3); }));
         // A copy of the list, so the seat numbers below stay fixed even when a served guest
         // leaves the table.
         auto seated = d.cm().customerOnTableList;
         d.serve("A1");
         // A served bubble is overwritten with the garbage id rather than removed, so the order
         // keeps its length and the other products keep their places.
         EXPECT_EQ(seated[0]->orderID[0], kGarbageCustomerId);
         EXPECT_EQ(seated[1]->orderID[0], "A1");
         d.serve("A1");
         EXPECT_EQ(seated[1]->orderID[0], kGarbageCustomerId);
         d.serve("a1");  // letter case matters
         EXPECT_EQ(seated[2]->orderID, (std::vector<std::string>{"B2", "A1"}));
         d.serve("A1");
         // B2 is still open, and only the second entry has changed: a match is looked for in all
         // the guest's bubbles, not just the first.
         EXPECT_EQ(seated[2]->orderID, (std::vector<std::string>{"B2", std::string(kGarbageCustomerId)}));
         // An unmatched plate counts toward a throw, but not while auto-serve runs.
         auto& obj = d.h.engine->world.activeScene().createRoot("Plate");
         auto& plate = obj.addComponent<PlateDouble>();
         // No seated guest wants B3, so the click cannot be a serve and has to go down the
         // unmatched path.
         plate.idOfProduct = "B3";
         d.gm().clickedOnItemForServing(obj);
         EXPECT_EQ(plate.doubleTaps, 1);
         d.gm().powerUps->autoServe->isActive = true;
         d.gm().clickedOnItemForServing(obj);
         EXPECT_EQ(plate.doubleTaps, 1);
     }},
    {"WinTwoSecondsAfterLastDeparture", repeated(3, "A1", 30, 600), 5, 2, nullptr,
     [](LevelDriver& d) {
         // Starting lastServe at -10 lets the first serve pass the three second spacing at once.
         // The wait until 27 s puts the fourth send step, at 24 s, behind the first serve.
         double lastDeparture = 0, lastServe = -10;
         int departures = 0;
         d.runUntil(
             [&] {
                 // One guest at a time, so that no earlier send step's check decides first.
                 if (d.levelTime() > 27 && d.levelTime() - lastServe > 3 && !d.waiting().empty()) {
                     d.serve("A1", 10);
                     lastServe = d.levelTime();
                 }
                 if (d.gm().customersInOut != departures) {
                     // Overwritten at each departure, so that at the end it holds the time of the
                     // last one.
                     departures = d.gm().customersInOut;
                     lastDeparture = d.levelTime();
                 }
                 return d.gm().isGameCompleted;
             },
             120);
         EXPECT_TRUE(d.gm().isSucceeded);
         EXPECT_NEAR(d.levelTime() - lastDeparture, 2, kFrame);
         d.run(1);
         EXPECT_TRUE(d.panelShown("LevelCompleteDialogue"));
         // Three guests at 10 coins each reach the target of 30 exactly.
         EXPECT_EQ(d.gm().currentCoins, 30);
         EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), 3);  // the second job pays 3
         EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), d.gm()._coinsEarned);
         EXPECT_EQ(d.pref("LevelNumber6"), 1);
         EXPECT_EQ(d.pref("LevelNumberSubLevelsOfResturent5"), 2);
     }},
    {"MissedTargetCustomersOfferBoughtTwiceThenFails", repeated(6, "A1", 1000, 45), 5, 1,
     [] { eng::prefs().setInt("TotalGemsOfTheGame", 200); },
     [](LevelDriver& d) {
         // Two purchases cost at most 39 each, 78 together, so 200 gems cover both and money is
         // not what ends the offers.
         int gems = 200;
         int firstPass = arrivalsUntil(d, [&] { return d.panelShown("WarningDialogue"); });
         EXPECT_EQ(firstPass, 6);
         for (int showing = 1; showing <= 2; ++showing) {
             EXPECT_EQ(d.gm().warningHeading->text, "Out of Customers!");
             EXPECT_EQ(d.gm().warningdialogueText->text, "Want 4 Customers More?");
             // The price is drawn at random for the offer, so it is read before the tap and then
             // used to work out the expected balance.
             int price = d.gm().randomGemNumber;
             EXPECT_GE(price, 30);
             EXPECT_LE(price, 39);
             ASSERT_TRUE(d.tap(kBuy));
             d.run(0.5);
             gems -= price;
             EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), gems);
             // The purchase takes the verdict back. Without that the next wait would end at its
             // first poll and count no arrivals.
             EXPECT_FALSE(d.gm().isGameCompleted);
             int more = arrivalsUntil(d, [&] { return d.gm().isGameCompleted; });
             EXPECT_EQ(more, 4) << "showing " << showing;
             EXPECT_EQ(d.gm().idsOfOrders, std::vector<std::string>{"A1"});
             if (showing == 1) {
                 ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }, 5));
             }
         }
         // The third verdict offers nothing more.
         d.run(1);
         EXPECT_FALSE(d.panelShown("WarningDialogue"));
         EXPECT_TRUE(d.panelShown("LevelFailDialogue"));
         // The level reached three verdicts, but only the final failure costs energy, and just
         // one.
         EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
         EXPECT_EQ(d.pref("wantMoreCustomersCounter"), 2);
     }},
    {"MissedTargetTimeOfferBoughtRestartsFromFirstList", withTime(job({{"B1"}, {"A1"}, {"A1"}}, 1000, 600), 20), 5, 1,
     [] { eng::prefs().setInt("TotalGemsOfTheGame", 100); },
     [](LevelDriver& d) {
         // A timed job: the clock runs out with guests seated.
         ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }));
         EXPECT_EQ(d.gm().warningHeading->text, "Out of Time!");
         EXPECT_EQ(d.gm().warningdialogueText->text, "Want 40 Seconds More?");
         ASSERT_TRUE(d.tap(kBuy));
         d.run(0.2);
         EXPECT_EQ(d.gm().uiManager->timerOrCustomer->totalToDecrease, 40);
         EXPECT_TRUE(d.gm().uiManager->timerOrCustomer->isTimeRunning);
         double bought = d.levelTime();
         auto times = sendTimes(d, 1);
         ASSERT_EQ(times.size(), 1u);
         // `bought` is read 0.2 s after the tap, and the tolerance allows for that delay. Sending
         // begins afresh, with its usual 3 s before the first guest.
         EXPECT_NEAR(times[0] - bought, 3, 0.2);
         // All three guests had been sent by 15 s, before the clock ran out at 20, so B1 here
         // means the lists are gone through from the start again.
         EXPECT_EQ(d.gm().idsOfOrders, std::vector<std::string>{"B1"});
         EXPECT_EQ(d.pref("wantMoreTimeCounter"), 1);
         // Refusing the next showing fails the level.
         ASSERT_TRUE(d.runUntil([&] { return d.panelShown("WarningDialogue"); }));
         ASSERT_TRUE(d.tap(kRefuse));
         d.run(1);
         EXPECT_TRUE(d.panelShown("LevelFailDialogue"));
         EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
     }},
    {"RefusedOfferFailsAndCreditsCoins", repeated(2, "A1", 1000, 600), 5, 1, nullptr,
     [](LevelDriver& d) {
         d.runUntil([&] {
             // Serving happens inside the polled predicate, so each guest is served once seen
             // waiting. Two guests at 15 coins give 30 of the 1000 wanted, which leads to the
             // offer.
             d.serveAllWaiting(15);
             return d.panelShown("WarningDialogue");
         });
         ASSERT_TRUE(d.tap(kRefuse));
         d.run(1);
         EXPECT_TRUE(d.panelShown("LevelFailDialogue"));
         // A failed level still credits what was earned. The earned sum may lie above
         // currentCoins, as combo coins go into it alone.
         EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), d.gm()._coinsEarned);
         EXPECT_GE(d.gm().currentCoins, 30);
         EXPECT_EQ(d.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), -1);
     }},
    {"SideRuleFailsFourSecondsAfterBreach", withSideRule(repeated(3, "A1", 10, 6), 3), 5, 1, nullptr,
     [](LevelDriver& d) {
         // The status turns true when the rule is broken, not when it is kept. With a customer
         // time of 6 a guest with one product leaves after 2 s unserved.
         ASSERT_TRUE(d.runUntil([&] { return d.gm().sideTargetStatus; }));
         double breach = d.levelTime();
         EXPECT_TRUE(d.cm().customerOnTableList.empty());
         ASSERT_TRUE(d.runUntil([&] { return d.gm().hasLevelFailed(); }));
         EXPECT_NEAR(d.levelTime() - breach, 4, kFrame);
         d.run(1);
         EXPECT_TRUE(d.panelShown("LevelFailDialogue"));
         // A broken side rule goes straight to the failure dialog, although the job has guests
         // left and no offer was used.
         EXPECT_FALSE(d.panelShown("WarningDialogue"));
     }},
    {"TimeOutSendsGuestsAwayAndDecidesFiveSecondsLater", withTime(repeated(4, "A1", 1000, 600), 12), 5, 1,
     nullptr,
     [](LevelDriver& d) {
         ASSERT_TRUE(d.runUntil([&] { return d.gm().isTimeOut; }));
         EXPECT_NEAR(d.levelTime(), 12, kFrame);
         // These guests would have waited 200 s, so an empty table shows that the time-out itself
         // sent them off.
         EXPECT_TRUE(d.cm().customerOnTableList.empty());
         int departures = d.gm().customersInOut;
         ASSERT_TRUE(d.runUntil([&] { return d.gm().isGameCompleted; }));
         // Five seconds after 12 gives 17; centring on one frame later accepts anything from 17 s
         // to two frames past it.
         EXPECT_NEAR(d.levelTime(), 17 + kFrame, kFrame);
         EXPECT_EQ(d.gm().customersInOut, departures);  // departures after the time-out count not
     }},
    {"BonusLevelEndsAtThirdAngryCustomer", repeated(8, "A1", 10, 3), 5, 1,
     [] {
         eng::prefs().setInt("BonusLevel", 1);
         eng::prefs().setInt("GemsForBunusLevelPlay", 1);
         eng::prefs().setInt("TotalGemsOfTheGame", 10);
     },
     [](LevelDriver& d) {
         EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), 5);  // a replay costs 5 gems
         EXPECT_EQ(d.gm().uiManager->timerOrCustomer->textOfTask->text, "--");
         // The first two guests pay 1200 coins; the next three run out of patience.
         int served = 0;
         d.runUntil([&] {
             for (auto* c : d.waiting()) {
                 // A served guest can still be among those waiting while the payment is under way;
                 // the overwritten order id keeps that guest from being served twice.
                 if (served >= 2 || c->orderID[0] != "A1") continue;
                 d.serve("A1", 600);
                 ++served;
             }
             return d.gm().hasBonusLevelEnded();
         });
         EXPECT_EQ(d.gm().currentCoins, 1200);
         // 1200 coins hold one full thousand, worth 5 gems, which brings the 5 left after the
         // entry price back to 10.
         EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), 10);  // 5 per full 1000
         EXPECT_EQ(d.eco().SET_GET_TOTAL_COINS_OF_GAME(), 0);  // a bonus level credits no coins
         d.run(0.5);
         EXPECT_TRUE(d.panelShown("LevelOverDialogue"));
         for (size_t i = 0; i < 3; ++i)
             EXPECT_EQ(d.gm().angryCustomerUI->child(i)->getComponent<eng::Image>()->sprite, d.gm().iconAngryCustomer_off);
     }},
    {"DoubleCoinsDoublesPaymentsNotTheCount", job({{"A1"}}, 30, 600), 5, 1,
     [] { eng::prefs().setInt("isDoubleCoinsOn", 1); },
     [](LevelDriver& d) {
         EXPECT_TRUE(d.gm().doubleCoinsOn);
         EXPECT_EQ(d.pref("doubleCoinsBoostCounter"), 1);
         ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(1); }));
         d.serve("A1", 15);
         ASSERT_TRUE(d.runUntil([&] { return d.gm().currentCoins > 0; }, 5));
         // The item is worth 15, so reaching the target of 30 proves that the doubled amount
         // counts toward it.
         EXPECT_EQ(d.gm().currentCoins, 30);
         EXPECT_EQ(d.gm().uiManager->targetedScript->targetCurrent, 30);
         ASSERT_TRUE(d.runUntil([&] { return d.gm().isGameCompleted; }));
         EXPECT_EQ(d.pref("isDoubleCoinsOn"), 0);  // armed boosts are cleared at the verdict
     }},
    {"ComboBonusGoesToCreditedCoinsOnly", repeated(4, "A1", 1000, 600), 5, 1, nullptr,
     [](LevelDriver& d) {
         // All four have to be seated first, because the sends are 5 to 9 s apart and the serves
         // below must follow each other closely.
         ASSERT_TRUE(d.runUntil([&] { return d.waitingCount(4); }));
         // Four items in quick succession climb the combo steps.
         for (int i = 0; i < 4; ++i) {
             d.serve("A1", 25);
             d.run(0.5);
         }
         // Together with the last half second this makes 0.6 s, longer than the 0.51 s an item
         // needs to land.
         d.run(0.1);  // the last item lands
         auto& combo = *d.gm().uiManager->combo;
         EXPECT_EQ(combo.comboCounter, 4);
         ASSERT_TRUE(d.runUntil([&] { return d.gm().customersInOut == 4; }, 10));
         EXPECT_EQ(d.gm().currentCoins, 100);
         // Four payments of 25 make the 100 that counts toward the target; the combo bonus is
         // added only to the sum credited to the player.
         EXPECT_EQ(d.gm()._coinsEarned, 100 + combo.getComboCoins());
         EXPECT_EQ(d.gm().getComboCoins(), combo.getComboCoins());
         EXPECT_EQ(d.gm().uiManager->targetedScript->targetCurrent, 100);
     }},
};

class LevelScenario : public ::testing::TestWithParam<Scenario> {};

// GoogleTest finds this by argument-dependent lookup and prints the scenario's name instead of the
// raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

}  // namespace

TEST_P(LevelScenario, Plays) {
    const Scenario& s = GetParam();
    LevelDriver d;
    if (s.before) {
        // Values are stored after the first engine step and before the start, so that the starting
        // level finds them.
        d.h.step();
        s.before();
    }
    d.start(s.job, s.level, s.jobNumber);
    s.play(d);
}

// The generator turns each row's name into a part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Road, LevelScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEnd, SixthWinAsksForARatingFirst) {
    LevelDriver d;
    d.h.step();
    eng::prefs().setInt("DialogueCounter", 5);
    d.start(repeated(2, "A1", 10, 600));
    // Called directly to reach the win without playing the job.
    d.gm().levelCompleted();
    d.step(20);
    EXPECT_TRUE(d.panelShown("RateDialogue"));
    EXPECT_FALSE(d.panelShown("LevelCompleteDialogue"));
    EXPECT_EQ(eng::timeScale(), 0.f);
    ASSERT_TRUE(d.tap("Dialogs/RateOverlay/RateDialogue/NotNow"));
    // The result is ignored on purpose: a late second answer must change neither the stored values
    // nor the way on to the results.
    d.tap("Dialogs/RateOverlay/RateDialogue/Like");  // answered already
    d.step(20);
    EXPECT_EQ(eng::timeScale(), 1.f);
    EXPECT_TRUE(d.panelShown("LevelCompleteDialogue"));
    EXPECT_EQ(d.pref("DialogueCounter"), 1);
    EXPECT_EQ(d.pref("callRateDialogue"), 0);
    // Two gems show that the win was paid once, although the rating question came before the
    // results.
    EXPECT_EQ(d.eco().SET_GET_TOTAL_GEMS_OF_GAME(), 2);
}

// The large banner of every second win lies along the bottom edge; nothing of the results
// dialog a player taps may lie under it.
TEST(LevelEnd, TheWinDialogsButtonsStayClearOfTheLargeBanner) {
    LevelDriver d;
    d.h.step();
    AdsUtility::initializeMediation(true);
    // One win already counted makes the coming one the second, which is when the large banner is
    // due.
    eng::prefs().setInt("AdsCounterForLevelComplete", 1);
    d.start(repeated(2, "A1", 10, 600));
    d.gm().levelCompleted();
    d.step(240);  // the count-up and the way on
    ASSERT_TRUE(d.panelShown("LevelCompleteDialogue"));
    if (!AdsUtility::isBannerShown(MyBannerViewEnum::Large))
        AdsUtility::showBanner(AdsUtility::kPlacementSuccess, MyBannerViewEnum::Large);
    auto* banner = service_ui::root().findPath("Banners/LargeBanner");
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->activeInHierarchy());
    const eng::Rect b = banner->worldRect();
    auto* dialog = d.h.engine->world.find("Dialogs/ResultsOverlay/LevelCompleteDialogue");
    ASSERT_NE(dialog, nullptr);
    std::vector<eng::Button*> buttons;
    dialog->getComponentsInChildren<eng::Button>(buttons);
    // Guards the loop below, which would pass without checking anything if the search found no
    // buttons.
    ASSERT_GE(buttons.size(), 4u);
    for (auto* button : buttons) {
        const eng::Rect r = button->gameObject().worldRect();
        // Two rectangles are apart when they are separated along at least one axis. Edges that
        // merely touch count as apart: a button starting at y 100 clears a banner that ends there.
        const bool apart = r.y + r.h <= b.y || r.y >= b.y + b.h || r.x + r.w <= b.x || r.x >= b.x + b.w;
        EXPECT_TRUE(apart) << button->gameObject().name << " lies under the large banner";
    }
}
