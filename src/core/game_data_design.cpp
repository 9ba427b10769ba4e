#include "core/game_data_design.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/level_job.h"
#include "core/products_game.h"
#include "platform/json.h"

namespace {

enum class Limit { Customers, Time };
enum class Goal { Coins, Dishes, ThumbsUp };

// Side rules: 0 none, 1 no burning, 2 no throwing away, 3 no angry customer; kRotate cycles
// through the three by level so that neighbouring levels differ.
constexpr int kRotate = -1;

struct JobDesign {
    Limit limit;
    int from, to;  // customers or seconds, on the band's first level and on its last
    Goal goal;
    // The target as a share of the job's estimate (see makeJob), on the band's first level; a
    // timed job's estimate is one product at a time at kSecondsPerProduct, which a kitchen
    // with several stoves beats, so its shares run above 100.
    int percent;
    int sideRule;
    int percentTo = 0;  // the share on the band's last level; 0: the same all through
};

// A kitchen item (an index into the scene's list of unlockable items) that a level opens;
// written into every job of the level, whichever is played first.
struct UnlockAt {
    int level;
    int item;
};

struct BandDesign {
    int restaurant;
    int first, last;
    // Products added to the restaurant's menu in this band; "A2@3": ordered from level 3 on.
    std::string_view menu;
    int minOrders, maxOrders;  // products per customer
    int patienceFrom, patienceTo;
    int keyJob;  // 1..3; 0: no key
    std::array<JobDesign, 3> jobs;
    std::span<const UnlockAt> unlocks;
    bool bonus = false;
};

// A kitchen's unlockable items, as indices into its unlockItemsbyLevel, each with the level
// that opens it; every later level of the range lists the item again, so a level started
// directly still has it.
template <size_t N>
constexpr size_t unlockCount(const std::array<int, N>& from, int first, int last) {
    size_t n = 0;
    for (int level = first; level <= last; ++level)
        for (int f : from) n += f <= level ? 1 : 0;
    return n;
}
template <const auto& From, int First, int Last>
constexpr auto unlocksOf() {
    std::array<UnlockAt, unlockCount(From, First, Last)> out{};
    size_t n = 0;
    for (int level = First; level <= Last; ++level)
        for (int item = 0; item < static_cast<int>(From.size()); ++item)
            if (From[static_cast<size_t>(item)] <= level) out[n++] = {level, item};
    return out;
}

// Restaurant 0: 0 tomato salad, 1 lettuce salad, 2 ketchup, 3 fish sauce, each opened on the
// level that first orders its dish tier (its hint plays there); 4 the juice jug and its
// glasses and 5 the cake maker, opened on the level that first orders juice or cake; 6 the
// cupcake tray, ahead of the levels with less patient customers.
constexpr std::array<int, 7> kR0ItemFrom{3, 4, 5, 7, 11, 14, 9};
constexpr auto kR0Unlocks1 = unlocksOf<kR0ItemFrom, 1, 5>();
constexpr auto kR0Unlocks2 = unlocksOf<kR0ItemFrom, 6, 10>();
constexpr auto kR0Unlocks3 = unlocksOf<kR0ItemFrom, 11, 20>();
// The bonus level orders the whole menu, so its kitchen opens everything.
constexpr auto kR0UnlocksBonus = unlocksOf<kR0ItemFrom, kBonusLevelTable1, kBonusLevelTable1>();

// Restaurant 2 (dosa, poori): 0 dosa salad, 1 onion cutter and its plates, 2 dosa sauce,
// 3 poori sauce, each on the level that first orders its dish tier; 4 the gol gappy station
// and 5 the lassi station, on the level that first orders gol gappy or lassi.
constexpr std::array<int, 6> kR2ItemFrom{43, 47, 51, 61, 45, 49};
constexpr auto kR2Unlocks1 = unlocksOf<kR2ItemFrom, 41, 50>();
constexpr auto kR2Unlocks2 = unlocksOf<kR2ItemFrom, 51, 60>();
constexpr auto kR2Unlocks3 = unlocksOf<kR2ItemFrom, 61, 70>();
constexpr auto kR2Unlocks4 = unlocksOf<kR2ItemFrom, 71, 80>();
// Restaurant 3 (jalaibi, pratha): 0 kheer, 1 pratha sauce mixer, 2 gulab jaman, 3 pratha
// salad; 4 the tandoor station and 5 the sugarcane station.
constexpr std::array<int, 6> kR3ItemFrom{83, 87, 93, 95, 85, 89};
constexpr auto kR3Unlocks1 = unlocksOf<kR3ItemFrom, 81, 90>();
constexpr auto kR3Unlocks2 = unlocksOf<kR3ItemFrom, 91, 100>();
constexpr auto kR3Unlocks3 = unlocksOf<kR3ItemFrom, 101, 110>();
constexpr auto kR3Unlocks4 = unlocksOf<kR3ItemFrom, 111, 120>();

// Restaurant 4 (shawarma, mandi): 0 garlic sauce, 1 mandi salad, 2 fries cutter, 3 mandi
// sauce, on the level that first orders their tier; 4 the hummus station and 5 the coffee
// station, on the level that first orders hummus or coffee.
constexpr std::array<int, 6> kR4ItemFrom{123, 124, 125, 127, 131, 134};
constexpr auto kR4Unlocks1 = unlocksOf<kR4ItemFrom, 121, 130>();
constexpr auto kR4Unlocks2 = unlocksOf<kR4ItemFrom, 131, 140>();
constexpr auto kR4Unlocks3 = unlocksOf<kR4ItemFrom, 141, 150>();
constexpr auto kR4Unlocks4 = unlocksOf<kR4ItemFrom, 151, 160>();
// Restaurant 5 (skewers, tempora): 0 skewer sauce, 1 broccoli, 2 herbs, 3 tempora sauce;
// 4 the sweet strawberry station and 5 the Thai juice station.
constexpr std::array<int, 6> kR5ItemFrom{163, 164, 165, 167, 171, 174};
constexpr auto kR5Unlocks1 = unlocksOf<kR5ItemFrom, 161, 170>();
constexpr auto kR5Unlocks2 = unlocksOf<kR5ItemFrom, 171, 180>();
constexpr auto kR5Unlocks3 = unlocksOf<kR5ItemFrom, 181, 190>();
constexpr auto kR5Unlocks4 = unlocksOf<kR5ItemFrom, 191, 200>();

constexpr Limit C = Limit::Customers;
constexpr Limit T = Limit::Time;
constexpr Goal kCoins = Goal::Coins;
constexpr Goal kDishes = Goal::Dishes;
constexpr Goal kThumbs = Goal::ThumbsUp;

// Restaurant 1: 0 onion salad, 1 rice sauce, 2 barbecue sauce, 3 rice salad, each on the
// level that first orders its dish tier (its hint plays there); 4 the soda fountain and
// 5 the pie oven, on the level that first orders soda or pie; 6 the cupcake tray, ahead of
// the levels with less patient customers.
constexpr std::array<int, 7> kR1ItemFrom{23, 24, 25, 27, 29, 28, 31};
constexpr auto kR1Unlocks1 = unlocksOf<kR1ItemFrom, 21, 25>();
constexpr auto kR1Unlocks2 = unlocksOf<kR1ItemFrom, 26, 30>();
constexpr auto kR1Unlocks3 = unlocksOf<kR1ItemFrom, 31, 40>();
constexpr auto kR1UnlocksBonus = unlocksOf<kR1ItemFrom, kBonusLevelTable2, kBonusLevelTable2>();

// Targets and patience: across a restaurant each job's share rises and patience falls, so a
// quick player (the campaign bot) wins its first levels by about half the target and its last
// by about a tenth; the next restaurant starts gentle again, with patient customers while its
// kitchen has no upgrades yet.
// Keys: the level map asks for 10 more keys every ten levels (10 keys for levels 11-20 up to
// 190 for 191-200), and a level gives at most one key, so every level carries one, on job 1:
// winning each level once keeps the player level with the gates. Jobs 2 and 3 are replays
// for gems with bigger targets and side rules.
// Restaurant 0 serves patty burgers and fish buns, their tiers following the add-ons as the
// kitchen opens them, then juice and cake once their machines open.
const std::array<BandDesign, 24> kBands{{
    // Restaurant 0: levels 1-20.
    {0, 1, 5, "A1 B1 A2@3 B2@4", 1, 1, 90, 85, 1,
     {{{C, 5, 7, kCoins, 65, 0, 66}, {C, 6, 8, kDishes, 62, 0, 69},
       {T, 80, 90, kCoins, 115, 0, 113}}},
     kR0Unlocks1},
    {0, 6, 10, "A3@6 B3@8", 1, 2, 85, 80, 1,
     {{{C, 7, 9, kCoins, 63, 0, 68}, {T, 90, 100, kDishes, 146, 0, 167},
       {C, 8, 10, kThumbs, 61, kRotate, 70}}},
     kR0Unlocks2},
    {0, 11, 20, "D1@11 C1@14", 1, 2, 80, 72, 1,
     {{{C, 9, 12, kCoins, 68, 0, 83}, {T, 100, 130, kDishes, 180, kRotate, 204},
       {C, 10, 14, kThumbs, 74, kRotate, 84}}},
     kR0Unlocks3},
    // Restaurant 1: levels 21-40.
    {1, 21, 25, "A1_0 B1_0 A2_0@23 B2_0@24 A3_0@25", 1, 1, 112, 106, 1,
     {{{C, 6, 8, kCoins, 58, 0, 57}, {C, 7, 9, kDishes, 71, 0, 70},
       {T, 90, 100, kCoins, 96, kRotate, 80}}},
     kR1Unlocks1},
    {1, 26, 30, "B3_0@27 C1_0@28 D1_0@29", 1, 2, 106, 96, 1,
     {{{C, 8, 10, kCoins, 60, 0, 62}, {T, 100, 110, kDishes, 135, kRotate, 187},
       {C, 9, 11, kThumbs, 20, kRotate, 73}}},
     kR1Unlocks2},
    {1, 31, 40, "", 1, 2, 96, 80, 1,
     {{{C, 10, 13, kCoins, 64, 0, 72}, {T, 110, 140, kDishes, 169, kRotate, 205},
       {C, 11, 15, kThumbs, 78, kRotate, 86}}},
     kR1Unlocks3},
    // Restaurant 2: levels 41-80.
    {2, 41, 50, "A1_1 B1_1 A2_1@43 D1_1@45 B2_1@47 C1_1@49", 1, 1, 112, 106, 1,
     {{{C, 6, 9, kCoins, 62, 0, 63}, {C, 7, 10, kDishes, 72, 0, 65},
       {T, 90, 110, kCoins, 90, kRotate, 100}}},
     kR2Unlocks1},
    {2, 51, 60, "A3_1@51", 1, 2, 106, 96, 1,
     {{{C, 9, 11, kCoins, 65, 0, 64}, {T, 110, 120, kDishes, 85, kRotate, 176},
       {C, 10, 12, kThumbs, 50, kRotate, 69}}},
     kR2Unlocks2},
    {2, 61, 70, "B3_1@61", 1, 2, 96, 86, 1,
     {{{C, 11, 13, kCoins, 66, 0, 75}, {T, 120, 130, kDishes, 172, kRotate, 178},
       {C, 12, 14, kThumbs, 69, kRotate, 81}}},
     kR2Unlocks3},
    {2, 71, 80, "", 1, 3, 86, 78, 1,
     {{{C, 12, 14, kCoins, 73, kRotate, 80}, {T, 130, 150, kDishes, 253, kRotate, 274},
       {C, 13, 16, kThumbs, 84, kRotate, 89}}},
     kR2Unlocks4},
    // Restaurant 3: levels 81-120.
    {3, 81, 90, "A1_2 B1_2 A2_2@83 D1_2@85 B2_2@87 C1_2@89", 1, 1, 100, 92, 1,
     {{{C, 7, 9, kCoins, 50, 0}, {C, 7, 10, kDishes, 65, 0}, {T, 90, 110, kCoins, 75, kRotate}}},
     kR3Unlocks1},
    {3, 91, 100, "A3_2@93 B3_2@95", 1, 2, 92, 86, 1,
     {{{C, 9, 11, kCoins, 69, 0}, {T, 110, 120, kDishes, 140, kRotate},
       {C, 10, 12, kThumbs, 63, kRotate}}},
     kR3Unlocks2},
    {3, 101, 110, "", 1, 2, 86, 80, 1,
     {{{C, 11, 13, kCoins, 76, 0}, {T, 120, 130, kDishes, 183, kRotate},
       {C, 12, 14, kThumbs, 72, kRotate}}},
     kR3Unlocks3},
    {3, 111, 120, "", 1, 3, 80, 74, 1,
     {{{C, 12, 14, kCoins, 84, kRotate}, {T, 130, 150, kDishes, 266, kRotate},
       {C, 13, 16, kThumbs, 79, kRotate}}},
     kR3Unlocks4},
    // Restaurant 4: levels 121-160.
    {4, 121, 130, "A1_3 B1_3 A2_3@123 B2_3@124 A3_3@125 B3_3@127", 1, 1, 100, 92, 1,
     {{{C, 6, 9, kCoins, 82, 0}, {C, 7, 10, kDishes, 65, 0}, {T, 90, 110, kCoins, 120, kRotate}}},
     kR4Unlocks1},
    {4, 131, 140, "C1_3@131 D1_3@134", 1, 2, 92, 86, 1,
     {{{C, 9, 11, kCoins, 77, 0}, {T, 110, 120, kDishes, 167, kRotate},
       {C, 10, 12, kThumbs, 62, kRotate}}},
     kR4Unlocks2},
    {4, 141, 150, "", 1, 2, 86, 80, 1,
     {{{C, 11, 13, kCoins, 91, 0}, {T, 120, 130, kDishes, 182, kRotate},
       {C, 12, 14, kThumbs, 76, kRotate}}},
     kR4Unlocks3},
    {4, 151, 160, "", 1, 3, 80, 74, 1,
     {{{C, 12, 14, kCoins, 98, kRotate}, {T, 130, 150, kDishes, 267, kRotate},
       {C, 13, 16, kThumbs, 74, kRotate}}},
     kR4Unlocks4},
    // Restaurant 5: levels 161-200.
    {5, 161, 170, "A1_4 B1_4 A2_4@163 B2_4@164 A3_4@165 B3_4@167", 1, 1, 110, 100, 1,
     {{{C, 6, 9, kCoins, 67, 0}, {C, 7, 10, kDishes, 54, 0}, {T, 90, 110, kCoins, 99, kRotate}}},
     kR5Unlocks1},
    {5, 171, 180, "C1_4@171 D1_4@174", 1, 2, 102, 94, 1,
     {{{C, 9, 11, kCoins, 71, 0}, {T, 110, 120, kDishes, 115, kRotate},
       {C, 10, 12, kThumbs, 58, kRotate}}},
     kR5Unlocks2},
    {5, 181, 190, "", 1, 2, 92, 84, 1,
     {{{C, 11, 13, kCoins, 78, 0}, {T, 120, 130, kDishes, 179, kRotate},
       {C, 12, 14, kThumbs, 70, kRotate}}},
     kR5Unlocks3},
    {5, 191, 200, "", 1, 3, 84, 76, 1,
     {{{C, 12, 14, kCoins, 93, kRotate}, {T, 130, 150, kDishes, 239, kRotate},
       {C, 13, 16, kThumbs, 74, kRotate}}},
     kR5Unlocks4},
    // Bonus levels: customers come without end on the whole menu of the restaurant; the
    // coins earned turn into gems, so the target only fills the bar.
    {0, kBonusLevelTable1, kBonusLevelTable1, "", 1, 2, 80, 80, 0,
     {{{C, 12, 12, kCoins, 100, 0}, {C, 12, 12, kCoins, 100, 0}, {C, 12, 12, kCoins, 100, 0}}},
     kR0UnlocksBonus, true},
    {1, kBonusLevelTable2, kBonusLevelTable2, "", 1, 2, 80, 80, 0,
     {{{C, 12, 12, kCoins, 100, 0}, {C, 12, 12, kCoins, 100, 0}, {C, 12, 12, kCoins, 100, 0}}},
     kR1UnlocksBonus, true},
}};

// A rough guess of what a served product pays, used only to size coin targets: dishes grow
// by tier and by restaurant, single items pay less.
int estimatedCoins(std::string_view id) {
    const int restaurant = ProductCatalogue::restaurantOfProduct(id);
    if (restaurant < 0) return 0;
    const char kind = id[0];
    if (kind == 'C' || kind == 'D') return 6 + 3 * restaurant;
    const int tier = id[1] - '0';
    return 10 + 4 * restaurant + 4 * (tier - 1);
}

// Seconds per product in a timed job's estimate: one product at a time, as at a single stove.
constexpr int kSecondsPerProduct = 7;
// A timed job lists more customers than the clock lets through, so it never runs dry.
constexpr int kSecondsPerListedCustomer = 5;
constexpr int kExtraListedCustomers = 4;
constexpr uint64_t kSeed = 0x5eed'6b17'c4e5'0001ULL;

// SplitMix64: small, and the same numbers on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int range(int lo, int hi) {  // lo..hi inclusive
        return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1));
    }

