#pragma once
// The shared, seedable random generator. Every system draws from the one generator in program order,
// so a fixed seed replays the same sequence (xoshiro128** underneath, independent of the C++ library).

#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

class Random {
public:
    // Reseeds the shared generator; the same seed gives the same sequence.
    static void InitState(int seed);

    // A whole number in [min, max): the upper bound is never returned. An empty range (min == max)
    // answers min. Reversed bounds (min > max) answer a number in (max, min].
    static int Range(int min, int max);
    // A float in [min, max], both ends possible. Reversed bounds are swapped.
    static float Range(float min, float max);
    // A float in [0, 1], both ends possible.
    static float Value();
    // A point inside the unit sphere (length <= 1).
    static Vector3 InsideUnitSphere();
    // A point inside the unit circle (length <= 1).
    static Vector2 InsideUnitCircle();

    // Raw 32 random bits from the shared generator.
    static std::uint32_t NextBits();
};

}  // namespace engine
