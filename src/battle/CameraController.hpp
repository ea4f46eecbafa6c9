#pragma once
// The battle camera's controller: one in the main scene, `instance` while it exists.
//
// Two objects take part. The controller's own object is the parent: the shake and the move tweens
// (MoveCameraToPoint, FocusCamera) move it. The camera object (`MainCamera`'s, a child) is what the
// player's pans, the glide and the clamps move, along its local x only; its y and z never change there.
// A focus compensates for the child's local x, so the point it is given ends up in the middle of the
// view whatever the player has panned.
//
// Each frame (nothing while the orchestrator is paused):
// 1. Unless the pointer is over the interface (IsUsingUI): the ground-tap step, then the drag step.
//    A release over the interface still ends a drag, so a pan never stays stuck on.
// 2. With a clamp marker inside the screen: ClampCamera and nothing more (no glide). Otherwise, unless
//    the player is panning, the glide: the last pan's velocity (world units per frame) keeps moving
//    the camera, losing a factor (1 - min(1, 2 * frame time)) each frame, until it falls below 0.05.
// 3. The mouse wheel scrolls the lane sideways (kWheelStep world units a notch, clamped as a pan).
//
// The gesture, with the ground point p under the pointer (a ray from the camera against the colliders
// of the layer "RaycastCollider"; +infinity when it hits nothing):
//   idle --press--> pressed --p moved 0.2 from the press--> panning --release--> idle (the glide runs)
//   pressed --release--> idle, reported as a tap on the ground (OnTapGround) when p hit the ground
//   with an item readied for drag and drop: pressed is at once an item drag; the orchestrator is told
//   p every frame (OnUpdateDragAndDrop) and the last p on release (OnStopDragAndDrop).
// A change of the number of fingers re-anchors the grabbed point without ending the drag; three or
// more fingers pan nothing. A pan moves the camera by (anchor.x - p.x): the grabbed ground point stays
// under the finger. A difference that is not finite logs "camera jumped!" and moves nothing.
//
// ClampCamera holds the stage's two markers (CameraClampLeft, CameraClampRight) at most
// `_cameraClampPadding` pixels inside the screen: inside that soft zone the camera eases back at
// `_clampSpeed` world units a second while the player is not panning; a marker further in snaps back
// to the zone's edge at once. Without a stage nothing is clamped. Every pan and clamp raises
// OnUpdateScenePan and tells the overlay and the orchestrator.
//
// Main thread only. The tweens run on game time (the battle's own clock), except those started while
// the battle is paused, which run on real time.

#include <limits>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class CameraController : public engine::Component {
public:
    // A tap on the ground: the world point under the pointer.
    struct CameraEvent {
        engine::Vector3 point;
    };

    static inline engine::Ref<CameraController> instance;
    static constexpr const char* kGroundLayer = "RaycastCollider";
    static constexpr float kDragThreshold = 0.2f;
    static constexpr float kRaycastDistance = 1000.0f;
    static constexpr float kWheelStep = 0.5f;

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::GameObject> CameraClampLeft;
    engine::Ref<engine::GameObject> CameraClampRight;

    engine::Event<const CameraEvent&> OnTapGround;
    // Raised after every pan and every clamp (also when the clamp moved nothing).
    engine::Event<> OnUpdateScenePan;
    engine::Event<> OnCameraReachedRight;

    // Set by the orchestrator while an item is readied for drag and drop.
    bool dragAndDropSceneItem = false;
    static inline const engine::Vector3 positiveInfinityVector{std::numeric_limits<float>::infinity(),
                                                               std::numeric_limits<float>::infinity(),
                                                               std::numeric_limits<float>::infinity()};

    float _clampSpeed = 10;
    float _cameraClampPadding = 100;
    bool _disablePan = false;
    engine::Vector2 _touchPosition;
    int _previousTouchCount = 0;
    bool _touchCountChanged = false;
    bool _canDragScene = false;
    engine::Vector3 _tapRaycastStartPosition;
    engine::Vector3 _previousDragPoint;
    bool _isDraggingSceneStarted = false;
    bool _isPanningScene = false;
    engine::Vector3 _panVelocity;
    bool _outOfLeftBoundary = false;
    bool _outOfRightBoundary = false;
    float shakeAmount = 0;
    float shakeDuration = 0;
    bool isShaking = false;
    engine::Vector3 _originalPos;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Battle start: the unzoomed size, then the camera opens at the left end and glides right at 1 world
    // unit a second until the left marker has left the screen.
    virtual void OnMissionLoaded();
    void MoveCameraToMission();
    void ShakeCamera() { ShakeCamera(0.1f, 0.5f); }
    // A second request while a shake runs only replaces the amount, the duration and the rest position.
    void ShakeCamera(float amount, float duration);
    // A zoom of exactly -1 is the default size.
    void FocusCamera(engine::Vector3 point, float time, float zoom);
    void MoveCameraToPoint(engine::Vector3 point, float time);
    void ZoomCamera(float zoomFactor, float time);
    void ZoomCameraToDefault(float time);
    void DisablePan(bool isTrue) { _disablePan = isTrue; }
    bool IsUsingUI() const;
    void ClampCamera();
    void ClampLeft();

    // The ground point under a screen point; positiveInfinityVector when nothing is hit.
    engine::Vector3 GroundPoint(engine::Vector2 screen) const;

    // The camera object (MainCamera's); null without a camera.
    engine::GameObject* CameraObject() const;

private:
    void SamplePointer();
    void DragStep();
    void TapStep();
    void InertiaStep();
    void WheelStep();
    void Pan(engine::Vector3 point);
    void MoveCameraX(float dx);
    void NotifyPan();
    float WorldPerPixel() const;
    engine::Routine _Shake();
};
