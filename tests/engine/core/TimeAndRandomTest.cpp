/*
 * Checks the clocks under a fixed frame step and the random generator under a fixed seed. The
 * clock test steps a host, pauses game time and compares scaled with unscaled readings; the random
 * tests reseed first, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"

using namespace engine;

TEST(Clocks, GameTimeStopsAtTimeScaleZeroWhileRealTimeGoesOn) {
    TestHost host(0.5f);
    host.Frames(2);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    host.SetTimeScale(0);
    host.Frames(2);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    // Four frames of 0.5 s, two of them paused; game time stopped at 1.0 after the first two.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
    EXPECT_EQ(Time::frameCount(), 4u);
}

TEST(Random, FixedSeedReplaysTheSameSequence) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    std::vector<int> b;
    for (int i = 0; i < 20; ++i)
        b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
}

TEST(Random, RangesAtTheirBounds) {
    Random::InitState(7);
    struct IntCase {
        int min, max;
        std::set<int> allowed;
    };
    const IntCase cases[] = {
        {0, 2, {0, 1}},  // the upper bound is never returned
        {5, 5, {5}},     // an empty range answers its minimum
        {1, 0, {1}},     // reversed: (max, min]
        {10, 5, {6, 7, 8, 9, 10}},
        {-3, -1, {-3, -2}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // Enough draws for each allowed value to turn up, so comparing the sets catches missing
        // values as well as forbidden ones.
        for (int i = 0; i < 2000; ++i)
            seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max;
    }
    // Start on the wrong sides of the range, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Range(0.4f, 0.6f);
        ASSERT_GE(v, 0.4f);
        ASSERT_LE(v, 0.6f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The margin is 1/2000 of the range, so about 100 of the 200000 draws should fall into it at
    // each end.
    EXPECT_LT(lo, 0.4001f);
    EXPECT_GT(hi, 0.5999f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LE(Random::InsideUnitSphere().Magnitude(), 1.0001f);
}
