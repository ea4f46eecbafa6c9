#pragma once
// Conversions between screen points and UI rectangles.
//
// Screen points are pixels with the origin at the bottom-left (as Input gives them). `camera` is the
// camera the rectangle's canvas is seen through: null for a screen-space overlay canvas (whose world
// space is the screen), the canvas's camera for the camera and world-space modes.

#include "engine/core/Math.hpp"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local
    // coordinates (the pivot at the origin). False when the view ray runs parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
