/*
 * Maps between world units and target pixels, and keeps the registry of enabled cameras. The point
 * conversions and worldRect all go through View, which turns position, orthographic size and
 * target size into one scale and offset, so they share the same mapping. OnEnable and OnDisable
 * maintain the registry, from which main and allCameras choose anew at each call.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Screen.hpp"

namespace engine {
namespace {

struct CameraRegistry {
    std::vector<Ref<Camera>> cameras;
    std::uint64_t nextSequence = 1;
};

CameraRegistry& R() {
    static CameraRegistry r;
    return r;
}

}  // namespace

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}
float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

CameraView Camera::View() const {
    return View(pixelWidth(), pixelHeight());
}

CameraView Camera::View(int w, int h) const {
    CameraView v;
    const Vector3 p = transform().position();
    v.x = p.x;
    v.y = p.y;
    v.z = p.z;
    v.targetWidth = w;
    v.targetHeight = h;
    v.halfWidth = static_cast<float>(w) * 0.5f;
    v.halfHeight = static_cast<float>(h) * 0.5f;
    // Pixels per world unit: a target 720 pixels high at size 5 gives 720 / 10 = 72. A size of
    // zero or less gives 1 instead of being divided by.
    v.scale = orthographicSize > 0 ? static_cast<float>(h) / (2.0f * orthographicSize) : 1.0f;
    v.nearZ = p.z + nearClipPlane;
    v.farZ = p.z + farClipPlane;
    return v;
}

// At 72 pixels per unit on a 1280x720 target, a camera at the origin maps world (1, 2) to (72 +
// 640, 144 + 360) = (712, 504).
Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const CameraView v = View();
    return {(w.x - v.x) * v.scale + v.halfWidth, (w.y - v.y) * v.scale + v.halfHeight, w.z - v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const CameraView v = View();
    return {(s.x - v.halfWidth) / v.scale + v.x, (s.y - v.halfHeight) / v.scale + v.y, v.z + s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 s = WorldToScreenPoint(w);
    // The lower bound of 1 avoids dividing by zero on a target with no size.
    return {s.x / static_cast<float>(std::max(1, pixelWidth())),
            s.y / static_cast<float>(std::max(1, pixelHeight())), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    return ScreenToWorldPoint(
        {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z});
}

Ray Camera::ScreenPointToRay(Vector2 s) const {
    Ray r;
    r.origin = ScreenToWorldPoint({s.x, s.y, nearClipPlane});
    r.direction = {0, 0, 1};
    return r;
}

Rect Camera::worldRect() const {
    const CameraView v = View();
    const float hw = v.halfWidth / v.scale, hh = v.halfHeight / v.scale;
    return {v.x - hw, v.y - hh, 2 * hw, 2 * hh};
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

void Camera::OnEnable() {
    auto& r = R();
    // Removing this camera first keeps it to one entry; empty references are dropped along the
    // way.
    std::erase_if(r.cameras, [&](const Ref<Camera>& c) { return !c || c.get() == this; });
    // A camera enabled again gets a new, higher number, so it draws after others of equal depth
    // and comes behind the other tagged cameras in main.
    enableSequence_ = r.nextSequence++;
    r.cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(R().cameras, [&](const Ref<Camera>& c) { return !c || c.get() == this; });
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (auto& ref : R().cameras) {
        Camera* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().tag != "MainCamera") continue;
        if (!best || c->enableSequence_ < best->enableSequence_) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& ref : R().cameras)
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return CameraDrawsBefore({a->depth, a->enableSequence_}, {b->depth, b->enableSequence_});
    });
    return out;
}

}  // namespace engine
