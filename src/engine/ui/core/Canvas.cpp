/*
 * Fits a root canvas to the screen or to a camera's view, and converts points between world and
 * screen. UpdateRootPlacement computes the scale factor and overwrites the RectTransform, after
 * saving the placement it had. SetRenderMode gives that placement back when the canvas goes to
 * world space. The last screen size and scale are remembered to skip needless work, and setting
 * them to -1 forces the next placement.
 */
#include "engine/ui/core/Canvas.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/UISystem.hpp"

namespace engine {

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    ++mappingVersion_;
    lastScale_ = -1;
    lastScreen_ = {-1, -1};
    if (mode == RenderMode::WorldSpace && unplaced_) {
        // Give the rectangle back the placement it had before the canvas put it on the screen.
        const Placement p = *unplaced_;
        // Cleared so that a later return to a screen mode saves the placement afresh.
        unplaced_.reset();
        cameraPlaced_ = false;
        RectTransform& rt = rectTransform();
        rt.Set(p.anchorMin, p.anchorMax, p.pivot, p.anchoredPosition, p.sizeDelta);
        rt.SetLocalEulerAngles(p.localEulerAngles);
        rt.SetLocalScale(p.localScale);
    }
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    ++mappingVersion_;
    lastScale_ = -1;
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject().parent();
    return p == nullptr || p->GetComponentInParent<Canvas>(true) == nullptr;
}

// Walks to the top without stopping at the first canvas, so the outermost one wins.
Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

// Null means that world x and y are already screen pixels, and the two conversions below rely on
// this.
Camera* Canvas::eventCamera() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera_.get();
        case RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::pixelSize() const {
    if (renderMode_ == RenderMode::WorldSpace) {
        const Rect r = rectTransform().rect();
        return {r.width, r.height};
    }
    return UISystem::ScreenSize();
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    if (Camera* cam = eventCamera()) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Ray Canvas::ScreenPointToRay(Vector2 screen) const {
    if (Camera* cam = eventCamera()) return cam->ScreenPointToRay(screen);
    // Starts far in front and runs along +z, so that it meets overlay elements at ordinary depths.
    return {{screen.x, screen.y, -100000.0f}, {0, 0, 1}};
}

void Canvas::Awake() {
    creationIndex_ = UISystem::NextCanvasIndex();
    RectTransform& rt = RectTransform::Ensure(gameObject());
    rt.canvas = this;
    UISystem::EnsureInstalled();
}

void Canvas::OnEnable() {
    UISystem::RegisterCanvas(*this);
    lastScale_ = -1;
    UpdateRootPlacement();
}

void Canvas::OnDisable() {
    UISystem::UnregisterCanvas(*this);
}

void Canvas::OnDestroy() {
    UISystem::UnregisterCanvas(*this);
    // The link is cleared only if it still points here, so another canvas's link is left alone.
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->canvas == this) rt->canvas = nullptr;
}

void Canvas::UpdateRootPlacement() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        if (renderMode_ == RenderMode::WorldSpace) scaleFactor_ = 1;
        return;
    }
    const Vector2 screen = UISystem::ScreenSize();
    float scale = constantScaleFactor;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 &&
        referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        // Ratios are blended as logarithms so that doubling and halving cancel out. Width ratio 2
        // and height ratio 0.5 with match 0.5 give logs 1 and -1, mean 0, scale 1; a plain mean
        // would give 1.25.
        const float logW = std::log2(screen.x / referenceResolution.x);
        const float logH = std::log2(screen.y / referenceResolution.y);
        scale = std::exp2(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
    }
    // The size below is divided by the scale, and a positive value can never equal the -1 that
    // forces a placement.
    if (scale <= 0) scale = 1;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    // With a camera the placement runs every time, as the camera may have moved or zoomed.
    // cameraPlaced_ gives one more run after the camera is gone, to return to pixel coordinates.
    const bool changed = !(screen == lastScreen_) || scale != lastScale_ || cam != nullptr || cameraPlaced_;
    if (!changed) return;
    lastScreen_ = screen;
    lastScale_ = scale;
    scaleFactor_ = scale;
    ++mappingVersion_;

    RectTransform& rt = rectTransform();
    // Saved only once; later the rectangle holds values written by this method.
    if (!unplaced_)
        unplaced_ = Placement{rt.anchorMin(), rt.anchorMax(),        rt.pivot(),     rt.anchoredPosition(),
                              rt.sizeDelta(), rt.localEulerAngles(), rt.localScale()};
    // The size is in canvas units: a 1920x1080 screen at scale 1.5 gives 1280x720.
    rt.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, rt.anchoredPosition(), {screen.x / scale, screen.y / scale});
    if (cam != nullptr) {
        // In front of the camera, one canvas unit covering scaleFactor screen pixels of its view.
        cameraPlaced_ = true;
        // orthographicSize is half the view height: size 5 on a screen 1000 pixels high gives 0.01
        // units per pixel, and scale 2 makes the local scale 0.02.
        const float unitsPerPixel = screen.y > 0 ? 2.0f * cam->orthographicSize / screen.y : 1.0f;
        const Vector3 center = cam->ScreenToWorldPoint({screen.x / 2, screen.y / 2, 0});
        // Cameras look along +z whatever their rotation.
        rt.SetPosition({center.x, center.y, cam->transform().position().z + planeDistance});
        rt.SetEulerAngles({0, 0, 0});
        rt.SetLocalScale({unitsPerPixel * scale, unitsPerPixel * scale, unitsPerPixel * scale});
    } else {
        cameraPlaced_ = false;
        rt.SetPosition({screen.x / 2, screen.y / 2, 0});
        rt.SetEulerAngles({0, 0, 0});
        rt.SetLocalScale({scale, scale, 1});
    }
}

// Roots are placed first so that the layout runs with their new sizes.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : UISystem::RootCanvases())
        c->UpdateRootPlacement();
    UISystem::UpdateLayout();
}

}  // namespace engine
