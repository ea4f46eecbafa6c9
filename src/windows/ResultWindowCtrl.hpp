#pragma once
// The end of a battle: opened at defeat by the orchestrator and at victory by the stage's winning
// sequence, a new window each time (destroyed when it closes); `instance` from its creation until it
// is destroyed.
//
// Victory: a large banner for 3 seconds of game time, then the main panel with the mission's rewards
// and gifts (one resource tile each, in the maps' order; the coin tile remembered) and the OK button;
// the window is opened before the victory records the win, so these are the ones the victory queues;
// the result animation then offers extra coins for a rewarded advertisement (missions above 4 only):
// the whole part of the configured multiplier times the coin reward. Defeat: the main panel at once,
// with retry (for the mission's fuel), upgrade, and the upgrade hint when a deck unit can be upgraded
// now.
//
// OK: the interstitial, the main menu, the unload, the rate window after missions 6, 14, 21 and 31
// until the player has rated, the collection of the earned rewards (once per window), then the rank-up
// window follows the collection (or opens at once when nothing is left to collect and the rank rose).
// The extra coins of the advertisement are added to the earned rewards and credited by the collection.
//
// The animation (an animator on MainPanel with the triggers "defeat" and "victory", on real time)
// raises its events through ResultWindowAnimatorReceiverCtrl: the victory sound, the appear sound and
// the advertisement offer. Escape does nothing here: the battle is over, and one of the buttons leads on.

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Timer.hpp"
#include "ui/WindowOptions.hpp"
#include "windows/RewardAdRequest.hpp"

namespace engine {
class Animator;
class Text;
class UIImage;
}  // namespace engine
class ResourceItemCtrl;

class ResultWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<ResultWindowCtrl> instance;

    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> VictoryBigPanel;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> SpentText;
    engine::Ref<engine::Text> DeathsText;
    engine::Ref<engine::GameObject> OKButton;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> RetryButton;
    engine::Ref<engine::GameObject> UpgradeButton;
    engine::Ref<engine::Text> MissionLabel;
    engine::Ref<engine::Text> MissionText;
    engine::Ref<engine::GameObject> RewardsPanel;
    engine::Ref<engine::GameObject> HintPanel;
    engine::Ref<engine::GameObject> GetRewardByAdPanel;
    engine::Ref<ResourceItemCtrl> GetRewardByAdResourceItem;
    engine::Ref<ResourceItemCtrl> RetryButtonResourceItem;
    engine::Ref<engine::UIImage> BG;
    engine::Color victoryColor{1, 1, 1, 1};
    engine::Color defeatColor{1, 1, 1, 1};

    std::shared_ptr<ResultWindowOptions> _options;
    bool _isVictory = false;
    bool _collectRewardsWindowShowed = false;
    engine::Ref<ResourceItemCtrl> _coinResourceItem;
    int _rewardByAdCount = 0;
    RewardAdRequest adRequest;

    // The advertisement offer: the whole part of `multiplier` x the coins.
    static int RewardByAdCount(float multiplier, int coins);
    // The configuration's GAME_CONFIGS "GET_REWARD_BY_AD_MULTIPLYER" (data.C.v), 0 without it.
    static float RewardByAdMultiplier();

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<ResultWindowOptions>& options);

    // Animation events.
    void ShowRewardByAdPanel();
    // Hands the earned rewards to the collect-rewards window, once per window.
    void ShowCollectRewards();

    void OnClickOKButton();
    void OnClickRetryButton();
    void OnClickUpgradeButton();
    // The advertisement offer; one advertisement at a time.
    void OnClickGetButton();
    void Close() override;
    void OnEscape() override {}

    static void RegisterTemplate();

private:
    // The victory banner, or the main panel with the victory animation.
    void ShowBanner(bool bannerShown);
    engine::TimerHandle bannerTimer_;
};
