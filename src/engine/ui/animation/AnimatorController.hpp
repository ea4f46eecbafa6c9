#pragma once
// An animator controller: states playing clips, and transitions between them.
//
// A transition leaves `from` (a state name, or "*" for any state, the current one included) for `to`
// when its trigger is set (the trigger is consumed), or, without a trigger, once the state's
// normalised time reaches `exitTime` (>= 0). Transitions are tried in the order listed; triggered
// ones before exit-time ones. The animator enters `defaultState` when it is enabled.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/animation/AnimationClip.hpp"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: the state animates nothing
    float speed = 1;
};

struct AnimatorTransition {
    std::string from;  // state name, or "*" for any state
    std::string to;
    std::string trigger;  // empty: an exit-time transition
    float exitTime = -1;  // normalised time of `from` for exit-time transitions
};

struct AnimatorController {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
    // The trigger names the transitions use.
    std::vector<std::string> Triggers() const;
};

}  // namespace engine
