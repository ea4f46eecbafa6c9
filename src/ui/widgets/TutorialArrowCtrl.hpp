#pragma once
// The tutorials' pointing arrow: it follows a target on screen every frame, standing beside it on
// the side it points from and rotated by `angle` (degrees; at 0 it stands above the target pointing
// down, 90 to its left pointing right, 180 below pointing up, -90 to its right pointing left; any
// other angle only rotates it, over the target). The picture (`Arrow`) stays hidden from SetTarget
// until the arrow's first placement. UIController::ShowTutorialArrow makes one and moves it. While it
// has a target it stays the last of its siblings, so a window opened after it does not cover it.
//
// The distance from the target is half a world unit of the battle camera, turned into screen pixels
// (a target on an interface canvas has no world units of its own).

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialArrowCtrl : public engine::Component {
public:
    static constexpr const char* kTemplate = "TutorialArrow";

    engine::Ref<engine::GameObject> Arrow;
    float angle = 0;

    // Hides the picture, keeps the target and moves the arrow above its siblings.
    void SetTarget(engine::GameObject* target);
    void SetAngle(float value) { angle = value; }
    engine::GameObject* target() const { return _target.get(); }

    void LateUpdate() override;

    // The side offset for an angle, in world units of the battle camera: 0 (0, 0.5), 90 (-0.5, 0),
    // 180 (0, -0.5), -90 (0.5, 0), any other (0, 0).
    static engine::Vector2 OffsetFor(float angle);

    static void RegisterTemplate();

private:
    void Place();

    engine::Ref<engine::GameObject> _target;
};
