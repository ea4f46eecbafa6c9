#include "devtools/UIDraggable.hpp"

#include "devtools/PinchZoomAndPan.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"

void UIDraggable::Init() {
    if (rectTransform) _beginAnchoredPosition = rectTransform->anchoredPosition();
}

bool UIDraggable::Ignored(const engine::PointerEventData& e) {
    return engine::Input::touchCount() > 1 || e.button != 0;
}

void UIDraggable::OnPointerDown(engine::PointerEventData&) {}

void UIDraggable::OnBeginDrag(engine::PointerEventData& e) {
    if (Ignored(e)) return;
    // From where the press began, not where the drag threshold was passed, so the item stays under
    // the pointer.
    _beginDragPosition = e.pressPosition;
    if (rectTransform) _beginAnchoredPosition = rectTransform->anchoredPosition();
    _isDragging = true;
    OnBeginDragAction();
}

void UIDraggable::OnDrag(engine::PointerEventData& e) {
    if (Ignored(e)) return;
    // Pointer positions are screen pixels: the root canvas's scale turns them into canvas units, the
    // panning canvas's scale into units of its children.
    float scale = 1;
    if (const PinchZoomAndPan* canvas = PinchZoomAndPan::instance.get())
        scale = canvas->GetCurrentScaleFactor();
    if (const engine::Canvas* root = gameObject().GetComponentInParent<engine::Canvas>(true))
        scale *= const_cast<engine::Canvas*>(root)->rootCanvas().scaleFactor();
    if (!(scale > 0)) scale = 1;
    _currentDragPosition = e.position;
    const engine::Vector2 delta = (_currentDragPosition - _beginDragPosition) / scale;
    OnDragAction(delta);
    previousDeltaMove = delta;
}

void UIDraggable::OnEndDrag(engine::PointerEventData&) {
    _isDragging = false;
    OnEndDragAction();
}

void UIDraggable::OnDragAction(engine::Vector2 delta) {
    if (rectTransform) rectTransform->SetAnchoredPosition(_beginAnchoredPosition + delta);
}

void UIDraggable::OnDragActionUndoRedo(engine::Vector2 delta) {
    OnDragAction(delta);
    if (rectTransform) _beginAnchoredPosition = rectTransform->anchoredPosition();
}

void UIDraggable::OnEndDragAction() {
    if (rectTransform) _beginAnchoredPosition = rectTransform->anchoredPosition();
}
