#include "engine/ui/widgets/Button.hpp"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Keep the event alive even if a listener replaces it.
    std::shared_ptr<ButtonClickedEvent> event = onClick_;
    event->Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    Press();
}

}  // namespace engine
