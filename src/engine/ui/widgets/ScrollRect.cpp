/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, scroll bars or code, with
 * spring-back and glide. Input handlers move the content at once through its anchored position,
 * while UILateUpdate springs or glides it each frame and then refreshes the bars and raises the
 * change event. Bounds measures view and content in viewport space, and CalculateOffset, the bar
 * sizes and the normalised positions are all built on it. The handlers and the frame step share
 * velocity_, dragging_ and scrolling_, and OnDrag has no effect until OnBeginDrag has recorded its
 * start points.
 */
#include "engine/ui/widgets/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Time.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/widgets/Scrollbar.hpp"

namespace engine {
namespace {

// Moves current towards target like a critically damped spring and updates velocity in place, so
// the caller must pass the same velocity back next frame. The polynomial in x approximates
// exp(-x), which keeps the step stable for long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = (current - change) + (change + temp) * e;
    // True when the step reached or passed the target from either side, or when it began there.
    // The result then lands exactly on the target with zero velocity, so the spring can't
    // overshoot.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

// Turns an overpull into the smaller distance shown, which approaches viewSize but never reaches
// it. With a view of 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43. The sign follows
// the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    GameObject* o = content_.get();
    return o ? RectTransform::Of(*o) : nullptr;
}
void ScrollRect::SetContent(RectTransform* c) {
    content_ = c ? &c->gameObject() : nullptr;
}

// Falls back to this object's own rectangle when no viewport is set or the one set is gone.
RectTransform* ScrollRect::viewport() const {
    GameObject* o = viewport_.get();
    if (o) return RectTransform::Of(*o);
    return RectTransform::Of(gameObject());
}
void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v ? &v->gameObject() : nullptr;
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return static_cast<Scrollbar*>(hBar_.get());
}
Scrollbar* ScrollRect::verticalScrollbar() const {
    return static_cast<Scrollbar*>(vBar_.get());
}

// The listener is taken off the old bar before hBar_ changes, because its id is only meaningful to
// that bar. The lambda captures this, so OnDestroy must remove it too.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = horizontalScrollbar()) old->onValueChanged().RemoveListener(hBarListener_);
    hBar_ = bar;
    hBarListener_ = 0;
    if (bar)
        hBarListener_ = bar->onValueChanged().AddListener([this](float v) {
            // Changes raised while UpdateScrollbars writes to the bars are ignored, so the bars
            // can't push the content back.
            if (!updatingBars_) SetNormalized(v, 0);
        });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = verticalScrollbar()) old->onValueChanged().RemoveListener(vBarListener_);
    vBar_ = bar;
    vBarListener_ = 0;
    if (bar)
        vBarListener_ = bar->onValueChanged().AddListener([this](float v) {
            if (!updatingBars_) SetNormalized(v, 1);
        });
}

void ScrollRect::OnEnable() {
    UISystem::EnsureInstalled();
    UISystem::RegisterLateUpdater(*this);
    registered_ = true;
}

// A drag cut short by disabling may get no OnEndDrag, and a leftover dragging_ would hold back the
// spring and glide in UILateUpdate.
void ScrollRect::OnDisable() {
    if (registered_) UISystem::UnregisterLateUpdater(*this);
    registered_ = false;
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnDestroy() {
    // registered_ is already false if OnDisable ran first, so the updater is not unregistered
    // twice.
    if (registered_) UISystem::UnregisterLateUpdater(*this);
    registered_ = false;
    if (Scrollbar* b = horizontalScrollbar()) b->onValueChanged().RemoveListener(hBarListener_);
    if (Scrollbar* b = verticalScrollbar()) b->onValueChanged().RemoveListener(vBarListener_);
}

// Without a viewport both rectangles stay empty; without content only contentRect does. The world
// corners are brought into viewport space and boxed, so scaled or rotated content is measured by
// its axis-aligned extent.
void ScrollRect::Bounds(Rect& view, Rect& contentRect) const {
    view = {};
    contentRect = {};
    RectTransform* vp = viewport();
    RectTransform* c = content();
    if (!vp) return;
    view = vp->rect();
    if (!c) return;
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Affine inv = vp->localToWorld().Inverse();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& corner : corners) {
        const Vector3 p = inv.MultiplyPoint(corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Vector2 pos{x0, y0}, size{x1 - x0, y1 - y0};
    // Content smaller than the view counts as the view's size, about the content's pivot.
    const Vector2 pivot = c->pivot();
    const float excessX = view.width - size.x, excessY = view.height - size.y;
    // With a view 200 wide and content 120 wide, the excess is 80: pivot 0 adds it all on the
    // right, pivot 0.5 adds 40 on each side. Callers can therefore rely on content being at least
    // as large as the view.
    if (excessX > 0) {
        pos.x -= excessX * pivot.x;
        size.x = view.width;
    }
    if (excessY > 0) {
        pos.y -= excessY * pivot.y;
        size.y = view.height;
    }
    contentRect = {pos.x, pos.y, size.x, size.y};
}

Rect ScrollRect::contentBounds() const {
    Rect v, c;
    Bounds(v, c);
    return c;
}

Rect ScrollRect::viewBounds() const {
    Rect v, c;
    Bounds(v, c);
    return v;
}

// Returns the correction that would bring the content back to its edges if it first moved by
// delta. For a view of 0..200 and content of 0..500, a delta of 30 leaves a gap of 30 on the left,
// so offset.x is -30. As content is never smaller than the view here, at most one edge per axis
// can show a gap; the 0.001 tolerance hides rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, c;
    Bounds(view, c);
    Vector2 min{c.xMin(), c.yMin()}, max{c.xMax(), c.yMax()};
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = view.xMax() - max.x;
        const float minOffset = view.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = view.yMax() - max.y;
        const float minOffset = view.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) c->SetAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& local) const {
    RectTransform* vp = viewport();
    if (!vp) return false;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *vp, e.position, canvas ? canvas->eventCamera() : nullptr, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // Stops a running glide on the press itself, before any drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content()) return;
    // Layout is brought up to date first, so that the start points below don't come from stale
    // rectangles.
    UISystem::UpdateLayout();
    if (!LocalCursor(e, pointerStart_)) return;
    contentStart_ = content()->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content()) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    // Measured from the start of the drag rather than the last event, so rounding and rubber-band
    // resistance don't build up. The cursor is in viewport space, which stays put while the
    // content moves.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content()->anchoredPosition());
    position += offset;
    // Adding offset has put the content exactly on its edge; subtracting the damped pull lets it
    // go past by less than the pointer did. Clamped movement stops at the edge.
    if (movementType == MovementType::Elastic) {
        const Rect view = viewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // velocity_ is kept, and UILateUpdate glides on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    UISystem::UpdateLayout();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1;  // the wheel turned away (y > 0) shows what is above: the content moves down
    // A view that scrolls on one axis takes the stronger of the two wheel directions, so a plain
    // vertical wheel also moves a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content()->anchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content()->anchoredPosition());
    SetContentAnchoredPosition(position);
    // Tells the next UILateUpdate to use the softer spring. Elastic content may have gone past its
    // edge here, since only Clamped is corrected above.
    scrolling_ = true;
}

