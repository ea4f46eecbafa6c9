#pragma once
// Finds the UI element under a screen point: the topmost raycast target in draw order.
//
// Candidates are the active, enabled graphics with `raycastTarget` set, on canvases with
// `raycastEnabled`, whose rectangle contains the point, inside every RectMask above them, and not
// under a CanvasGroup that stops raycasts. Of those, the last one drawn wins: later canvases in draw
// order over earlier ones, later siblings over earlier ones, children over their parent. An inactive
// (hidden) element takes no hits, so whatever lies beneath it gets the tap.

#include "engine/core/Math.hpp"
#include "engine/ui/events/PointerEventData.hpp"

namespace engine {

class RectTransform;
class Canvas;

class UIRaycaster {
public:
    static RaycastResult Raycast(Vector2 screenPoint);
};

}  // namespace engine
