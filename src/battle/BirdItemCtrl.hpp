#pragma once
// One bird crossing the lane ("BirdItem"). SetData puts it at the lane's end point (from the right) or
// start point (from the left), moved by -0.5 to 0.5 in x and 1.9 to 2.5 up, with a speed from
// `speedMin` to `speedMax` (world units a frame at 60 frames a second; the step is scaled by the frame
// time, so a bird crosses in the same time at any frame rate), and turns its `Container` to face its way.
// It moves each frame unless there is no orchestrator or stage or the battle is paused, and destroys
// itself once past the far end point.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

class BirdItemCtrl : public engine::Component {
public:
    engine::Ref<engine::GameObject> Container;
    float speedMin = 0.04f;
    float speedMax = 0.07f;
    engine::Vector3 translationVector{};
    bool isFromRight = false;

    void SetData(bool fromRight);
    void Update() override;
};