void ScrollRect::UILateUpdate() {
    RectTransform* c = content();
    if (!c || !isActiveAndEnabled()) return;
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // The spring and the glide wait while the pointer holds the content. An offset counts even at
    // zero velocity, so content left past its edge still returns.
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // Wheel steps past an edge spring back with three times the smoothing time, so the
                // spring resists repeated steps less.
                const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                const float from = At(c->anchoredPosition(), axis);
                At(position, axis) = SmoothDamp(from, from + At(offset, axis), speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                float& v = At(velocity_, axis);
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135,
                // 13.5% of the speed is left after one second, however many frames it took. Speeds
                // below 1 are cut to 0, as the decay alone would never end.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Blends the frame's measured speed into velocity_, by about a sixth at 60 frames per second.
    // A pointer held still feeds in zeros, so letting go after a pause throws the content less.
    // This must run before prevPosition_ is updated below.
    if (dragging_ && inertia && dt > 0) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    Rect view, cb;
    Bounds(view, cb);
    // Resizing the view or content counts as a change too, not just scrolling. The offset is
    // computed again because the content may have moved since the top of the method.
    if (!(view == prevView_) || !(cb == prevContent_) || !(c->anchoredPosition() == prevPosition_)) {
        UpdateScrollbars(CalculateOffset({}));
        onValueChanged_.Invoke(normalizedPosition());
        prevView_ = view;
        prevContent_ = cb;
        prevPosition_ = c->anchoredPosition();
    }
    scrolling_ = false;
}

// An overpull shortens the handle: a view of 200 over content of 500 gives 0.4, and 0.3 when
// pulled 50 past an edge. Values are set without notifying, as the content is already in place.
void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Rect view, cb;
    Bounds(view, cb);
    updatingBars_ = true;
    if (Scrollbar* h = horizontalScrollbar()) {
        h->SetSize(cb.width > 0 ? Mathf::Clamp01((view.width - std::fabs(offset.x)) / cb.width) : 1);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar()) {
        v->SetSize(cb.height > 0 ? Mathf::Clamp01((view.height - std::fabs(offset.y)) / cb.height) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingBars_ = false;
}

// Hidden length to the left divided by all hidden length: a view of 0..200 over content of
// -75..425 gives 75 / 300 = 0.25. Content that fits has nothing hidden, so it reports 0 or 1
// instead of dividing by zero. Overpulled content can give results outside 0..1.
float ScrollRect::horizontalNormalizedPosition() const {
    Rect view, c;
    Bounds(view, c);
    if (c.width <= view.width || Mathf::Approximately(c.width, view.width))
        return view.xMin() > c.xMin() ? 1.0f : 0.0f;
    return (view.xMin() - c.xMin()) / (c.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view, c;
    Bounds(view, c);
    if (c.height <= view.height || Mathf::Approximately(c.height, view.height))
        return view.yMin() > c.yMin() ? 1.0f : 0.0f;
    return (view.yMin() - c.yMin()) / (c.height - view.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// Inverse of the normalised getters: with 300 hidden and a value of 0.25, the content's low edge
// goes 75 below the view's. The position is written directly, so this also works on an axis that
// is switched off for dragging. Clearing the velocity keeps an earlier glide from carrying the
// content away from the requested place.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    UISystem::UpdateLayout();
    Rect view, cb;
    Bounds(view, cb);
    const float hidden = axis == 0 ? cb.width - view.width : cb.height - view.height;
    const float targetMin = (axis == 0 ? view.xMin() : view.yMin()) - value * hidden;
    const float delta = targetMin - (axis == 0 ? cb.xMin() : cb.yMin());
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 pos = c->anchoredPosition();
    At(pos, axis) += delta;
    c->SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;
}

}  // namespace engine
