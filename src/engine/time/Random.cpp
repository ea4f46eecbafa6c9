/*
 * Produces the engine's random numbers from one static generator with 128 bits of state. Integers,
 * floats and points all draw from Next, so an added or removed draw shifts the results of later
 * ones. The generator starts from a fixed seed, and InitState replaces the whole state.
 */
#include "engine/time/Random.hpp"

#include <cmath>

namespace engine {
namespace {

struct Xoshiro128 {
    std::uint32_t s[4];

    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    void Seed(std::uint32_t seed) {
        // SplitMix32-style expansion so neighbouring seeds give unrelated states.
        std::uint32_t z = seed;
        for (auto& word : s) {
            z += 0x9E3779B9u;
            std::uint32_t t = z;
            t = (t ^ (t >> 16)) * 0x85EBCA6Bu;
            t = (t ^ (t >> 13)) * 0xC2B2AE35u;
            word = t ^ (t >> 16);
        }
        // An all-zero state would stay zero under the shifts and xors in Next and give 0 forever.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    std::uint32_t Next() {
        const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
};

Xoshiro128& Generator() {
    static Xoshiro128 generator = [] {
        Xoshiro128 g{};
        g.Seed(0x5EED1234u);
        return g;
    }();
    return generator;
}

// A uniform whole number in [0, n) without modulo bias.
std::uint32_t Below(std::uint32_t n) {
    // Scales the 32-bit draw to n and keeps the high word: with n = 6, a draw of 0x80000000 gives
    // 3.
    const std::uint64_t product = static_cast<std::uint64_t>(Generator().Next()) * n;
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(int seed) {
    Generator().Seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::NextBits() {
    return Generator().Next();
}

int Random::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was.
    if (min == max) return min;
    if (min < max) {
        // Subtracted in 64 bits because the distance between two ints can exceed the int range; it
        // still fits in 32 unsigned bits.
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
    }
    // Reversed bounds: (max, min].
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Range(5, 2) has span 3, so Below gives 0 to 2 and the result is 3, 4 or 5.
    return static_cast<int>(static_cast<std::int64_t>(max) + 1 + Below(span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(Generator().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    if (min > max) std::swap(min, max);
    const float t = Value();
    const float v = min + (max - min) * t;
    // Rounding in the line above could land just past max.
    return v > max ? max : v;
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        // Points are drawn in the enclosing cube and rejected outside the sphere, which keeps them
        // evenly spread. The number of draws therefore varies per call, three for each attempt.
        // Braces fix the order of evaluation as x, y, z, which a replayed sequence depends on.
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
