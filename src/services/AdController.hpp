#pragma once
// What the game calls for advertisements: the interstitial gate and the rewarded advertisement.
//
// ShowNonRewardAd shows an interstitial only when the player has not removed ads, has won mission 8 of
// the first location and more than 47 seconds of game time have passed since the last advertisement
// (the stamp starts at 0, so none comes in the first 47 seconds either). The stamp is taken whenever the
// gate lets a call through, also when nothing was loaded and only a load was requested, and a rewarded
// advertisement stamps it too. After an interstitial the remove-ads offer is due
// (removeAdsPopupNeeded) until the player has seen it once ("remove_ads_popup_showed").
//
// ShowRewardAd hands the reward callback to the mediation driver (MediationController), which runs it
// at most once, only when the reward is earned. When no advertisement is loaded nothing is shown, the
// reward never comes and `onNotShown` runs at once (or later, when the service fails to show it), so the
// caller can close its waiting panel.
//
// Development builds open the simulated advertisement window instead of either
// (UIController::ShowAdWindow; the reward callback goes to its finish button, an interstitial's window
// closes by itself). Without a window host a development build grants nothing and runs `onNotShown`.
//
// The component lives with the main scene; `instance` while it exists. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class AdController : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline engine::Ref<AdController> instance;

    static constexpr float inBetweenAdTime = 47.0f;
    static constexpr int minimumMissionForAd = 8;

    // The remove-ads offer is due after an interstitial until the player saw it once.
    static inline bool removeAdsPopupNeeded = false;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }

    void ShowNonRewardAd();
    void ShowRewardAd(Callback callback, Callback onNotShown = {});

    float lastNonRewardedAdShowedTime() const { return _lastNonRewardedAdShowedTime; }

private:
    float _lastNonRewardedAdShowedTime = 0.0f;
    std::string _nonrewardedAdUnitId = "nonrewarded";
    Callback _callback;
};
