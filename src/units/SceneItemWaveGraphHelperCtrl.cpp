/*
 * Decides when an enemy item gives up the trench it stands in, either because its hold time is
 * over or because a matching player unit is close. SetParent stores the item and runs Init, which
 * resets the state and subscribes to the walk helper's arrival events. Those handlers stamp
 * _reachedTrenchTime, and Update measures the time held from that stamp. SetOffensiveness has to
 * come after Init, which puts the hold time back to 1000. Unload removes the subscriptions and
 * stops Update through _updationNeeded.
 */
#include "units/SceneItemWaveGraphHelperCtrl.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/SceneController.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "common/Config.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

int SceneItemWaveGraphHelperCtrl::TrenchWaitTime(float offensiveness) {
    // NaN would pass through std::clamp, and casting it to int is undefined, so non-finite values
    // get the long hold together with the -1 that Init stores.
    if (offensiveness == -1.0f || !std::isfinite(offensiveness)) return 1000;
    // The lower bound keeps log10 finite for zero and negative input. For 0.2 the scaled value is
    // 2, log10 gives 0.301, and 0.699 * 60 = 41.9 is cut to 41.
    const float scaled = std::clamp(offensiveness * 10.0f, 0.1f, 10.0f);
    return static_cast<int>((1.0f - std::log10(scaled)) * 60.0f);
}

void SceneItemWaveGraphHelperCtrl::SetParent(SceneItemBaseCtrl* parent) {
    _parent = parent;
    Init();
}

void SceneItemWaveGraphHelperCtrl::Init() {
    _offensiveness = -1;
    _trenchWaitTime = 1000;
    _lastOpenedTrench = -1;
    _updationNeeded = false;
    _isRunFromAU = false;
    _reachedTrenchTime = engine::Time::time();
    SceneItemBaseCtrl* item = _parent.get();
    SceneItemWalkHelperCtrl* walk = item ? item->WalkHelper.get() : nullptr;
    // Old subscriptions go before new ones are added, so running Init again does not make one
    // arrival call the handlers twice.
    if (walk) {
        walk->OnReachedTrench.RemoveOwner(this);
        walk->OnReachedGuardPosition.RemoveOwner(this);
    }
    // For a player item _updationNeeded is still false here, so its Update returns at once.
    if (item == nullptr || !item->isEnemy) return;
    const WaveGraphPlayerController* player = WaveGraphPlayerController::instance.get();
    _updationNeeded = Config::newWaveGrapgSystem || (player && player->editor);
    if (walk == nullptr) return;
    walk->OnReachedTrench.Add([this](int t) { OnReachedTrench(t); }, this);
    // An item with runAndHit set restarts its hold time on reaching a trench but not on reaching a
    // guard position.
    if (!(item->itemData && item->itemData->runAndHit))
        walk->OnReachedGuardPosition.Add([this] { OnReachedGuardPosition(); }, this);
}

void SceneItemWaveGraphHelperCtrl::Unload() {
    _updationNeeded = false;
    SceneItemBaseCtrl* item = _parent.get();
    if (SceneItemWalkHelperCtrl* walk = item ? item->WalkHelper.get() : nullptr) {
        walk->OnReachedTrench.RemoveOwner(this);
        walk->OnReachedGuardPosition.RemoveOwner(this);
    }
}

void SceneItemWaveGraphHelperCtrl::SetOffensiveness(float val) {
    _offensiveness = val;
    _trenchWaitTime = TrenchWaitTime(val);
    engine::Debug::Log("offensiveness " + std::to_string(val) + " holds a trench " +
                       std::to_string(_trenchWaitTime) + " s");
}

void SceneItemWaveGraphHelperCtrl::OnReachedTrench(int /*trenchIndex*/) {
    _reachedTrenchTime = engine::Time::time();
}

void SceneItemWaveGraphHelperCtrl::OnReachedGuardPosition() {
    _reachedTrenchTime = engine::Time::time();
}

void SceneItemWaveGraphHelperCtrl::Update() {
    SceneItemBaseCtrl* item = _parent.get();
    if (!_updationNeeded || item == nullptr || item->isDestroyed || item->itemData == nullptr) return;
    SceneController* scene = SceneController::Current();
    if (scene == nullptr) return;
    const Data::SceneItemData& record = *item->itemData;

    if (_isRunFromAU && item->isInTrench && record.isWalkable && !record.avoidTrench) {
        const auto& players = scene->userUnitsPooler.pooledItems;
        for (auto it = players.rbegin(); it != players.rend(); ++it) {
            const SceneItemBaseCtrl* other = it->get();
            if (other == nullptr || !other->gameObject().activeSelf() || other->waitingToUnload ||
                other->itemData == nullptr || !other->itemData->dragAndDrop)
                continue;
            // Only the distance along x counts, and exactly 2.5 is still near. This way out
            // ignores the hold time and leaves _lastOpenedTrench as it was.
            if (std::fabs(other->currentPositionX() - item->currentPositionX()) <= 2.5f) {
                item->OpenTrench();
                return;
            }
        }
    }

    // The comparison with _lastOpenedTrench keeps the timed exit from calling OpenTrench again on
    // later frames while the index is the same.
    if (!item->isInTrench || item->waitingToUnload || item->currentTrenchIndex == _lastOpenedTrench) return;
    const float held = engine::Time::time() - _reachedTrenchTime;
    // The cast drops the fraction: with a hold time of 18, 17.9 seconds count as 17 and the item
    // stays, and at 18.0 it may go.
    if (static_cast<int>(held) < _trenchWaitTime) return;
    if (scene->currentMission > 4 || item->currentTrenchIndex != 0) {
        _lastOpenedTrench = item->currentTrenchIndex;
        item->OpenTrench();
    }
}
