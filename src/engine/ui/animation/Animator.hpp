#pragma once
// Plays an AnimatorController on its object.
//
// Each UI phase (after LateUpdate) an enabled animator on an active object: takes the first
// transition whose trigger is set (consuming the trigger), advances the current state's time by the
// frame's game delta (UpdateMode::Normal, frozen at time scale 0) or real delta (UnscaledTime) times
// `speed`, applies the clip's curves at that time, raises the clip events whose time was reached
// (an event at the clip's end is raised in the first update that reaches the end), then follows an
// exit-time transition when the state's normalised time reached it. A non-looping clip holds its
// last frame.
//
// Triggers: SetTrigger sets a trigger until a transition consumes it or ResetTrigger clears it;
// triggers are cleared when the animator is disabled. A trigger no transition uses stays set.
//
// Events call actions by name (Component::RegisterAction) on the components of the animated object;
// when none there has it, on the nearest ancestor that has one; a warning is logged when nobody does.
// An event may deactivate or destroy the object: the update stops there.
//
// Enabling the animator (or activating its object) enters the default state at time 0. An animator
// can be added at run time: AddComponent<Animator>() then SetController(...).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/animation/AnimatorController.hpp"

namespace engine {

class GameObject;

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The controller registered under this name (AnimatorControllers); an unknown name logs an error.
    void SetController(std::string_view registeredName);
    const AnimatorController* controller() const { return controller_.get(); }
    bool hasController() const { return controller_ != nullptr; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the state at once (normalisedTime of its clip); an unknown state logs a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;

    const std::string& currentStateName() const { return stateName_; }
    bool IsInState(std::string_view state) const { return stateName_ == state; }
    float currentStateTime() const { return time_; }
    // Time in the state over its clip's length (beyond 1 after a non-looping clip ended).
    float currentNormalizedTime() const;

    // The UI phase's step (reads the clock of `updateMode`).
    void UpdateAnimator();
    // Advances by `seconds` (already scaled); for tests and manual stepping.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enter(const AnimatorState* state, float time);
    bool TakeTriggeredTransition();
    void Sample(float time);
    bool FireEvents(float from, float to, bool inclusiveStart);
    void Dispatch(const std::string& function);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    std::string stateName_;
    float time_ = 0;
    bool freshState_ = true;
    std::vector<std::string> triggers_;
    std::vector<Ref<GameObject>> targets_;  // per binding of the current clip
    bool registered_ = false;
};

}  // namespace engine
