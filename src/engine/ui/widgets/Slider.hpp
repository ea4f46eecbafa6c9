#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. `fillRect`
// stretches from the start to the value and `handleRect` sits at the value (both are anchored in
// their parent by the slider). onValueChanged(value) runs on every change.

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* rt);
    RectTransform* handleRect() const { return handle_.get(); }
    void SetHandleRect(RectTransform* rt);

    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    struct RectRef {
        Ref<GameObject> object;
        RectTransform* get() const;
    };
    RectRef fill_, handle_;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
