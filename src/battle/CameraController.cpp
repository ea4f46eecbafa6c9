/*
 * Turns pointer and wheel input into taps, item drags and sideways pans over the ground, and keeps
 * the view between two marks. Pan, glide, wheel and clamps move the camera object's local x, while
 * shake and focus move this object's transform. Each frame runs tap, drag, wheel, and then either
 * the clamp or the glide. The boundary flags that ClampCamera leaves behind decide which of the
 * two runs, and `_clampSpeed` sets how fast the view eases back.
 */
#include "battle/CameraController.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/ScaleWidthCamera.hpp"
#include "battle/SceneController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/LayerMask.hpp"
#include "engine/input/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/Tween.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"

using engine::Vector3;

namespace {

// Pan speed, in world units a frame, below which the glide stops dead.
constexpr float kMinGlide = 0.05f;

float SquaredLength(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

bool Paused() {
    const SceneController* scene = SceneController::Current();
    return scene && scene->isPaused;
}

}  // namespace

void CameraController::Awake() {
    instance = this;
    if (!MainCamera) MainCamera = gameObject().GetComponentInChildren<engine::Camera>(true);
    if (ScaleWidthCamera* scale = ScaleWidthCamera::instance.get()) scale->Refresh();
}

void CameraController::OnDestroy() {
    // Clears `instance` only if it still points here, so a controller that has since taken over
    // stays registered.
    if (instance.get() == this) instance.reset();
}

engine::GameObject* CameraController::CameraObject() const {
    engine::Camera* camera = MainCamera.get();
    return camera ? &camera->gameObject() : nullptr;
}

// ---- Frame
// ----------------------------------------------------------------------------------------------------

void CameraController::Update() {
    // A pause stops gestures, wheel, clamp and glide alike. Focus and zoom tweens started during a
    // pause run on real time instead.
    if (Paused()) return;
    if (!IsUsingUI()) {
        // TapStep must come first: on the release frame it reads the drag flags of the frame
        // before, which DragStep then clears. In the other order the release of a pan would also
        // count as a tap.
        TapStep();
        DragStep();
    } else if ((_isPanningScene || _isDraggingSceneStarted) && !engine::Input::GetMouseButton(0)) {
        // Released over the interface: the pan ends all the same, so the glide takes over and the next
        // press on the ground is a fresh gesture.
        _isPanningScene = false;
        _isDraggingSceneStarted = false;
        _previousTouchCount = 0;
    }
    WheelStep();
    // While a mark is inside the view the clamp runs every frame and replaces the glide, until it
    // has eased the mark out and cleared the flag.
    if (_outOfLeftBoundary || _outOfRightBoundary) {
        ClampCamera();
        return;
    }
    if (!_isPanningScene) InertiaStep();
}

bool CameraController::IsUsingUI() const {
    // An item being dragged keeps following the pointer over the interface, so its drag can also
    // end there.
    if (dragAndDropSceneItem && _isDraggingSceneStarted) return false;
    const engine::EventSystem& events = engine::EventSystem::current();
    if (events.IsPointerOverGameObject(-1)) return true;
    return engine::Input::touchCount() > 0 && events.IsPointerOverGameObject(0);
}

void CameraController::SamplePointer() {
    _touchCountChanged = false;
    int count = 0;
    if (engine::Input::touchCount() > 0) {
        // A first finger that has just lifted counts as no touch, which makes this the release
        // frame for DragStep.
        count =
            engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended ? 0 : engine::Input::touchCount();
    } else if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0)) {
        count = 1;
    }
    // Set on a new press or another number of fingers (0 to 1, 1 to 2), not on release. DragStep
    // then takes fresh anchor points.
    if (count != 0 && count != _previousTouchCount) _touchCountChanged = true;
    _touchPosition = engine::Input::mousePosition();
    _canDragScene = count > 0;
    _previousTouchCount = count;
}

