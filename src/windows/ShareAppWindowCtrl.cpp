/*
 * Builds the share window in code and carries one share from the tap to the payout. The template
 * wires the share button to OnClickShareButton, which leads through ShareText into the coroutine,
 * and the close button to Close, which is also the coroutine's last step. SetOptions reads the
 * configured reward into _rewardCount, and the coroutine later pays that stored figure, so the
 * label and the payout use the same number. Options therefore have to be set before a share, or
 * the reward is still 0.
 */
#include "windows/ShareAppWindowCtrl.hpp"

#include <string>

#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/services/Clipboard.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<ShareAppWindowCtrl> ShareAppWindowCtrl::instance;

using UI = SettingsGroupUi;

void ShareAppWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void ShareAppWindowCtrl::OnDestroy() {
    // Tested because a newer window may already have put itself here in Awake; the late end of an
    // older one must not clear that.
    if (instance.get() == this) instance.reset();
}

void ShareAppWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // The record is moved into the base, so nothing below may read it.
    ClosableWindowCtrl::SetOptions(std::move(record));
    _rewardCount = UI::ConfiguredReward("SHARE_APP_REWARD");
    UtilsUi::ChangeText(RewardCountText.get(), std::to_string(_rewardCount));
}

void ShareAppWindowCtrl::Close() {
    ClosableWindowCtrl::Close();
    // Without a store the window still closes, but the flag is not set.
    if (LocalStore* store = LocalStore::instance) {
        store->SetData("shared_app", 1);
        store->OnChangedUserData();
    }
}

void ShareAppWindowCtrl::OnClickShareButton() {
    UI::Track("share_button_inside_window");
    ShareText();
}

void ShareAppWindowCtrl::ShareText() {
    // isProcessing is false again before the coroutine calls Close, so isClosing is what refuses a
    // tap on a window already on its way out, which would otherwise pay a second time.
    if (isProcessing || isClosing) return;
    share_ = StartCoroutine(ShareTextInAnroid(), "ShareAppWindowCtrl.ShareTextInAnroid");
}

// There is no co_await in the body, so once it runs it goes through to the end without giving up a
// frame between payout and closing.
engine::Routine ShareAppWindowCtrl::ShareTextInAnroid() {
    isProcessing = true;
    AppServices::Clipboard().SetText(ShareMessage());
    UI::OpenURL(Config::storeLink);
    isProcessing = false;
    // Coins first, then the menu, so that the redraw can show the new balance.
    UI::GrantCoins(_rewardCount);
    UI::RefreshMainMenu();
    Close();
    co_return;
}

std::string ShareAppWindowCtrl::ShareMessage() {
    return std::string("Play this strategic military game for free. Get Ironvigil from the link below. ") +
           "\n\nEnjoy! \n" + Config::storeLink;
}

void ShareAppWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::ShareAppWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "SHARE", {1000, 640});
        engine::GameObject& content = frame.content->gameObject();
        UI::Label(content, "Prompt", "Invite your friends and earn coins!", {0.5f, 1}, {0, -60}, {900, 80},
                  engine::Theme::fontSizes().body, c.text);
        UI::Label(content, "Hint", "The invitation is copied for you to paste.", {0.5f, 1}, {0, -130},
                  {900, 60}, engine::Theme::fontSizes().small, c.textMuted);
        engine::GameObject& reward = engine::CreateUIObject("Reward", &content);
        UI::Place(reward, {0.5f, 1}, {0, -250}, {400, 90});
        engine::GameObject& coin = engine::CreateUIObject("CoinIcon", &reward);
        UI::Place(coin, {0.5f, 0.5f}, {-70, 0}, {72, 72});
        auto& coinImage = coin.AddComponent<engine::UIImage>();
        coinImage.SetPreserveAspect(true);
        // Without a UI controller the icon is left with no sprite, and the window is still built.
        if (UIController* ui = UIController::Current()) coinImage.SetSprite(ui->GetSpriteByName("coin_icon"));
        engine::Text& count =
            UI::Label(reward, "RewardCountText", "0", {0.5f, 0.5f}, {60, 0}, {180, 90},
                      engine::Theme::fontSizes().title, c.text, engine::TextAnchor::MiddleLeft, true);
        engine::ButtonParts share = UI::Button(content, "ShareButton", "SHARE", {0.5f, 0}, {0, 60}, {320, 96},
                                               engine::ButtonStyle::Success);
        auto& window = root.AddComponent<ShareAppWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.RewardCountText = &count;
        UI::OnTap(share, UI::Call(window, &ShareAppWindowCtrl::OnClickShareButton));
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &ShareAppWindowCtrl::Close));
    });
}