private:
    uint64_t state_;
};

struct MenuItem {
    std::string id;
    int fromLevel;
};

// Parses "A1 B1 A2@3" into items; a product without "@" is ordered from the band's start.
void addToMenu(std::vector<MenuItem>& menu, std::string_view text, int bandFirst) {
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        if (end > pos) {
            std::string_view word = text.substr(pos, end - pos);
            int from = bandFirst;
            if (size_t at = word.find('@'); at != std::string_view::npos) {
                const std::string_view digits = word.substr(at + 1);
                std::from_chars(digits.data(), digits.data() + digits.size(), from);
                word = word.substr(0, at);
            }
            menu.push_back({std::string(word), from});
        }
        pos = end;
    }
}

int lerp(int from, int to, int level, int first, int last) {
    if (last <= first) return from;
    const double t = static_cast<double>(level - first) / (last - first);
    return static_cast<int>(from + (to - from) * t + 0.5);
}

int roundTo(int value, int step) { return std::max(step, (value + step / 2) / step * step); }

eng::Json makeJob(const BandDesign& band, const std::vector<MenuItem>& menu, int level, int job) {
    const JobDesign& d = band.jobs[static_cast<size_t>(job - 1)];
    Rng rng(kSeed ^ (static_cast<uint64_t>(level) * 131 + static_cast<uint64_t>(job)));

    std::vector<std::string> available, fresh;
    for (const auto& m : menu) {
        if (m.fromLevel <= level) available.push_back(m.id);
        if (m.fromLevel == level && !band.bonus) fresh.push_back(m.id);
    }

    if (available.empty()) available.emplace_back(ProductCatalogue::productIds()[0]);
    const int amount = lerp(d.from, d.to, level, band.first, band.last);
    const int customers = d.limit == Limit::Customers
                              ? amount
                              : amount / kSecondsPerListedCustomer + kExtraListedCustomers;

    eng::Json list = eng::Json::array();
    int products = 0, coins = 0;
    for (int c = 0; c < customers; ++c) {
        eng::Json customer = eng::Json::object();
        const int count = rng.range(band.minOrders, band.maxOrders);
        for (int o = 0; o < count; ++o) {
            // The level that adds a product lets its first customers show it off.
            const std::string& id = o == 0 && static_cast<size_t>(c) < fresh.size()
                                        ? fresh[static_cast<size_t>(c)]
                                        : available[rng.next() % available.size()];
            customer[std::string(kJobOrderPrefix) + std::to_string(o + 1)] = id;
            coins += estimatedCoins(id);
        }
        products += count;
        list.push_back(std::move(customer));
    }

    // What the job's customers could bring: all of them in a customer-limited job, as many as
    // the clock lets a steady player serve in a timed one.
    const double perCustomer = static_cast<double>(products) / customers;
    double served = customers;
    if (d.limit == Limit::Time)
        served = std::min<double>(customers, amount / (kSecondsPerProduct * perCustomer));
    const int percent = d.percentTo > 0 ? lerp(d.percent, d.percentTo, level, band.first, band.last) : d.percent;
    const double share = percent / 100.0;
    int coinsTarget = 0, dishesTarget = 0, thumbsTarget = 0;
    switch (d.goal) {
        case Goal::Coins:
            coinsTarget = roundTo(static_cast<int>(share * served * coins / customers), 5);
            break;
        case Goal::Dishes:
            dishesTarget = std::max(1, static_cast<int>(share * served * perCustomer + 0.5));
            break;
        case Goal::ThumbsUp:
            thumbsTarget = std::max(1, static_cast<int>(share * served + 0.5));
            break;
    }

    const int patience = band.patienceFrom == band.patienceTo
                             ? band.patienceFrom
                             : lerp(band.patienceFrom, band.patienceTo, level, band.first, band.last);
    // Replays are a little less patient.
    const int customerTime = patience * (100 - 5 * (job - 1)) / 100;
    const int sideRule = d.sideRule == kRotate ? 1 + (level + job) % 3 : d.sideRule;

    eng::Json unlock = eng::Json::array();
    for (const auto& u : band.unlocks)
        if (u.level == level) unlock.push_back(u.item);

    eng::Json obj = eng::Json::object();
    obj[std::string(kJobTime)] = d.limit == Limit::Time ? amount : 0;
    obj[std::string(kJobDishes)] = dishesTarget;
    obj[std::string(kJobThumbsUp)] = thumbsTarget;
    obj[std::string(kJobCoins)] = coinsTarget;
    obj[std::string(kJobKey)] = job == band.keyJob ? 1 : 0;
    obj[std::string(kJobCustomerTime)] = customerTime;
    obj[std::string(kJobSideTarget)] = sideRule;
    obj[std::string(kJobGpNumber)] = band.restaurant;
    obj[std::string(kJobUnlockItems)] = std::move(unlock);
    obj[std::string(kJobCustomers)] = std::move(list);
    return obj;
}

}  // namespace

std::string generateGameData() {
    const int rows = std::max_element(kBands.begin(), kBands.end(), [](auto& a, auto& b) {
                         return a.last < b.last;
                     })->last;
    std::vector<std::vector<eng::Json>> levels(static_cast<size_t>(rows) + 1);
    std::array<std::vector<MenuItem>, 6> menus;
    for (const auto& band : kBands) {
        auto& menu = menus[static_cast<size_t>(band.restaurant)];
        addToMenu(menu, band.menu, band.first);
        for (int level = band.first; level <= band.last; ++level)
            for (int job = 1; job <= 3; ++job)
                levels[static_cast<size_t>(level)].push_back(makeJob(band, menu, level, job));
    }

    // One job per line keeps the file readable and its diffs small.
    std::string out = "[\n[\n[]";
    for (size_t level = 1; level < levels.size(); ++level) {
        out += ",\n[";
        for (size_t j = 0; j < levels[level].size(); ++j) {
            out += j ? ",\n [" : "\n [";
            out += levels[level][j].dump();
            out += "]";
        }
        out += "\n]";
    }
    out += "\n]\n]\n";
    return out;
}
