/*
 * Keeps a 0..1 value and shows it by placing the handle's anchors along its parent's rectangle.
 * Pointer input is converted to the track's local space and goes through MoveTo and SetValue to
 * Set, which clamps, snaps, redraws and notifies. A press stores where the handle was grabbed, and
 * later drags rely on that offset.
 */
#include "engine/ui/widgets/Scrollbar.hpp"

#include <cmath>

#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"

namespace engine {

RectTransform* Scrollbar::handleRect() const {
    GameObject* o = handle_.get();
    return o ? RectTransform::Of(*o) : nullptr;
}

void Scrollbar::SetHandleRect(RectTransform* rt) {
    handle_ = rt ? &rt->gameObject() : nullptr;
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    s = Mathf::Clamp01(s);
    if (s == size_) return;
    size_ = s;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n;
    // Snaps the current value to the new steps, and notifies if that changes it.
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // With 5 steps the value falls on multiples of 0.25: 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
    // More than one step is required, as a single step would divide by zero.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// The handle travels over the part of the track it doesn't cover: value 0.5 and size 0.2 span
// 0.4..0.6. Reversed directions mirror the span, so value 0 gives 0.8..1. Anchors across the axis
// are kept.
void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect();
    if (!h) return;
    float lo = value_ * (1 - size_);
    float hi = lo + size_;
    if (reversed()) {
        const float l = 1 - hi;
        hi = 1 - lo;
        lo = l;
    }
    Vector2 aMin = h->anchorMin(), aMax = h->anchorMax();
    if (axis() == 0) {
        aMin.x = lo;
        aMax.x = hi;
    } else {
        aMin.y = lo;
        aMax.y = hi;
    }
    h->SetAnchors(aMin, aMax);
}

// The track is the handle's parent, since the anchors are fractions of that rectangle. Success
// also guarantees that the handle and its parent exist, which OnPointerDown relies on.
bool Scrollbar::LocalInTrack(const PointerEventData& e, Vector2& local, Rect& track) const {
    RectTransform* h = handleRect();
    GameObject* parent = h ? h->gameObject().parent() : nullptr;
    RectTransform* area = parent ? RectTransform::Of(*parent) : nullptr;
    if (!area) return false;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area, e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return false;
    track = area->rect();
    return true;
}

// Inverse of UpdateVisuals: on a track of 200 starting at 0 with size 0.2, a centre at 100 gives
// (100 - 20) / 160 = 0.5. A handle that fills the track has no room to move, so the value stays.
void Scrollbar::MoveTo(float center, const Rect& track) {
    const int a = axis();
    const float len = a == 0 ? track.width : track.height;
    const float start = a == 0 ? track.x : track.y;
    const float remaining = len * (1 - size_);
    if (remaining <= 0) return;
    float v = (center - start - len * size_ / 2) / remaining;
    if (reversed()) v = 1 - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    Vector2 local;
    Rect track;
    if (!LocalInTrack(e, local, track)) return;
    RectTransform* h = handleRect();
    Vector3 corners[4];
    h->GetWorldCorners(corners);
    const RectTransform& area = *RectTransform::Of(*h->gameObject().parent());
    const Vector3 lo = area.InverseTransformPoint(corners[0]), hi = area.InverseTransformPoint(corners[2]);
    const int a = axis();
    const float p = a == 0 ? local.x : local.y;
    const float hMin = a == 0 ? lo.x : lo.y, hMax = a == 0 ? hi.x : hi.y;
    if (p >= hMin && p <= hMax) {
        // Keeps the distance from the handle's centre to the pointer, so the handle doesn't jump
        // when the drag starts.
        grabOffset_ = p - (hMin + hMax) / 2;
    } else {
        grabOffset_ = 0;
        MoveTo(p, track);
    }
}

void Scrollbar::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    dragging_ = false;
}

void Scrollbar::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    Vector2 local;
    Rect track;
    if (!LocalInTrack(e, local, track)) return;
    MoveTo((axis() == 0 ? local.x : local.y) - grabOffset_, track);
}

}  // namespace engine
