#pragma once
// A push button: a click (pointer down and up on it, see EventSystem) invokes `onClick` while the
// button is active and interactable.
//
// `onClick` holds the template's (persistent) listeners and the run-time ones; see UIEvent for the
// order. The event object itself can be replaced with SetOnClick (a wrapper that takes the button's
// listeners over keeps the old object and installs its own).

#include <memory>

#include "engine/ui/events/UIEvent.hpp"
#include "engine/ui/widgets/Selectable.hpp"

namespace engine {

using ButtonClickedEvent = UIEvent<>;

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() : onClick_(std::make_shared<ButtonClickedEvent>()) {}

    ButtonClickedEvent& onClick() { return *onClick_; }
    const std::shared_ptr<ButtonClickedEvent>& onClickEvent() const { return onClick_; }
    void SetOnClick(std::shared_ptr<ButtonClickedEvent> event) {
        onClick_ = event ? std::move(event) : std::make_shared<ButtonClickedEvent>();
    }

    // Invokes onClick as a click would (nothing when inactive or not interactable).
    void Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    std::shared_ptr<ButtonClickedEvent> onClick_;
};

}  // namespace engine
