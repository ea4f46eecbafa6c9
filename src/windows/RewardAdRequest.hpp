#pragma once
// One rewarded advertisement at a time for one control (the consent window's continue button, the
// result window's extra-coins offer).
//
// Request asks the advertising front (AdController::ShowRewardAd) for a rewarded advertisement and
// answers true, unless one asked for through this object is still pending: then it does nothing and
// answers false. A request is pending from the call until its reward, its failure to show, or, where
// the advertisement is a window (the simulated one of development builds), until that window has gone
// without paying. The reward runs `onReward` once. Without an advertising front nothing is asked.
//
// The state is shared with the callbacks, so they may outlive the owner of this object safely.

#include <functional>
#include <memory>

#include "engine/core/Object.hpp"

class ClosableWindowCtrl;

class RewardAdRequest {
public:
    bool Request(std::function<void()> onReward);
    bool pending() const;

private:
    struct State {
        bool waiting = false;
        bool watchesWindow = false;
        engine::Ref<ClosableWindowCtrl> adWindow;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
