#pragma once
// THE draw-order rule, in one place. Cameras draw in order of depth (lower first; equal depths in
// the order the cameras were enabled). Within a camera, renderers draw in order of
//   1. sorting layer (lower band first),
//   2. sorting order within the layer (lower first),
//   3. world z, farther first: cameras look along +z, so a larger z is farther and drawn earlier,
//   4. hierarchy order: depth-first, parents before children, siblings in order; the active
//      scene before the persistent one.
// Later draws cover earlier ones.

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

struct CameraKey {
    float depth = 0;
    std::uint64_t enableSequence = 0;
};

constexpr bool CameraDrawsBefore(const CameraKey& a, const CameraKey& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.enableSequence < b.enableSequence;
}

}  // namespace engine
