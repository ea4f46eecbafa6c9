#pragma once
// The one road by which rewards earned outside a running battle reach the saved progress. The
// orchestrator opens it (SceneController::CheckAndUpdateEarnedRewards, through
// UIController::ShowCollectRewardsWindow) with copies of the pending rewards and gifts; a new window on
// the popup layer each time, drawn over every sibling window (it moves itself last each frame).
//
// One collection per window, on game time: 0.2 s; the sound "coin_collection"; for each reward, in the
// map's order, ceil(count / 3) icons (at most 50) flying to their panels, 0.005 s apart; 0.2 s; the
// crediting (OnEndCollection); 1.2 s; the window closes. With no rewards the crediting comes 0.4 s
// after opening.
//
// OnEndCollection credits each reward by item id to the progress store (boosters, coins, experience,
// fuel, cash, the bomber, quest-streak tokens; other ids are shown and not credited); a rank that rose
// sets the orchestrator's rankChanged, otherwise the booster-combo offer may open; each gift crate
// (291, 292, 535) with a count above 0 opens the crate window for that many; then the orchestrator is
// asked for the next collection (or the rank-up window, with _showNewRankWindow).
//
// Crediting happens once per window: StopImmediate (the skip control) credits at once when the routine
// has not yet, and only then. `instance` is the most recently opened window until some collect window
// closes.

#include <memory>

#include "data/IntMap.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class GameObject;
}

class CollectRewardsWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<CollectRewardsWindowCtrl> instance;

    // The flying icon's template and the point around which icons appear.
    const char* CollectItem = "CollectItem";
    engine::Ref<engine::GameObject> CollectItemInstantiator;

    Data::IntMap _rewards;
    Data::IntMap _gifts;
    bool _showNewRankWindow = true;

    // How many icons a reward of `count` shows.
    static int IconCount(int count);

    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<CollectRewardsWindowOptions>& options);
    void OnEndCollection();
    // Ends the collection now: the routine stops and the rewards are credited, when they have not
    // been yet. The window stays until it is closed.
    void StopImmediate();
    // The skip control: StopImmediate, then Close.
    void OnClickSkip();
    void ShowNewRankWindow() { _showNewRankWindow = true; }
    void Close() override;
    // Escape is the skip control.
    void OnEscape() override { OnClickSkip(); }
    void Update() override;

    bool credited() const { return credited_; }

    static void RegisterTemplate();

private:
    engine::Routine _StartCollect();
    engine::RoutineHandle collection_;
    bool credited_ = false;
};
