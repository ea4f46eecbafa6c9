#pragma once
// Stand-in for the battle orchestrator until the battle is built: only the calls the progress store
// and its helpers make. `instance` is set while such an object exists; nothing creates one in the game
// yet, so a quest claim has no one to pay it (the claim is then refused, see UtilsProgress::ClaimQuest)
// and the affordability test falls back to the player's stored balances (LocalStoreProgressView).

#include "data/IntMap.hpp"

class SceneController {
public:
    static SceneController* instance;

    SceneController();
    virtual ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    // Adds the rewards to those earned and not yet shown.
    virtual void AddToEarnedRewards(const Data::IntMap&) {}
    // Shows the pending rewards (or the new-rank window when asked and the rank changed).
    virtual void CheckAndUpdateEarnedRewards(bool) {}
    // Clears the quest-streak track.
    virtual void ResetStreakValues() {}
    // Whether the player can pay `cost` of resource `costType` now.
    virtual bool IsCostAvailable(int, int) { return false; }
};
