#pragma once
// A scroll bar: `value` (0..1) is the position of a handle of `size` (0..1 of the track) along its
// parent's rectangle. Dragging the handle moves it with the pointer; pressing the track beside the
// handle jumps the handle's centre there. With `numberOfSteps` > 1 the value snaps to that many
// steps. onValueChanged(value) runs on every change. A scroll view drives and follows its bars.

#include "engine/core/GameObject.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rt);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }
    bool isDragging() const { return dragging_; }

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    bool LocalInTrack(const PointerEventData& e, Vector2& local, Rect& track) const;
    void MoveTo(float handleCenter, const Rect& track);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<GameObject> handle_;
    float grabOffset_ = 0;
    bool dragging_ = false;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
