#pragma once
// The behaviour the game's buttons share: a tap runs the button's own listeners, then sends the
// button's analytics event (when it has one) and plays the "button_tap" sound once at volume 1.
//
// When created (Awake, on an object that already has its Button) it adds a canvas group, switches the
// button's transition to animation, takes the button's click event over into buttonClickedEvents and
// gives the button a new event whose one listener is OnClickThis, and adds an animator on unscaled
// time (so button animations play while the game is paused) with AnimatorController.
//
// The filter: while `filter` names a button, only that button works (a tutorial points at it); every
// other button ignores taps, plays no sound and sends no event. A filter whose button is gone or is
// not in an active part of the tree counts as none, so a tutorial that ends another way never leaves
// every button dead. Listeners added to the button's new event after the takeover run outside the
// filter.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/widgets/Button.hpp"

class DefaultButtonCtrl : public engine::Component {
public:
    static constexpr const char* kTapSound = "button_tap";

    // The name of the button's animator controller (registered with AnimatorControllers); empty for
    // none.
    std::string AnimatorController;
    std::string analyticsEventName;
    // The button's own click event, as it was when the button was taken over.
    std::shared_ptr<engine::ButtonClickedEvent> buttonClickedEvents;

    static inline engine::Ref<DefaultButtonCtrl> filter;

    void Awake() override;

    void OnClickThis();

    // Only `filter` works from now on (null: every button).
    static void SetDisableAllButtonExcept(DefaultButtonCtrl* only);
    static void EnableAllButtons();
    // The button that alone works now, or null when every button does (a dead filter is none).
    static DefaultButtonCtrl* ActiveFilter();
};
