#pragma once
// The reward-by-ads window (template "RewardByAdsWindow"): 20 coins for watching a rewarded
// advertisement. The get button asks for one advertisement per opening; its reward closes the window,
// hands the coins to the collect-rewards window and stamps "reward_by_ad_window_claimed_time" with the
// local date and time. The reward is paid at most once, also when it arrives after the window is gone.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class RewardByAdsWindowCtrl : public ClosableWindowCtrl {
public:
    static inline engine::Ref<RewardByAdsWindowCtrl> instance;

    bool _clicked = false;
    int _rewardByAdCount = 20;

    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickGetButton();
    void _SetTimeStamp();
    static void _SetTimeStampNow();

    static void RegisterTemplate();
};
