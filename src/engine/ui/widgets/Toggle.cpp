/*
 * Holds an on/off state and keeps its graphic and its group in step with it. Clicks and both
 * setters go through Set, which may refuse to turn off the group's last toggle; otherwise it
 * stores the state, has the group turn the others off, updates the graphic and invokes the event
 * last.
 */
#include "engine/ui/widgets/Toggle.hpp"

#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/widgets/ToggleGroup.hpp"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    // A toggle that joins while on becomes the group's choice, and the others go off with their
    // events.
    if (group) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // In a group that does not allow it, the last toggle on stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool other = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) other = true;
        if (!other) return;
    }
    isOn_ = on;
    // isOn_ is already stored here, so listeners of the toggles being turned off see this one on.
    if (on && g) g->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
