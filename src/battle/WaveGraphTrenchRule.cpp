/*
 * Decides from plain values when an enemy item flees or leaves its trench. SetOffensiveness sets
 * the holding time, and Decide compares it with the time since the trench clock was last
 * restarted. Init has to come first, since it switches the rule on and resets the holding time.
 */
#include "battle/WaveGraphTrenchRule.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/WaveGraphPlayerController.hpp"
#include "common/Config.hpp"
#include "engine/core/Log.hpp"

void WaveGraphTrenchRule::Init(bool isEnemy, float now) {
    _trenchWaitTime = 1000;
    _lastOpenedTrench = -1;
    _updationNeeded = false;
    _isRunFromAU = false;
    _reachedTrenchTime = now;
    if (!isEnemy) return;
    const WaveGraphPlayerController* player = WaveGraphPlayerController::instance.get();
    _updationNeeded = Config::newWaveGrapgSystem || (player && player->editor);
}

int WaveGraphTrenchRule::TrenchWaitTime(float offensiveness) {
    if (offensiveness == -1.0f) return 1000;
    // In single precision, so 0.1 scales to exactly 1 and holds 60 s.
    const float scaled = std::clamp(offensiveness * 10.0f, 0.1f, 10.0f);
    // NaN fails every comparison and would pass the clamp: hold the trench as an item without a node.
    if (std::isnan(scaled)) return 1000;
    // The clamp's floor of 0.1 keeps log10 away from zero. For 0.2, scaled is 2 and (1 - 0.301) *
    // 60 = 41.9, cut to 41.
    return static_cast<int>(std::trunc((1.0f - std::log10(scaled)) * 60.0f));
}

void WaveGraphTrenchRule::SetOffensiveness(float val) {
    _offensiveness = val;
    _trenchWaitTime = TrenchWaitTime(val);
    if (val != -1.0f)
        engine::Debug::Log("offensiveness " + std::to_string(val) + ": holds a trench " +
                           std::to_string(_trenchWaitTime) + " s");
}

bool WaveGraphTrenchRule::IsNear(float x, float airDropX) {
    return std::fabs(airDropX - x) <= 2.5f;
}

WaveGraphTrenchRule::Action WaveGraphTrenchRule::Decide(const Inputs& in) {
    if (!_updationNeeded) return Action::None;
    // Fleeing ignores the holding time and records no trench, so it can be returned on successive
    // frames.
    if (_isRunFromAU && in.inTrench && in.walkable && !in.avoidTrench && in.airDropNear) return Action::Flee;
    if (!in.inTrench || in.waitingToUnload) return Action::None;
    const double held = std::trunc(static_cast<double>(in.now) - static_cast<double>(_reachedTrenchTime));
    if (held < _trenchWaitTime || in.currentTrenchIndex == _lastOpenedTrench) return Action::None;
    // In mission 4 or earlier, trench 0 falls through without being noted as left.
    if (in.currentMission > 4 || in.currentTrenchIndex != 0) {
        _lastOpenedTrench = in.currentTrenchIndex;
        return Action::Leave;
    }
    return Action::None;
}
