#pragma once
// The fuel popup, opened when the player lacks the fuel for a mission (UIController::
// ShowFuelRewardAdWindow, with the cash, coin and fuel panels): during the first 6 seconds of real time
// of the first popup for a mission it offers 2 fuel for watching a rewarded advertisement; once those
// seconds have run out the mission is marked ("popup_showed_fuel_by_ads_" + mission) and the popup,
// and every later one for that mission, offers 2 fuel for 1 cash. The countdown runs on real time, so
// it runs out while a battle is paused; it runs out even after the popup closed, and is armed once per
// opening.
//
// The 2 fuel are credited here, where they are won. An advertisement that ends without a reward
// leaves the loading panel up; the close control stays.

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
}
class CountDownTimerCtrl;

class FuelRewardAdWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<FuelRewardAdWindowCtrl> instance;
    static constexpr int kFuelReward = 2;

    engine::Ref<engine::GameObject> AdsPanel;
    engine::Ref<engine::GameObject> PurchasePanel;
    engine::Ref<engine::GameObject> LoadingAdsPanel;
    engine::Ref<CountDownTimerCtrl> CountDownTimer;
    int _timeForAds = 6;
    int _mission = 0;

    // The preference that marks a mission whose advertisement offer has run out.
    static std::string ShownKey(int mission);

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<ClosableWindowOptions>& options);
    void Refresh();
    void RefreshTimer();
    void OnClickWatchButton();
    void OnClickPurchaseButton();

    static void RegisterTemplate();

private:
    void AddFuel();
    engine::TimerHandle timer_;
};