// The point of the ground layer under a screen position, or the infinity vector without a camera,
// a layer or a hit. TapStep and Pan test for finite values before they use it.
Vector3 CameraController::GroundPoint(engine::Vector2 screen) const {
    const engine::Camera* camera = MainCamera.get();
    if (camera == nullptr) return positiveInfinityVector;
    const int layer = engine::LayerMask::NameToLayer(kGroundLayer);
    if (layer < 0) return positiveInfinityVector;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kRaycastDistance, 1 << layer))
        return positiveInfinityVector;
    return hit.point;
}

void CameraController::DragStep() {
    if (_disablePan) return;
    SamplePointer();
    if (engine::Input::touchCount() > 2) return;
    if (_touchCountChanged) _tapRaycastStartPosition = GroundPoint(_touchPosition);
    SceneController* scene = SceneController::Current();
    if (_canDragScene) {
        const Vector3 p = GroundPoint(_touchPosition);
        // A new anchor on each change of the finger count keeps a jump of the pointer position
        // from moving the camera.
        if (_touchCountChanged) _previousDragPoint = p;
        if (!_isDraggingSceneStarted) {
            if (dragAndDropSceneItem) {
                _isDraggingSceneStarted = true;
            } else {
                const Vector3 d = p - _tapRaycastStartPosition;
                // Off the ground the distance is not finite and the drag does not start.
                if (!(SquaredLength(d) >= kDragThreshold * kDragThreshold)) return;
                _isDraggingSceneStarted = true;
                // Drops the distance covered up to the threshold, so the first Pan gets a
                // difference of 0 and the view does not jump.
                _previousDragPoint = p;
            }
        }
        if (dragAndDropSceneItem) {
            // Kept for the release, where no new point is taken: OnStopDragAndDrop gets the last
            // point seen while the pointer was held.
            _previousDragPoint = p;
            if (scene) scene->OnUpdateDragAndDrop(p);
        } else {
            _isPanningScene = true;
            Pan(p);
        }
        return;
    }
    // `_panVelocity` is left as it is, and InertiaStep carries on from it.
    _isPanningScene = false;
    if (_isDraggingSceneStarted) {
        _isDraggingSceneStarted = false;
        if (dragAndDropSceneItem && scene) scene->OnStopDragAndDrop(_previousDragPoint);
    }
}

void CameraController::TapStep() {
    if (_isPanningScene || _isDraggingSceneStarted) return;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const Vector3 p = GroundPoint(_touchPosition);
    if (!std::isfinite(p.x)) return;
    OnTapGround.Invoke(CameraEvent{p});
}

void CameraController::Pan(Vector3 point) {
    _clampSpeed = 10;
    // `_previousDragPoint` stays the grabbed ground point for the whole pan, because moving the
    // camera brings it back under the pointer. Grabbed at x 5 with the pointer now over 4.7, the
    // camera moves 0.3 to the right and the pointer is over 5 again.
    const float d = _previousDragPoint.x - point.x;
    if (!std::isfinite(d)) {
        engine::Debug::LogError("camera jumped!");
        return;
    }
    MoveCameraX(d);
    // Only the last frame's step is kept, so holding the pointer still before letting go leaves no
    // glide.
    _panVelocity = {d, 0, 0};
    ClampCamera();
    NotifyPan();
    // Ends a running shake: _Shake sees the flag on its next pass and puts this object back.
    isShaking = false;
}

void CameraController::InertiaStep() {
    if (std::sqrt(SquaredLength(_panVelocity)) < kMinGlide) _panVelocity = {};
    if (SquaredLength(_panVelocity) < 1e-10f) return;
    // Loses twice the frame time as a share: with 0.02 s a speed of 0.5 becomes 0.48. The cap at 1
    // keeps a very long frame from turning the glide around.
    _panVelocity = _panVelocity * (1.0f - std::min(1.0f, 2.0f * engine::Time::deltaTime()));
    MoveCameraX(_panVelocity.x);
    ClampCamera();
}

