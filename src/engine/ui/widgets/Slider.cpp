/*
 * Keeps a number inside a range and places a fill and a handle to match it. The value setters and
 * the pointer events all end in Set, which clamps, rounds, stores, lays out and then invokes the
 * event. A press or drag first goes through UpdateDrag, which turns the screen position into a
 * fraction from 0 to 1 along the slider's axis.
 */
#include "engine/ui/widgets/Slider.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"

namespace engine {

RectTransform* Slider::RectRef::get() const {
    GameObject* o = object.get();
    return o ? RectTransform::Of(*o) : nullptr;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fill_.object = rt ? &rt->gameObject() : nullptr;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handle_.object = rt ? &rt->gameObject() : nullptr;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range such as 5 to 5 has no fraction to work out, so it counts as 0.
    if (max_ == min_) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::Lerp(min_, max_, n));
}

void Slider::Set(float v, bool notify) {
    // The ends are sorted for the clamp only: SetRange(10, 0) keeps min_ at 10 and max_ at 0, and
    // values still stay within 0 to 10.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    // Compared after clamping and rounding, so in a range of 0 to 10 a value of 10 set to 15
    // invokes nothing. The layout is still redone, because the range may have changed around the
    // same value.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    // Laid out before the event, so a listener finds the rects already matching the new value.
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        float& l = a == 0 ? lo.x : lo.y;
        float& h = a == 0 ? hi.x : hi.y;
        // With a range of 0 to 10 and a value of 3, the anchors run from 0 to 0.3, or from 0.7 to
        // 1 when reversed. Anchors on the other axis keep what they had.
        if (reversed()) {
            l = 1 - n;
            h = 1;
        } else {
            l = 0;
            h = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        const float p = reversed() ? 1 - n : n;
        (a == 0 ? lo.x : lo.y) = p;
        (a == 0 ? hi.x : hi.y) = p;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle's parent is measured first, then the fill's parent, then the slider's own rect,
    // since the anchors set in UpdateVisuals are fractions of the parent.
    RectTransform* area = nullptr;
    if (RectTransform* h = handle_.get(); h && h->gameObject().parent())
        area = RectTransform::Of(*h->gameObject().parent());
    if (!area)
        if (RectTransform* f = fill_.get(); f && f->gameObject().parent())
            area = RectTransform::Of(*f->gameObject().parent());
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *area, e.position, canvas ? canvas->eventCamera() : nullptr, local))
        return;
    const Rect r = area->rect();
    const int a = axis();
    const float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // The rect's origin is taken off first: with r.x at -100, a width of 200 and local.x at 50,
    // the fraction is 0.75.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / size;
    n = Mathf::Clamp01(n);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != 0 || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace engine
