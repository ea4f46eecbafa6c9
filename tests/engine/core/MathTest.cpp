// The engine's own rounding against the C library's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.hpp"

using namespace engine;

// Compares bit patterns because == treats 0.0 and -0.0 as equal, while -0.3 has to give -0.0.
// nearbyint follows the current rounding mode; in the default one ties go to the even number, so
// 0.5 gives 0, while 1.5 and 2.5 both give 2.
TEST(NearestWhole, GivesTheLibrarysNearestWholeNumberToTheBitAndSign) {
    // 0.49999997 is the largest float below 0.5; adding 0.5 to it already rounds to 1. From
    // 4194304 floats are 0.5 apart, and from 8388608 they have no fraction left.
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.3f,
                                 -0.3f,
                                 0.5f,
                                 -0.5f,
                                 1.5f,
                                 -1.5f,
                                 2.5f,
                                 -2.5f,
                                 0.49999997f,
                                 -0.49999997f,
                                 4194303.5f,
                                 -4194303.5f,
                                 4194304.0f,
                                 -4194304.0f,
                                 4194304.5f,
                                 -4194304.5f,
                                 8388607.5f,
                                 -8388607.5f,
                                 8388609.0f,
                                 1e20f,
                                 -1e20f,
                                 1e-40f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    // Around every half and whole number over the range screen corners take, and a little either side.
    for (int k = -6000; k <= 6000; ++k) {
        // Covers -3000 to 3000 in steps of 0.5.
        const float v = 0.5f * static_cast<float>(k);
        values.push_back(v);
        values.push_back(std::nextafter(v, 1e9f));
        values.push_back(std::nextafter(v, -1e9f));
        values.push_back(v + 0.25f);
    }
    for (const float v : values)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(Mathf::NearestWhole(v)),
                  std::bit_cast<std::uint32_t>(std::nearbyint(v)))
            << v;
    // Checked apart from the list, since NaNs may differ in their bits.
    EXPECT_TRUE(std::isnan(Mathf::NearestWhole(std::numeric_limits<float>::quiet_NaN())));
}
