/*
 * Builds the free-coins window and runs its get button. The template creates the widgets, adds the
 * component, shows the component's own reward amount and binds the buttons. SetOptions arms the
 * get button, and a tap hands the advertising front a callback that closes the window, pays the
 * coins through the current scene and stores the claim time. That callback carries a handle, the
 * amount and a shared flag, so it can finish without the window.
 */
#include "windows/RewardByAdsWindowCtrl.hpp"

#include <string>

#include "battle/SceneController.hpp"
#include "data/IntMap.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/WallClock.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "services/AdController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/WindowParts.hpp"

void RewardByAdsWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(record));
    // Undoes the lock that OnClickGetButton sets, so the button works again after new options
    // arrive.
    _clicked = false;
}

void RewardByAdsWindowCtrl::OnClickGetButton() {
    if (_clicked) return;
    _clicked = true;
    AdController* ads = AdController::instance.get();
    if (ads == nullptr) return;
    const engine::Ref<RewardByAdsWindowCtrl> self(this);
    // Copied at the tap: the callback may run when the window, and its field with it, no longer
    // exists.
    const int coins = _rewardByAdCount;
    // The advertisement's reward may come after the window has gone; it pays once whatever happens.
    auto paid = std::make_shared<bool>(false);
    ads->ShowRewardAd([self, coins, paid] {
        if (*paid) return;
        *paid = true;
        // The window closes before the rewards are shown. An empty handle skips just this step;
        // the payment below does not need the window.
        if (RewardByAdsWindowCtrl* window = self.get()) window->Close();
        if (SceneController* scene = SceneController::Current()) {
            Data::IntMap reward;
            // One entry, item id to amount: with the field's default of 20 the map holds 20 of
            // item 148.
            reward.Add(148, coins);
            scene->AddToEarnedRewards(reward);
            scene->CheckAndUpdateEarnedRewards(true);
        }
        RewardByAdsWindowCtrl::_SetTimeStampNow();
    });
}

void RewardByAdsWindowCtrl::_SetTimeStamp() {
    _SetTimeStampNow();
}

// Static, so the reward callback can stamp the time after the window is gone.
void RewardByAdsWindowCtrl::_SetTimeStampNow() {
    if (LocalStore* store = LocalStore::instance)
        store->SetData("reward_by_ad_window_claimed_time", engine::WallClock::Now().ToString());
}

void RewardByAdsWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::RewardByAdsWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "FREE COINS", {900, 600});
        engine::GameObject& content = frame.content->gameObject();
        WindowParts::BandLabel(content, "Prompt", "Watch a short video and earn coins!", sizes.body, c.text,
                               40, 80);
        engine::GameObject& coin = engine::CreateUIObject("CoinIcon", &content);
        engine::RectTransform::Ensure(coin).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-60, -210}, {110, 110});
        auto& coinImage = coin.AddComponent<engine::UIImage>();
        coinImage.SetPreserveAspect(true);
        coinImage.raycastTarget = false;
        if (UIController* ui = UIController::Current()) coinImage.SetSprite(ui->GetSpriteByName("coin_icon"));
        engine::Text& count = engine::UIBuilders::Label(content, "CountText", "20", sizes.title, c.text);
        count.rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0, 0.5f}, {20, -210}, {200, 90});
        count.SetAlignment(engine::TextAnchor::MiddleLeft);
        count.SetFontStyle(engine::FontStyle::Bold);
        WidgetTemplates::KeepUntranslated(count);
        engine::ButtonParts get = WindowParts::BottomButton(content, "GetButton", "Watch", {0, 70}, {320, 96},
                                                            engine::ButtonStyle::Success);
        auto& window = root.AddComponent<RewardByAdsWindowCtrl>();
        window.WindowAnimator = frame.animator;
        // Replaces the builder's text with the field that OnClickGetButton pays from, so the
        // number shown and the number paid cannot drift apart.
        count.SetText(std::to_string(window._rewardByAdCount));
        WindowParts::Bind(get.button, window, &RewardByAdsWindowCtrl::OnClickGetButton);
        // Close is named through the base class, so the window is passed as a base reference to
        // match the pointer's class.
        WindowParts::Bind(frame.closeButton, static_cast<ClosableWindowCtrl&>(window),
                          &ClosableWindowCtrl::Close);
    });
}
