/*
 * Builds the rating window in two layouts and turns taps into one payout, a saved flag and a trip
 * to the review flow, store page or mail client. The two registered templates share one builder
 * and differ in whether the stars take taps and in the buttons along the bottom. Setting the
 * options loads the reward that a later rating pays, so it has to come before any tap. The rating
 * paths all go through Rated, which raises the _isClosing flag that the handlers test first.
 */
#include "windows/RateAppWindowCtrl.hpp"

#include <string>

#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "services/InAppReviewController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<RateAppWindowCtrl> RateAppWindowCtrl::instance;

using UI = SettingsGroupUi;

// Publishes this window as the current instance once the base has woken; a later window simply
// replaces the entry.
void RateAppWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void RateAppWindowCtrl::OnDestroy() {
    // Clears the entry only while it still points here, so a window destroyed after its successor
    // woke does not wipe the successor's entry.
    if (instance.get() == this) instance.reset();
}

void RateAppWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // The record is moved into the base call, so it is empty afterwards and must not be read
    // below.
    ClosableWindowCtrl::SetOptions(std::move(record));
    _SetOptions();
}

void RateAppWindowCtrl::_SetOptions() {
    // The amount is kept in the field so that Rated pays exactly the number shown, even if the
    // configured value changes while the window is open.
    _rewardCount = UI::ConfiguredReward("RATE_APP_REWARD");
    UtilsUi::ChangeText(RewardCountText.get(), std::to_string(_rewardCount));
    for (const auto& star : RateStars)
        UI::SetShown(star, false);
}

// The shared end of both rating paths. It does not test _isClosing itself, so callers must do that
// first or the coins would be granted twice.
void RateAppWindowCtrl::Rated() {
    // Set before anything else, so a tap that arrives during the later steps finds the rating
    // already given.
    _isClosing = true;
    UI::GrantCoins(_rewardCount);
    if (LocalStore* store = LocalStore::instance) {
        // The flag is written before the store is told of the change, so whatever reacts to the
        // notice can already see it.
        store->SetData("rated_app", 1);
        store->OnChangedUserData();
    }
}

void RateAppWindowCtrl::OnClickRateButton() {
    if (_isClosing) return;
    // Rated comes before RefreshMainMenu because the menu's redraw depends on the saved flag. This
    // path lights no star and goes straight to the store page, without trying the in-app review.
    Rated();
    UI::OpenURL(Config::storeLink);
    UI::Track("rate_button_inside_window");
    UI::RefreshMainMenu();
    Close();
}

void RateAppWindowCtrl::OnClickRateStar(int starIndex) {
    if (_isClosing) return;
    // Lights every star up to and including the index: 2 lights stars 0, 1 and 2 and unlights 3
    // and 4. An index past the end is harmless, as it is only compared and never used to access
    // the list.
    for (std::size_t i = 0; i < RateStars.size(); ++i)
        UI::SetShown(RateStars[i], static_cast<int>(i) <= starIndex);
    engine::Debug::Log("rate star " + std::to_string(starIndex));
    // Indexes count from 0, so 2 is the third star and the lowest rating that takes the review or
    // store branch.
    if (starIndex >= 2) {
        InAppReviewController* review = InAppReviewController::instance.get();
        const Items* items = Items::instance;
        if (review != nullptr && items != nullptr && items->useInAppReview) {
            review->ShowRequestReview();
        } else {
            UI::OpenURL(Config::storeLink);
        }
        UI::Track("high_rate_button_click");
    } else {
        UtilsUi::OpenMailApp(kReviewSubject);
        UI::Track("low_rate_button_click");
    }
    // Both branches meet here, so a low rating earns the same coins and sets the same flag as a
    // high one.
    Rated();
    UI::RefreshMainMenu();
    Close();
}

void RateAppWindowCtrl::OnClickLaterButton() {
    if (!_isClosing) Close();
}

void RateAppWindowCtrl::OnClickClose() {
    if (_isClosing) return;
    UI::Track("rate_windlow_close");
    Close();
}

void RateAppWindowCtrl::OnClickLowRateButton() {
    // Index 3 lights four stars, matching the four on the button's label, and being at least 2 it
    // takes the review or store branch.
    OnClickRateStar(3);
}

void RateAppWindowCtrl::OnClickHighRateButton() {
    // With five stars, index 5 gives the same result as 4: every star is lit and the review or
    // store branch runs.
    OnClickRateStar(5);
}

