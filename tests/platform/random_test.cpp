/*
 * Checks the ranges and the repeatability of eng::Random by drawing many values and looking at
 * what turns up. Integer ranges leave out the upper bound and give the lower one when empty; float
 * ranges may reach both ends and accept them in either order. Each test seeds its own generators
 * with fixed numbers, so a run repeats exactly and no test depends on another.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

TEST(Random, IntRangeExcludesMaxAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {30, 40}, {3, 4}, {0, 2}, {-3, -1}};
    eng::Random rng(1234);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            int v = rng.range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            seen.insert(v);
        }
        // {-5, 5} must yield the ten values -5 to 4; after 4000 draws, missing one by chance is
        // practically impossible.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST(Random, EmptyIntRangeGivesMin) {
    eng::Random rng(7);
    const std::pair<int, int> cases[] = {{5, 5}, {7, 3}, {0, -1}, {INT_MAX, INT_MIN}};
    for (auto [min, max] : cases) {
        for (int i = 0; i < 20; ++i) EXPECT_EQ(rng.range(min, max), min) << min << ".." << max;
    }
}

TEST(Random, FullIntRangeStaysInside) {
    eng::Random rng(99);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatRangeIsInclusiveAndSpread) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0, 1}, {-2, 2}, {30, 39}, {5, 5}, {1e-6f, 2e-6f}, {10, -10}};
    eng::Random rng(42);
    for (const auto& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Starting from the opposite ends lets the first draw replace both.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 4000; ++i) {
            float v = rng.range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Draws cover the range rather than clumping at one end.
        EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f) << c.min << ".." << c.max;
        // For {30, 39} this asks for a draw of at least 38.91.
        EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f) << c.min << ".." << c.max;
    }
}

TEST(Random, ValueStaysInTheUnitInterval) {
    eng::Random rng(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = rng.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
    }
    // The mean of 10000 even draws strays by about 0.003, so 0.02 is roughly seven deviations.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random a(2024), b(2024), c(2025);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.range(0, 1000));
        fromB.push_back(b.range(0, 1000));
        fromC.push_back(c.range(0, 1000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    a.seed(2024);
    EXPECT_EQ(a.range(0, 1000), fromA[0]);
}

}  // namespace
