/*
 * Tracks toggles without duplicates, through references that may have become empty, and turns the
 * others off when one comes on.
 */
#include "engine/ui/widgets/ToggleGroup.hpp"

#include <algorithm>

#include "engine/ui/widgets/Toggle.hpp"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Leaving also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // toggles() returns a new vector, so a listener that registers or unregisters a toggle does
    // not disturb this loop's iteration.
    for (Toggle* t : toggles()) {
        if (t == &toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    for (Toggle* t : toggles()) {
        if (!t->isOn_) continue;
        // Written directly because Toggle::Set would refuse to turn off the last active toggle
        // while allowSwitchOff is false.
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged_.Invoke(false);
    }
}

}  // namespace engine
