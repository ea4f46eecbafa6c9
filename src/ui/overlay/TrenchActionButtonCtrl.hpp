#pragma once
// The button that floats above a trench in which a run-and-hit unit of the player sits (one per
// trench, made by the overlay's ShowTrenchActionButton). A tap sends every player unit in that trench
// on (SceneController::OpenTrench) and removes the button.
//
// When the mission gives the trench a holding time that has not been served yet, the button first
// counts it down in whole seconds of game time (so a paused battle holds the count), showing the
// seconds left, and takes no tap until it reaches 0; the stage then records the trench as held and the
// advance icon shows. A holding time of 3 shows 3, 2, 1, 0. Template parts other than the button's own
// rectangle may be absent.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class TrenchActionButtonCtrl : public engine::Component {
public:
    static constexpr const char* TemplateName = "TrenchActionButton";

    engine::Ref<engine::GameObject> Container;
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::GameObject> TimerPanel;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::GameObject> HoldLabel;

    // Set by the overlay before Init.
    int trenchIndex = -1;
    // The holding countdown runs; taps are ignored.
    bool isHolding = false;

    // The icon, or the countdown when the trench must still be held.
    void Init();
    // Container scaled to s; the hold label shows from 0.9 up.
    void SetInnerScale(float s);
    // Placed at (x, y + 100) in the overlay's middle layer.
    void SetPosition(float x, float y);
    void StartTimer();
    void OnClickThis();

    // The "TrenchActionButton" template: a round advance button with its countdown and hold label.
    static void RegisterTemplate();

private:
    engine::Routine _HoldTimer(int seconds);
    engine::RoutineHandle timer_;
};
