/*
 * Finds a controller's states by name and collects its distinct trigger names in transition order.
 */
#include "engine/ui/animation/AnimatorController.hpp"

#include <algorithm>

namespace engine {

// The pointer goes into `states`, so changing that vector can invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::vector<std::string> AnimatorController::Triggers() const {
    std::vector<std::string> out;
    for (auto& t : transitions)
        if (!t.trigger.empty() && std::find(out.begin(), out.end(), t.trigger) == out.end())
            out.push_back(t.trigger);
    return out;
}

}  // namespace engine
