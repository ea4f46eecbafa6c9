#pragma once
// A half-line: origin and unit direction, in world units.

#include "engine/core/Math.hpp"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
