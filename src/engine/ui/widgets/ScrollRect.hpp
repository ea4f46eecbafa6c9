#pragma once
// A scroll view: drags (and the wheel) move `content` inside `viewport` (this object's rectangle
// when none is set). The content must be a child of the viewport.
//
// - movementType: Unrestricted, Elastic (the content may be pulled past its edges and springs back
//   in about `elasticity` seconds) or Clamped (never past its edges).
// - inertia: after a drag the content keeps moving, its speed falling by `decelerationRate` each
//   second.
// - Normalised position: 0..1 per axis; horizontal 0 shows the left end, vertical 1 the top.
// - Scroll bars, when set, show the position and size, and dragging them scrolls.
// Motion runs on real time in the UI phase after layout (see UISystem), so it works when paused.

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/events/PointerEventData.hpp"
#include "engine/ui/events/UIEvent.hpp"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IUILateUpdater {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 40;

    Scrollbar* horizontalScrollbar() const;
    Scrollbar* verticalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    // Runs when the content moved (argument: the normalised position).
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    // The content's and the viewport's bounds in the viewport's local space.
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void UILateUpdate() override;

    // Moves the content so its anchored position is `position` on the scrolled axes.
    void SetContentAnchoredPosition(Vector2 position);

private:
    void Bounds(Rect& view, Rect& content) const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalized(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    bool LocalCursor(const PointerEventData& e, Vector2& local) const;

    Ref<GameObject> content_, viewport_;
    Ref<Component> hBar_, vBar_;
    UIListenerId hBarListener_ = 0, vBarListener_ = 0;
    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool registered_ = false;
    Vector2 pointerStart_{}, contentStart_{};
    Vector2 prevPosition_{};
    Rect prevView_{}, prevContent_{};
    bool updatingBars_ = false;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