void CameraController::WheelStep() {
    if (_disablePan || IsUsingUI()) return;
    const engine::Vector2 wheel = engine::Input::mouseScrollDelta();
    // Away from the player (or to the right) looks towards the enemy.
    const float notches = wheel.y != 0 ? wheel.y : wheel.x;
    if (notches == 0 || !std::isfinite(notches)) return;
    _clampSpeed = 10;
    // A wheel step replaces a glide that is still running instead of adding to it.
    _panVelocity = {};
    MoveCameraX(notches * kWheelStep);
    ClampCamera();
    NotifyPan();
}

void CameraController::MoveCameraX(float dx) {
    engine::GameObject* object = CameraObject();
    if (object == nullptr || dx == 0) return;
    engine::Transform& camera = object->transform();
    Vector3 local = camera.localPosition();
    local.x += dx;
    camera.SetLocalPosition(local);
}

void CameraController::NotifyPan() {
    OnUpdateScenePan.Invoke();
    if (GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get()) overlay->OnUpdateScenePan();
    if (SceneController* scene = SceneController::Current()) scene->OnUpdateScenePan();
}

float CameraController::WorldPerPixel() const {
    const engine::Camera* camera = MainCamera.get();
    if (camera == nullptr || camera->pixelHeight() <= 0) return 0;
    // The orthographic size is half the view's height, so size 5 on 1000 pixels gives 0.01 units a
    // pixel.
    return 2.0f * camera->orthographicSize / static_cast<float>(camera->pixelHeight());
}

// ---- Clamps
// ---------------------------------------------------------------------------------------------------

void CameraController::ClampCamera() {
    // Each mark has three cases, by its screen x. Outside the view, its flag is cleared. Within
    // the padding P of its edge, the view eases back, but only once the pan has ended. Further in,
    // the view is moved at once so that the mark sits exactly at the padding.
    const SceneController* scene = SceneController::Current();
    if (scene == nullptr || !scene->stage) return;
    const engine::Camera* camera = MainCamera.get();
    if (camera == nullptr) return;
    const float k = WorldPerPixel();
    const float P = _cameraClampPadding;
    const float ease = _clampSpeed * engine::Time::deltaTime();
    if (CameraClampLeft) {
        const float L = camera->WorldToScreenPoint(CameraClampLeft->transform().position()).x;
        if (L > 0 && L <= P) {
            _outOfLeftBoundary = true;
            if (!_isPanningScene) {
                MoveCameraX(ease);
                _panVelocity = {};
            }
        } else if (L > P) {
            // With k 0.01, P 50 and L 80 the camera moves 0.3 to the right, which puts the mark at
            // pixel 50. The easing case takes over from there.
            MoveCameraX(k * (L - P));
            _outOfLeftBoundary = true;
            _panVelocity = {};
        } else {
            _outOfLeftBoundary = false;
        }
    }
    if (CameraClampRight) {
        // Projected only now, so it includes any move the left mark has just caused.
        const float R = camera->WorldToScreenPoint(CameraClampRight->transform().position()).x;
        const float W = static_cast<float>(camera->pixelWidth());
        if (R >= W - P && R < W) {
            _outOfRightBoundary = true;
            if (!_isPanningScene) {
                MoveCameraX(-ease);
                _panVelocity = {};
            }
        } else if (R < W - P) {
            // Negative, so the camera moves left: with k 0.01, W 1000, P 50 and R 900 it moves by
            // -0.5 and the mark lands at 950.
            MoveCameraX(k * (P + R - W));
            _outOfRightBoundary = true;
            _panVelocity = {};
            // Raised only by this hard stop, not while the view eases through the padding.
            OnCameraReachedRight.Invoke();
        } else {
            _outOfRightBoundary = false;
        }
    }
    // Runs whether or not the camera moved, so listeners hear of every completed clamp.
    NotifyPan();
}

void CameraController::ClampLeft() {
    const engine::Camera* camera = MainCamera.get();
    if (camera == nullptr || !CameraClampLeft) return;
    const float L = camera->WorldToScreenPoint(CameraClampLeft->transform().position()).x;
    // Brings a mark that lies off to the left back to the padding: with k 0.01, P 50 and L -200
    // the camera moves by -2.5 and the mark appears at pixel 50.
    if (L < 0) MoveCameraX(WorldPerPixel() * (L - _cameraClampPadding));
    if (SceneController* scene = SceneController::Current()) scene->OnUpdateScenePan();
}