namespace {

// The window both templates share: the prompt, the star row, the reward and the later button. The
// star row's buttons rate only when `tappableStars`.
RateAppWindowCtrl& BuildRateWindow(engine::GameObject& root, bool tappableStars,
                                   engine::WindowFrameParts& frame, engine::GameObject*& content) {
    // The theme is initialised before its colours and font sizes are read. The frame and content
    // come back through the reference parameters, so the caller can add its own bottom buttons to
    // the same content.
    engine::Theme::Init();
    const engine::ThemeColors& c = engine::Theme::colors();
    engine::RectTransform::Ensure(root).StretchToParent();
    frame = engine::UIBuilders::WindowFrame(root, "RATE", {1000, 720});
    content = &frame.content->gameObject();
    UI::Label(*content, "Prompt", "Do you enjoy the game? Rate it!", {0.5f, 1}, {0, -50}, {900, 80},
              engine::Theme::fontSizes().body, c.text);

    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::ButtonParts> starButtons;
    for (int i = 0; i < 5; ++i) {
        // Centres the row on the third star: i from 0 to 4 gives x of -300, -150, 0, 150 and 300,
        // leaving a gap of 20 between buttons 130 wide.
        const engine::Vector2 position{(i - 2) * 150.0f, -190};
        engine::ButtonParts button = UI::Button(*content, "Star" + std::to_string(i), "\u2605", {0.5f, 1},
                                                position, {130, 130}, engine::ButtonStyle::Secondary);
        button.label->SetFontSize(96);
        button.label->SetColor(c.textMuted);
        // The lit star is a child laid over the muted label at the same size, so showing or hiding
        // this one object switches the look without recolouring the button. It starts hidden.
        engine::Text& lit = UI::Label(*button.root, "Lit", "\u2605", {0.5f, 0.5f}, {0, 0}, {130, 130}, 96,
                                      engine::Color::FromRGBA8(255, 196, 40));
        lit.gameObject().SetActive(false);
        stars.emplace_back(&lit.gameObject());
        if (!tappableStars) button.button->SetInteractable(false);
        starButtons.push_back(button);
    }

    engine::GameObject& reward = engine::CreateUIObject("Reward", content);
    UI::Place(reward, {0.5f, 1}, {0, -330}, {400, 90});
    engine::GameObject& coin = engine::CreateUIObject("CoinIcon", &reward);
    UI::Place(coin, {0.5f, 0.5f}, {-70, 0}, {72, 72});
    auto& coinImage = coin.AddComponent<engine::UIImage>();
    coinImage.SetPreserveAspect(true);
    if (UIController* ui = UIController::Current()) coinImage.SetSprite(ui->GetSpriteByName("coin_icon"));
    engine::Text& count =
        UI::Label(reward, "RewardCountText", "0", {0.5f, 0.5f}, {60, 0}, {180, 90},
                  engine::Theme::fontSizes().title, c.text, engine::TextAnchor::MiddleLeft, true);

    // The component is added once its parts exist, then given references to them; RateStars must
    // keep the row's order because OnClickRateStar compares positions in it.
    auto& window = root.AddComponent<RateAppWindowCtrl>();
    window.WindowAnimator = frame.animator;
    window.RewardCountText = &count;
    window.RateStars = stars;
    if (tappableStars) {
        const engine::Ref<RateAppWindowCtrl> self(&window);
        for (int i = 0; i < 5; ++i)
            UI::OnTap(starButtons[static_cast<std::size_t>(i)], [self, i] {
                // The index is captured by value, giving each star its own number, and the
                // reference is checked so that a tap without a window does nothing.
                if (RateAppWindowCtrl* w = self.get()) w->OnClickRateStar(i);
            });
    }
    frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &RateAppWindowCtrl::OnClickClose));
    return window;
}

}  // namespace

void RateAppWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::RateAppWindow, [](engine::GameObject& root) {
        engine::WindowFrameParts frame;
        engine::GameObject* content = nullptr;
        RateAppWindowCtrl& window = BuildRateWindow(root, true, frame, content);
        engine::ButtonParts later = UI::Button(*content, "LaterButton", "LATER", {0.5f, 0}, {0, 60},
                                               {320, 96}, engine::ButtonStyle::Secondary);
        UI::OnTap(later, UI::Call(window, &RateAppWindowCtrl::OnClickLaterButton));
    });
    engine::Templates::Register(UIController::RateAppWindowExperiment, [](engine::GameObject& root) {
        engine::WindowFrameParts frame;
        engine::GameObject* content = nullptr;
        RateAppWindowCtrl& window = BuildRateWindow(root, false, frame, content);
        // The three buttons are 260 wide and 300 apart, which leaves 40 between neighbours.
        engine::ButtonParts low = UI::Button(*content, "LowRateButton", "\u2605\u2605\u2605\u2605", {0.5f, 0},
                                             {-300, 60}, {260, 96}, engine::ButtonStyle::Secondary);
        engine::ButtonParts rate = UI::Button(*content, "RateButton", "RATE", {0.5f, 0}, {0, 60}, {260, 96},
                                              engine::ButtonStyle::Success);
        engine::ButtonParts high = UI::Button(*content, "HighRateButton", "\u2605\u2605\u2605\u2605\u2605",
                                              {0.5f, 0}, {300, 60}, {260, 96}, engine::ButtonStyle::Primary);
        UI::OnTap(low, UI::Call(window, &RateAppWindowCtrl::OnClickLowRateButton));
        UI::OnTap(rate, UI::Call(window, &RateAppWindowCtrl::OnClickRateButton));
        UI::OnTap(high, UI::Call(window, &RateAppWindowCtrl::OnClickHighRateButton));
    });
}
