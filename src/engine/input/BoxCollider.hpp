#pragma once
// A box that ray casts can hit: `center` and `size` in the object's local space, so the box moves,
// rotates and scales with its object. It takes part while enabled and active in the hierarchy; the
// layer is its object's `layer`. A size of 0 along an axis is a flat box (a rectangle facing that
// axis), which a ray crossing its plane still hits.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class BoxCollider : public Component {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