void CameraController::OnMissionLoaded() {
    engine::Camera* camera = MainCamera.get();
    // The size must be set before ClampLeft, whose pixel positions and world units per pixel both
    // depend on it.
    if (camera && ScaleWidthCamera::instance)
        camera->orthographicSize = ScaleWidthCamera::instance->defaultOrthographicSize;
    _clampSpeed = 1;
    ClampLeft();
    // Makes Update run the clamp from the next frame on. With `_clampSpeed` at 1 the view then
    // slides slowly from the padding to the edge, until a pan or the wheel raises the speed to 10.
    _outOfLeftBoundary = true;
    _panVelocity = {};
}

void CameraController::MoveCameraToMission() {
    _clampSpeed = 1;
    ClampLeft();
    _outOfLeftBoundary = true;
}

// ---- Shake, focus and zoom
// ------------------------------------------------------------------------------------

void CameraController::ShakeCamera(float amount, float duration) {
    _originalPos = transform().localPosition();
    shakeAmount = amount;
    shakeDuration = duration;
    // While a shake runs, a new call only replaces its strength and remaining time; a second
    // coroutine would write the same position.
    if (!isShaking) StartCoroutine(_Shake(), "CameraController._Shake");
}

engine::Routine CameraController::_Shake() {
    isShaking = true;
    while (isShaking && shakeDuration > 0.01f) {
        // Each offset is taken from the stored position, not the current one, so the shakes do not
        // add up to a drift.
        transform().SetLocalPosition(_originalPos + engine::Random::InsideUnitSphere() * shakeAmount);
        shakeDuration -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    shakeDuration = 0;
    // Reached when the time runs out and when a pan clears the flag, so both endings return to the
    // stored position.
    transform().SetLocalPosition(_originalPos);
    isShaking = false;
}

void CameraController::FocusCamera(Vector3 point, float time, float zoom) {
    // A zoom of -1 stands for the default size.
    if (zoom == -1 && ScaleWidthCamera::instance) zoom = ScaleWidthCamera::instance->defaultOrthographicSize;
    MoveCameraToPoint(point, time);
    ZoomCamera(zoom, time);
}

void CameraController::MoveCameraToPoint(Vector3 point, float time) {
    // The camera object's own pan (its local x) is added to where this object goes, so the point lands
    // in the middle of the view.
    const engine::GameObject* camera = CameraObject();
    const float panned = camera ? camera->transform().localPosition().x : 0.0f;
    // With the camera panned by 3, a point at x 12 sends this object to 9. The z stays as it is.
    const Vector3 to{point.x - panned, point.y, transform().position().z};
    engine::TweenHandle tween = engine::Tween::Move(gameObject(), to, time);
    tween.SetEase(engine::Ease::InOutQuart);
    // Decided once, when the tween starts: game time may stand still during a pause, and the move
    // has to finish all the same.
    if (Paused()) tween.SetUseRealTime(true);
}

void CameraController::ZoomCamera(float zoomFactor, float time) {
    engine::Debug::Log("Zoom to: " + std::to_string(zoomFactor));
    engine::Camera* camera = MainCamera.get();
    if (camera == nullptr) return;
    engine::Ref<engine::Camera> target = camera;
    engine::TweenHandle tween =
        engine::Tween::Value(camera->orthographicSize, zoomFactor, time, [target](float size) {
            // The camera is looked up through the reference on each step, so one destroyed during
            // the zoom is skipped.
            if (engine::Camera* zoomed = target.get()) zoomed->orthographicSize = size;
        });
    tween.SetEase(engine::Ease::InOutQuart).SetOwner(&gameObject());
    if (Paused()) tween.SetUseRealTime(true);
}

void CameraController::ZoomCameraToDefault(float time) {
    ZoomCamera(ScaleWidthCamera::instance ? ScaleWidthCamera::instance->defaultOrthographicSize : 0.0f, time);
}
