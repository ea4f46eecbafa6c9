#pragma once
// An on/off switch: a click flips `isOn` and invokes onValueChanged(isOn). The `graphic` (a check
// mark) is shown exactly while on. In a ToggleGroup, turning one on turns the others off, and the
// group decides whether the last one may be turned off.

#include "engine/core/Object.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
