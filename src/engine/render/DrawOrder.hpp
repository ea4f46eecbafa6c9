#pragma once
// THE draw-order rule, in one place. Cameras draw in order of depth (lower first; equal depths in
// the order the cameras were enabled). Within a camera, renderers draw in order of
//   1. sorting layer (lower band first),
//   2. sorting order within the layer (lower first),
//   3. world z, farther first: cameras look along +z, so a larger z is farther and drawn earlier,
//   4. hierarchy order: depth-first, parents before children, siblings in order; the active
//      scene before the persistent one.
// Later draws cover earlier ones.

#include <bit>
#include <cstdint>

namespace engine {

struct DrawKey {
    int layer = 0;               // sorting layer value
    int order = 0;               // sorting order
    float z = 0;                 // world z of the renderer's object
    std::uint32_t sequence = 0;  // hierarchy order
};

constexpr bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

// A DrawKey as two words that compare as unsigned numbers in the same order as DrawsBefore, high word
// first: cheaper to sort on than four fields. Equal zs of either sign compare equal, as they do there.
struct PackedDrawKey {
    std::uint64_t high = 0;  // layer, then order
    std::uint64_t low = 0;   // z (farther first), then sequence
};

constexpr std::uint64_t OrderedBits(int v) {
    return static_cast<std::uint32_t>(v) ^ 0x80000000u;
}

constexpr PackedDrawKey Pack(const DrawKey& k) {
    // A float's bits as an unsigned number that grows with the float; then turned around, so that a
    // larger z comes first.
    const float z = k.z == 0 ? 0.0f : k.z;
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(z);
    const std::uint32_t rising = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return {OrderedBits(k.layer) << 32 | OrderedBits(k.order),
            static_cast<std::uint64_t>(~rising) << 32 | k.sequence};
}

constexpr bool DrawsBefore(const PackedDrawKey& a, const PackedDrawKey& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
}

struct CameraKey {
    float depth = 0;
    std::uint64_t enableSequence = 0;
};

constexpr bool CameraDrawsBefore(const CameraKey& a, const CameraKey& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.enableSequence < b.enableSequence;
}

}  // namespace engine
