/*
 * Converts between screen points and UI rectangles by sending a ray through the screen point and
 * meeting it with the rectangle's local z = 0 plane. The world-point and containment queries start
 * from the local-point conversion, so they return false whenever it finds no intersection.
 */
#include "engine/ui/core/RectTransformUtility.hpp"

#include <cmath>

#include "engine/input/Ray.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {
namespace {

Ray RayThrough(Vector2 screen, const Camera* camera) {
    if (camera) return camera->ScreenPointToRay(screen);
    // Without a camera, world x and y are the screen's, so the ray runs straight along z.
    return {{screen.x, screen.y, -100000.0f}, {0, 0, 1}};
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    const Ray ray = RayThrough(screenPoint, camera);
    const Affine inv = rect.localToWorld().Inverse();
    const Vector3 o = inv.MultiplyPoint(ray.origin);
    const Vector3 d = inv.MultiplyVector(ray.direction);
    // A parallel ray would divide by about zero below; localPoint is left unwritten.
    if (std::fabs(d.z) < 1e-12f) return false;
    // Solves o.z + d.z * t = 0: o (10, 5, -100) and d (0, 0, 1) give t = 100 and the point (10,
    // 5).
    const float t = -o.z / d.z;
    localPoint = {o.x + d.x * t, o.y + d.y * t};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // All four borders count as inside, so a point on an edge shared by two rectangles is in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) {
        const Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    return {worldPoint.x, worldPoint.y};
}

}  // namespace engine
