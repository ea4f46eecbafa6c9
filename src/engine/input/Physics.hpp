#pragma once
// Ray casts against the box colliders that are enabled and active in the hierarchy.
//
// A ray that starts inside a box does not hit that box (only boxes in front of the origin count).
// Of several hits the nearest wins; at equal distances the collider enabled first wins.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Ray.hpp"

namespace engine {

class BoxCollider;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;      // the face's outward normal in world space
    float distance = 0;  // along the ray, in world units
    BoxCollider* collider = nullptr;
};

class Physics {
public:
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    // The nearest hit within `maxDistance` on a layer in `layerMask`; false (and `hit` untouched)
    // when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers);
    // Every hit within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                              int layerMask = DefaultRaycastLayers);

    // Used by BoxCollider.
    static void Register(BoxCollider& collider);
    static void Unregister(BoxCollider& collider);
};

}  // namespace engine
