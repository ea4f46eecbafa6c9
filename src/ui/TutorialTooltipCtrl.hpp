#pragma once
// A one-time tooltip on a menu button: until the player taps the button once, a speech bubble (the
// "ToolTipComponent" template, named "Container") stands under `tooltipPosition` with the message,
// pointing in the direction given. The tap marks the tooltip played (the progress flag
// "tutorial_tooltip_<id>", kept across sessions) and removes the bubble; the button's own action runs as
// usual. A played tooltip never shows again. The bubble takes no taps itself: what lies under it stays
// reachable.
//
// Set-up runs when the component is created and each time it is enabled, at most once per component:
// nothing without a UIController, an id, a position, or for a played tooltip. Each enable then shows the
// bubble exactly while the tooltip is not played.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/events/UIEvent.hpp"
#include "ui/widgets/ToolTipComponentCtrl.hpp"

namespace engine {
class GameObject;
}

class TutorialTooltipCtrl : public engine::Component {
public:
    std::string tutorialToolTipId;
    // The object of the rectangle under which the bubble is placed.
    engine::Ref<engine::GameObject> tooltipPosition;
    ToolTipComponentCtrl::Direction toolTipDirection = ToolTipComponentCtrl::Direction::TOP;
    std::string toolTipMessage;
    // The animation set given to the bubble's holder (an AnimatorControllers name; empty for none).
    std::string AnimatorController;

    bool _isEnable = false;
    engine::Ref<ToolTipComponentCtrl> _toolTipInstance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Refresh();
    // The listener on the button: the tooltip played and its bubble gone.
    void OnClickThis();

    // The tooltip's id has been tapped away (in this or an earlier session).
    static bool IsPlayed(const std::string& id);
    // Puts a tooltip on a button of a template being built: its position is a new child on the button's
    // edge the bubble points from (the top edge for TOP, the right edge for RIGHT, and so on).
    static TutorialTooltipCtrl& Attach(engine::GameObject& button, const std::string& id,
                                       const std::string& message, ToolTipComponentCtrl::Direction direction);

private:
    engine::UIListenerId clickListener_ = 0;
};
