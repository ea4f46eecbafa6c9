/*
 * Turns pointer events on one rectangle into panning, wheel zoom, taps and double taps. A press
 * clears the drag mark, a drag sets it, and the release raises the click event only while the mark
 * is still clear, so a pan does not count as a tap. Double taps are timed separately, in the
 * pointer-click handler.
 */
#include "devtools/PinchZoomAndPan.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"

engine::Ref<PinchZoomAndPan> PinchZoomAndPan::instance;

void PinchZoomAndPan::OnEnable() {
    instance = this;
    if (!rectTransform) rectTransform = engine::RectTransform::Of(gameObject());
}

void PinchZoomAndPan::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PinchZoomAndPan::OnPointerDown(engine::PointerEventData&) {
    _isDragged = false;
}

void PinchZoomAndPan::OnDrag(engine::PointerEventData& e) {
    _isDragged = true;
    if (e.clickCount != 1 || !rectTransform) return;
    engine::Vector3 position = rectTransform->localPosition();
    position.x += e.delta.x;
    position.y += e.delta.y;
    rectTransform->SetLocalPosition(position);
}

void PinchZoomAndPan::OnPointerUp(engine::PointerEventData&) {
    if (!_isDragged) OnClickEvents.Invoke();
    _isDragged = false;
}

void PinchZoomAndPan::OnPointerClick(engine::PointerEventData&) {
    // Real time, so a paused battle does not make every second tap a double click.
    const float now = engine::Time::realtimeSinceStartup();
    // Zero means no tap is pending. A double click resets it, so three quick taps give one double
    // click and a new first tap.
    if (lastClickTime > 0 && now - lastClickTime < doubleClickTimeThreshold) {
        lastClickTime = 0;
        OnDoubleClickEvents.Invoke();
    } else {
        lastClickTime = now;
    }
}

void PinchZoomAndPan::OnScroll(engine::PointerEventData& e) {
    if (!rectTransform || e.scrollDelta.y == 0) return;
    const float current = GetCurrentScaleFactor();
    // From 2.9, one step up gives 3.19, held at 3.0.
    const float next = std::clamp(current * std::pow(wheelZoomStep, e.scrollDelta.y), minScale, maxScale);
    rectTransform->SetLocalScale({next, next, 1});
}

float PinchZoomAndPan::GetCurrentScaleFactor() const {
    return rectTransform ? rectTransform->localScale().x : 1.0f;
}

void PinchZoomAndPan::SetPivot(engine::RectTransform& rect, engine::Vector2 pivot) {
    const engine::Vector2 old = rect.pivot();
    const engine::Rect box = rect.rect();
    const float k = rect.localScale().x;
    engine::Vector3 position = rect.localPosition();
    // The pivot's move is made up for in the position: 100 wide at scale 2, pivot x from 0 to 0.5
    // shifts the position by 100.
    position.x -= k * box.width * (old.x - pivot.x);
    position.y -= k * box.height * (old.y - pivot.y);
    rect.SetPivot(pivot);
    rect.SetLocalPosition(position);
}
