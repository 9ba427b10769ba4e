/*
 * Writes one damaged value into the store, opens the menu and checks what the game uses in its
 * place. Each case is a pair of functions, one run before the menu opens and one after, and a
 * single parameterised test runs them all. Most values sit at the ends of their integer type,
 * where plain arithmetic would overflow. Cases that correct a value may also check for a log entry
 * naming it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>

#include "frontend/dialog_anim.h"
#include "frontend/menu_fixture.h"
#include "frontend/shop.h"
#include "frontend/timer_on_offer.h"
#include "services/in_app_purchasing.h"
#include "services/m_offer_service.h"

using namespace menu_test;

namespace {

// Ends of the 64-bit range: taking a present-day clock value away from the lowest one no longer
// fits and would overflow.
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();

// A saved value someone edited by hand. The menu must open, use something sane instead and
// say so in the log.
struct HostileCase {
    // Becomes part of the test's name, so it must be unique and use only letters and digits.
    const char* name;
    std::function<void()> store;            // the hostile value, written before the menu opens
    // Takes the base fixture, because cases are defined before any test object exists; what only
    // the derived class offers needs a cast.
    std::function<void(MenuFixture&)> then;  // what the game must do with it
};
// GoogleTest finds this overload by its argument's namespace and prints the name; otherwise it
// would show the struct as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileStoredValue : public MenuFixture, public ::testing::WithParamInterface<HostileCase> {
public:
    int logCount(std::string_view text) const {
        int n = 0;
        // Adds 0 or 1 for each line, so a line that holds the text twice still counts once.
        for (auto& l : logLines) n += l.find(text) != std::string::npos;
        return n;
    }
    std::string dialogTimer() { return energy().textForEnergyRefillTimer->text; }
};

TEST_P(HostileStoredValue, IsReplacedBySomethingSane) {
    // The value has to be in place before the menu opens, as start-up is where the energy and its
    // clocks are read.
    GetParam().store();
    openMenu();
    GetParam().then(*this);
}

// Energy 4 with a countdown of 450 s stored at the last quit.
void countdownStored() {
    MenuFixture::set(GC::firstTimeGiveAssets, 1);
    MenuFixture::set(GC::totalEnergy, 4);
    // The same number as the energy above means nothing changed since the last quit, so the stored
    // 450 seconds are used. A different number makes the menu work the countdown out again.
    MenuFixture::set(GC::energyDownStatus, 4);
    MenuFixture::set(GC::isTimerRunningForEnergy, 1);
    MenuFixture::set(GC::energyTimeToStore, 450);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, HostileStoredValue,
    ::testing::Values(
        HostileCase{"EnergyAtIntMinReadsAsEmpty",
                    [] {
                        MenuFixture::set(GC::firstTimeGiveAssets, 1);
                        MenuFixture::set(GC::totalEnergy, INT_MIN);
                    },
                    [](MenuFixture& f) {
                        EXPECT_EQ(f.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), 0);
                        EXPECT_TRUE(f.active("TopBar/Energy/TimerHolder"));
                        // Energy counts as 0 and not as a huge shortage: five missing points at
                        // ten minutes each give 50.
                        EXPECT_EQ(f.energy().minForCountDown, 50);
                        EXPECT_TRUE(f.logged("stored energy"));
                    }},
        HostileCase{"QuitClockAtInt64MinCountsNoTimeAway",
                    [] {
                        countdownStored();
                        // The time away is the present minus this value, a difference too large
                        // for 64 bits.
                        eng::prefs().setString(GC::energyTimeInMiliSecondsToStore, std::to_string(kI64Min));
                    },
                    [](MenuFixture& f) {
                        // The full 450 seconds are left, 7 x 60 + 30, so no time away was taken
                        // off.
                        EXPECT_EQ(f.energy().textForEnergyRefillTimer->text, " : 7:30");
                        EXPECT_TRUE(f.logged(GC::energyTimeInMiliSecondsToStore));
                    }},
        HostileCase{"RefillClockAtInt64MaxReadsAsNeverStored",
                    [] {
                        countdownStored();
                        MenuFixture::set(GC::energyDownStatus, 5);  // energy changed: the countdown is recomputed
                        MenuFixture::set(GC::isEnergyTimeInMiliSecondsStoreForDifference, 1);
                        eng::prefs().setString(GC::energyTimeInMiliSecondsForDifference, std::to_string(kI64Max));
                    },
                    [](MenuFixture& f) {
                        // The default start lies long ago, so the refill is overdue: the
                        // countdown runs out the 30 seconds left and fills the bar.
                        EXPECT_TRUE(f.logged(GC::energyTimeInMiliSecondsForDifference));
                        // 35 seconds of frames, a little more than the 30 seconds still to run.
                        f.h.step(35 * 60);
                        EXPECT_EQ(f.eco().SET_GET_TOTAL_ENERGY_OF_GAME(), 5);
                    }},
        HostileCase{"PriceBelowZeroPaysTheDesignPriceAndIsLoggedOnce",
                    [] { MenuFixture::set(GC::priceOfPatty, -100000); },
                    [](MenuFixture& f) {
                        EXPECT_EQ(f.eco().PRICE_OF_PATTY(), 10);
                        // Read a second time on purpose: the design price comes back again, but
                        // the log must still hold one entry.
                        EXPECT_EQ(f.eco().PRICE_OF_PATTY(), 10);
                        // The cast is valid because these functions are only ever handed the
                        // HostileStoredValue running the test.
                        auto& t = static_cast<HostileStoredValue&>(f);
                        EXPECT_EQ(t.logCount(GC::priceOfPatty), 1);
                    }},
        HostileCase{"CookingTimerAtIntMaxCooksForTheDesignTime",
                    [] { MenuFixture::set(GC::timerOfCookingPattyStove, INT_MAX); },
                    [](MenuFixture& f) { EXPECT_EQ(f.eco().TIMER_OF_COOKING_PATTY_STOVE(), 4); }},
        HostileCase{"AnUpgradedTimerInRangeIsKept",
                    [] { MenuFixture::set(GC::timerOfBurningPattyStove, 15); },
                    [](MenuFixture& f) { EXPECT_EQ(f.eco().TIMER_OF_BURNING_PATTY_STOVE(), 15); }},
        HostileCase{"OfferEndingAtInt64MinHasEnded",
                    [] {},
                    [](MenuFixture& f) {
                        auto& shop = *f.h.scene().findDeep("ShopDialog")->getComponent<Shop>();
                        // The shop is opened and given 20 frames first, so its own refresh is over
                        // before the record below is added.
                        popup::open(shop.gameObject());
                        f.h.step(20);
                        // A record read from the offer file after the shop's own refresh.
                        SpecialOfferRecord r;
                        r.id = "o";
                        r.product = Shop::coinPackId(1);
                        r.countFactor = 2;
                        // Time left is the end minus the present. If that wrapped round, it would
                        // turn into a huge positive number and the offer would seem to run on.
                        r.finishedTime = kI64Min;
                        mOfferService::Instance()->OfferList.push_back(r);
                        // The doubled factor and the visible panel are the state of a running
                        // offer. Both have to be undone when it ends, the factor going back to 1.
                        InAppPurchasing::instance().find(r.product)->countFactor = 2;
                        auto& pack = shop.coinPacks[0];
                        pack.NewPanel->setActive(true);
                        pack._timer->StartTimer(r.product);
                        ASSERT_EQ(pack._timer->finishedTime(), kI64Min);
                        // The timer acts on the ended offer during the frames, not when it is
                        // started.
                        f.h.step(2);
                        EXPECT_LT(pack._timer->offerTimeLeft(), 0);
                        EXPECT_FALSE(pack.NewPanel->activeSelf());
                        EXPECT_FLOAT_EQ(InAppPurchasing::instance().find(r.product)->countFactor, 1);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
