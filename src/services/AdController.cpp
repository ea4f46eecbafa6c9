/*
 * Decides whether an advertisement may be shown and passes it to the simulated window in
 * development builds or to MediationController in others. Both kinds share one time stamp, so
 * outside development a rewarded advertisement also delays the next interstitial.
 */
#include "services/AdController.hpp"

#include "common/Config.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"
#include "services/MediationController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"

void AdController::ShowNonRewardAd() {
    engine::Debug::Log("inBetweenAdTime: " + std::to_string(static_cast<int>(inBetweenAdTime)));
    engine::Debug::Log("minimumMissionForAd: " + std::to_string(minimumMissionForAd));
    LocalStore* store = LocalStore::instance;
    if (store == nullptr || store->popAdsRemoved) return;
    engine::Debug::Log("ShowNonRewardAd");
    if (store->GetWins(Data::LocationType::LOCATION_1) < minimumMissionForAd) return;
    // With a stamp of 100 s, a call at 147 s is refused and one at 147.5 s passes. Refused calls
    // return before the stamp is renewed, so asking often does not prolong the wait.
    if (engine::Time::time() - _lastNonRewardedAdShowedTime <= inBetweenAdTime) return;

    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) {
        if (UIController* ui = UIController::Current()) ui->ShowAdWindow(nullptr);
    } else {
        engine::Debug::Log("Showing Ad: " + _nonrewardedAdUnitId);
        if (MediationController* mediation = MediationController::instance.get()) mediation->ShowInterstial();
    }
    _lastNonRewardedAdShowedTime = engine::Time::time();
    removeAdsPopupNeeded = !store->GetDataBool("remove_ads_popup_showed", false);
}

void AdController::ShowRewardAd(Callback callback, Callback onNotShown) {
    if (Config::env == Data::ENVIRONMENT::DEVELOPMENT) {
        if (UIController* ui = UIController::Current())
            ui->ShowAdWindow(std::move(callback));
        else if (onNotShown)
            onNotShown();
        return;
    }
    _callback = callback;
    MediationController* mediation = MediationController::instance.get();
    // Without a mediation object the right side is skipped and `shown` is false. onNotShown is
    // passed without a move because it is needed again below.
    const bool shown = mediation && mediation->ShowRewardedVideo(std::move(callback), onNotShown);
    _lastNonRewardedAdShowedTime = engine::Time::time();
    if (!shown && onNotShown) onNotShown();
}
