/*
 * Lets one owner have a single rewarded advertisement outstanding. Request marks the shared state
 * as waiting and calls the advertising front; either callback clears the mark. If the mark is
 * still set when the call returns, a newly opened advertisement window is remembered, and pending
 * then also ends with that window.
 */
#include "windows/RewardAdRequest.hpp"

#include "services/AdController.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"

bool RewardAdRequest::pending() const {
    if (!state_->waiting) return false;
    // An advertisement shown as a window is over once the window has gone.
    if (!state_->watchesWindow) return true;
    const ClosableWindowCtrl* window = state_->adWindow.get();
    return ClosableWindowCtrl::IsActive(window) && !window->isClosing;
}

bool RewardAdRequest::Request(std::function<void()> onReward) {
    if (pending()) return false;
    AdController* ads = AdController::instance.get();
    if (ads == nullptr) return false;
    const std::shared_ptr<State> state = state_;
    // Set before ShowRewardAd, so that a callback run during that call clears it for good.
    state->waiting = true;
    state->watchesWindow = false;
    state->adWindow.reset();
    WindowController* host = WindowController::instance.get();
    const ClosableWindowCtrl* before = host ? host->LatestWindow(UIController::adWindow) : nullptr;
    ads->ShowRewardAd(
        [state, onReward = std::move(onReward)] {
            state->waiting = false;
            if (onReward) onReward();
        },
        [state] { state->waiting = false; });
    if (state->waiting && host) {
        ClosableWindowCtrl* after = host->LatestWindow(UIController::adWindow);
        // An advertisement window already open before the call is not this request's.
        if (after != nullptr && after != before) {
            state->watchesWindow = true;
            state->adWindow = after;
        }
    }
    return true;
}
