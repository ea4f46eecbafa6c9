/*
 * Keeps one interstitial, one rewarded ad and one banner requested from an advertising service,
 * and routes the service's events back to the game. OnEnable subscribes and initialises once; the
 * initialised event only sets a flag, and the next Update issues the first loads before polling.
 * After that, a closed interstitial or rewarded ad requests its successor. The two rewarded
 * callbacks belong to the latest ShowRewardedVideo call and are dropped as soon as its outcome is
 * known.
 */
#include "services/MediationController.hpp"

#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/services/SimulatedAdvertising.hpp"
#include "store/LocalStore.hpp"

using engine::AdFormat;

engine::Ref<MediationController> MediationController::instance;

MediationController::MediationController() = default;

// The handlers capture this, so they are detached before the members they use are gone.
MediationController::~MediationController() {
    if (service) {
        service->initialized.RemoveOwner(this);
        service->loaded.RemoveOwner(this);
        service->loadFailed.RemoveOwner(this);
        service->opened.RemoveOwner(this);
        service->showFailed.RemoveOwner(this);
        service->rewardEarned.RemoveOwner(this);
        service->closed.RemoveOwner(this);
    }
}

void MediationController::Awake() {
    if (instance && instance.get() != this) {
        // A duplicate takes its whole game object with it, including other components on that
        // object.
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void MediationController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void MediationController::OnEnable() {
    // Relies on Awake having set the instance. The flag keeps a later disable and enable from
    // initialising the service twice.
    if (instance.get() != this || initialised_) return;
    initialised_ = true;
    const bool realIds = Items::instance && Items::instance->useRealAdIds;
    engine::Debug::Log(std::string("use real ad ids: ") + (realIds ? "True" : "False"));
    if (!service) service = std::make_unique<engine::SimulatedAdvertising>();
    // Subscribing comes before Initialize so that a completion reported from inside that call is
    // not missed.
    Subscribe();
    service->SetTestDeviceIds(testDeviceIds);
    service->Initialize();
}

void MediationController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    service->initialized.Add([this] { HandleInitCompleteAction(); }, this);
    service->loaded.Add(
        [](AdFormat format) {
            if (format == AdFormat::Interstitial) engine::Debug::Log("HandleAdLoaded event received");
            if (format == AdFormat::Rewarded) engine::Debug::Log("HandleRewardedAdLoaded event received");
        },
        this);
    service->loadFailed.Add(
        [](AdFormat format, const std::string& error) {
            if (format == AdFormat::Interstitial)
                engine::Debug::Log("HandleFailedToReceiveAd event received with message: " + error);
        },
        this);
    service->opened.Add(
        [](AdFormat format) {
            if (format == AdFormat::Interstitial) engine::Debug::Log("HandleAdOpened event received");
            if (format == AdFormat::Rewarded) engine::Debug::Log("HandleRewardedAdOpening event received");
        },
        this);
    service->showFailed.Add(
        [this](AdFormat format, const std::string& error) {
            if (format != AdFormat::Rewarded) return;
            engine::Debug::Log("HandleRewardedAdFailedToShow event received with message: " + error);
            _OnAdCompletedCallback = nullptr;
            // Moved into a local before the call, so the callback may start another
            // ShowRewardedVideo without its new callbacks being wiped afterwards.
            if (Callback notShown = std::move(onNotShown_)) notShown();
        },
        this);
    service->rewardEarned.Add([this](const engine::AdReward&) { HandleUserEarnedReward(); }, this);
    service->closed.Add(
        [this](AdFormat format) {
            if (format == AdFormat::Interstitial) HandleOnAdClosed();
            if (format == AdFormat::Rewarded) HandleRewardedAdClosed();
        },
        this);
}

void MediationController::Update() {
    // The requests of an initialisation reported in an earlier frame.
    if (loadDue_) {
        // Cleared before the requests, so one initialisation leads to one round of loads.
        loadDue_ = false;
        RequestInterstitial();
        RequestRewarded();
        RequestBannerAd();
    }
    if (service) service->Poll();
}

// Only marks the work, which keeps load requests out of the service's own event call.
void MediationController::HandleInitCompleteAction() {
    loadDue_ = true;
}

void MediationController::RequestInterstitial() {
    if (!service) return;
    // hasInterstitial_ means that a load was requested, not that it succeeded; isLoaded answers
    // the latter.
    if (hasInterstitial_) service->Destroy(AdFormat::Interstitial);
    service->Load(AdFormat::Interstitial, interstitialId);
    hasInterstitial_ = true;
}

void MediationController::RequestRewarded() {
    if (!service) return;
    service->Load(AdFormat::Rewarded, rewardedVideoId);
}

void MediationController::RequestBannerAd() {
    if (!service) return;
    if (hasBanner_) service->Destroy(AdFormat::Banner);
    service->Load(AdFormat::Banner, bannerId);
    // Hidden straight after the load, so that the banner waits for ShowBannerAd.
    service->HideBanner();
    hasBanner_ = true;
}

// When nothing is loaded, this call shows nothing and only requests an ad for a later call.
void MediationController::ShowInterstial() {
    if (service && service->isLoaded(AdFormat::Interstitial))
        service->Show(AdFormat::Interstitial);
    else
        RequestInterstitial();
}

bool MediationController::ShowRewardedVideo(Callback callback, Callback onNotShown) {
    if (service && service->isLoaded(AdFormat::Rewarded)) {
        // Both callbacks are set before Show, so an event raised from inside it already finds
        // them.
        _OnAdCompletedCallback = std::move(callback);
        onNotShown_ = std::move(onNotShown);
        service->Show(AdFormat::Rewarded);
        return true;
    }
    // Drops the callbacks of an earlier call too. The new onNotShown is not run on this path; the
    // caller must act on the false result.
    _OnAdCompletedCallback = nullptr;
    onNotShown_ = nullptr;
    RequestRewarded();
    return false;
}

void MediationController::HandleOnAdClosed() {
    engine::Debug::Log("HandleAdClosed event received");
    RequestInterstitial();
}

// A close without a reward runs neither callback. The reward has to be reported before the close,
// because the close drops its callback.
void MediationController::HandleRewardedAdClosed() {
    engine::Debug::Log("HandleRewardedAdClosed event received");
    _OnAdCompletedCallback = nullptr;
    onNotShown_ = nullptr;
    RequestRewarded();
}

void MediationController::HandleUserEarnedReward() {
    // Taken before it runs: a reward event repeated from inside the callback pays nothing more.
    Callback reward = std::move(_OnAdCompletedCallback);
    // A moved-from std::function has unspecified content, so only this assignment makes it
    // reliably empty.
    _OnAdCompletedCallback = nullptr;
    onNotShown_ = nullptr;
    if (reward) reward();
    RequestRewarded();
}

void MediationController::ShowBannerAd() {
    // Without a store, ads count as not removed and the banner is shown.
    if (LocalStore::instance && LocalStore::instance->popAdsRemoved) return;
    if (service && hasBanner_) service->Show(AdFormat::Banner);
}

void MediationController::HideBannerAd() {
    if (service && hasBanner_) service->HideBanner();
}

// Afterwards ShowBannerAd and HideBannerAd do nothing until RequestBannerAd runs again.
void MediationController::DestroyBannerAd() {
    if (!service || !hasBanner_) return;
    service->Destroy(AdFormat::Banner);
    hasBanner_ = false;
}
