#pragma once
// The rate window: coins for rating the game. Two templates of this class, "RateAppWindow" (five
// stars to tap, and "later") and "RateAppWindowExperiment" (a plain rate button and a low and a high
// rating button, with the stars only shown); UIController::ShowRateAppWindow picks one. Opened over
// another window with the three resource panels; a new window on every opening.
//
// The reward is the GAME_CONFIGS value "RATE_APP_REWARD" (0 when missing) in coins, paid through the
// orchestrator's earned rewards (the collect-rewards window credits it). A rating sets "rated_app", so
// the main menu hides its rate button for good, and redraws the menu at once.
//
// Ratings (the star buttons pass 0 to 4; the first rating is final, later taps are ignored):
// - stars 2 and up: the platform's review flow when the review component exists and the catalogue's
//   useInAppReview is set, otherwise the store page (Config::storeLink); "high_rate_button_click";
// - stars 0 and 1: the mail client, with a review subject; "low_rate_button_click".
// The low-rate button counts as star 3 and the high-rate button as star 5 (every star lit).
// "Later" closes the window with nothing saved; the close button also sends "rate_windlow_close".

#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class RateAppWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<RateAppWindowCtrl> instance;
    static constexpr const char* kReviewSubject = "Lanewar review";

    engine::Ref<engine::Text> RewardCountText;
    // The lit stars, index 0 to 4.
    std::vector<engine::Ref<engine::GameObject>> RateStars;
    engine::Color RateStarActiveColor{1, 1, 1, 1};
    engine::Color RateStarInActiveColor{1, 1, 1, 1};
    int _rewardCount = 0;
    // A rating was given: later taps are ignored.
    bool _isClosing = false;

    void Awake() override;
    void OnDestroy() override;
    // The base, then the reward shown and every star unlit.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;

    // The reward, the store page, "rated_app", "rate_button_inside_window", the menu redrawn, closed.
    void OnClickRateButton();
    void OnClickRateStar(int starIndex);
    void OnClickLaterButton();
    void OnClickClose();
    void OnClickLowRateButton();
    void OnClickHighRateButton();

    static void RegisterTemplate();

private:
    void _SetOptions();
    void Rated();
};
