#pragma once
// The advertising service's driver: it initialises the service, keeps one interstitial, one rewarded
// advertisement and one bottom banner loaded, shows them on request, reloads after each showing and runs
// the reward callback.
//
// The service is `service` (set before the component is first enabled; the desktop's simulated
// advertising otherwise): nothing is sent to an advertising network. Its events arrive in this
// component's Update, on the main thread. The three formats are first loaded one frame after the service
// reports that initialisation is complete. A show request while nothing is loaded only starts a load: the
// request is not queued, nothing is shown and the reward callback never runs.
//
// The reward callback of a rewarded advertisement runs at most once: it is dropped when it has run, when
// the advertisement fails to show and when it closes, so a repeated or late reward event pays nothing.
//
// One per process, on an object that survives scene loads; a second copy destroys its own object.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/services/Advertising.hpp"

class MediationController : public engine::Component {
public:
    using Callback = std::function<void()>;

    static engine::Ref<MediationController> instance;

    // The live ad unit ids and the test devices: deployment settings, empty as shipped.
    std::string interstitialId;
    std::string rewardedVideoId;
    std::string bannerId;
    std::vector<std::string> testDeviceIds;

    std::unique_ptr<engine::IAdvertising> service;

    MediationController();
    ~MediationController() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Calls the three requests in the next frame.
    void HandleInitCompleteAction();
    void RequestInterstitial();
    void RequestRewarded();
    void RequestBannerAd();

    // Shows the loaded interstitial; otherwise requests one (which shows nothing).
    void ShowInterstial();
    // Shows the loaded rewarded advertisement and keeps `callback` to run when the reward is earned,
    // answering true; otherwise requests one and answers false (nothing shown, the callback dropped).
    // `onNotShown`, when given, runs when a shown advertisement fails after all (the service reports the
    // failure), so a caller's waiting panel can close.
    bool ShowRewardedVideo(Callback callback, Callback onNotShown = {});

    // Nothing when the player has ads removed; otherwise shows the banner, when one exists.
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();

private:
    void HandleOnAdClosed();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void Subscribe();

    bool subscribed_ = false;
    bool initialised_ = false;
    bool loadDue_ = false;
    bool hasInterstitial_ = false;
    bool hasBanner_ = false;
    Callback _OnAdCompletedCallback;
    Callback onNotShown_;
};
