#pragma once
// The wave-graph editor's canvas: dragging it pans it, a tap on it is a click, and two taps within
// 0.3 s of real time are a double click; both are raised to whoever subscribed. The mouse wheel zooms it
// between `minScale` and `maxScale` about its pivot (fingers do not pinch). Its current scale divides
// the drag distances of the items on it (UIDraggable), so an item follows the pointer at any zoom.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/events/PointerEventData.hpp"

namespace engine {
class RectTransform;
}

class PinchZoomAndPan : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IPointerClickHandler,
                        public engine::IScrollHandler {
public:
    // The canvas first enabled last.
    static engine::Ref<PinchZoomAndPan> instance;

    engine::Event<> OnClickEvents;
    engine::Event<> OnDoubleClickEvents;

    float minScale = 0.3f;
    float maxScale = 3.0f;
    // How much one wheel step changes the scale, as a factor.
    float wheelZoomStep = 1.1f;
    float doubleClickTimeThreshold = 0.3f;
    // Real time of the last single click; 0 after a double click.
    float lastClickTime = 0;

    void OnEnable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData& e) override;

    // The canvas's local scale on x.
    float GetCurrentScaleFactor() const;
    engine::RectTransform* GetRectTransform() const { return rectTransform; }
    // Changes a rectangle's pivot without moving it on screen.
    static void SetPivot(engine::RectTransform& rect, engine::Vector2 pivot);

private:
    engine::RectTransform* rectTransform = nullptr;
    bool _isDragged = false;
};
