/*
 * Pays coins for following each of three social pages and hides the button of a page already
 * followed. The three tap handlers differ only in link and key and share Subscribe, which pays,
 * opens the link, saves the key and redraws. The saved keys are the only state: Refresh reads them
 * afresh each time, so the window holds no copy that could disagree with the store.
 */
#include "windows/SocialMediaWindowCtrl.hpp"

#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/widgets/WidgetTemplates.hpp"
#include "windows/SettingsGroupUi.hpp"

using UI = SettingsGroupUi;

namespace {

// Without a store a key reads as unset, so its button is shown.
bool KeySet(const char* key) {
    const LocalStore* store = LocalStore::instance;
    return store != nullptr && store->GetDataBool(key, false);
}

}  // namespace

void SocialMediaWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    // The base takes the options first, since Refresh may already close the window: with all three
    // keys set, an opening ends at once.
    ClosableWindowCtrl::SetOptions(std::move(record));
    Refresh();
}

void SocialMediaWindowCtrl::Refresh() {
    const bool facebook = KeySet("facebook_subscribed");
    const bool youtube = KeySet("youtube_subscribed");
    const bool instagram = KeySet("instagram_subscribed");
    // Visibility is what limits each reward to one payment: Subscribe does not check the key
    // itself, so a hidden button must stay the only way to a paid page.
    UI::SetShown(FacebookButton, !facebook);
    UI::SetShown(YoutubeButton, !youtube);
    UI::SetShown(InstagramButton, !instagram);
    if (facebook && youtube && instagram) Close();
}

void SocialMediaWindowCtrl::GenerateReward() {
    // The amount printed on the buttons comes from the same kReward, so changing the constant
    // changes label and payment together.
    UI::GrantCoins(kReward);
}

void SocialMediaWindowCtrl::Subscribe(const std::string& link, const char* key) {
    // A tap that arrives while the window is closing pays nothing and opens nothing.
    if (isClosing) return;
    GenerateReward();
    UI::OpenURL(link);
    if (LocalStore* store = LocalStore::instance) {
        // The key is stored as 1 and read back through GetDataBool. It has to be set before the
        // Refresh below, or the button just used would stay visible and could pay again.
        store->SetData(key, 1);
        store->OnChangedUserData();
    }
    UI::Track(key);
    UI::RefreshMainMenu();
    // This comes last because it may close the window. For example, with the first two keys
    // already set, a tap on the third button pays 100, sets the last key, and this call finds all
    // three set and closes.
    Refresh();
}

void SocialMediaWindowCtrl::OnClickFacebookButton() {
    Subscribe(Config::facebookLink, "facebook_subscribed");
}

void SocialMediaWindowCtrl::OnClickYoutubeButton() {
    Subscribe(Config::youtubeLink, "youtube_subscribed");
}

void SocialMediaWindowCtrl::OnClickInstagramButton() {
    Subscribe(Config::instagramLink, "instagram_subscribed");
}

void SocialMediaWindowCtrl::OnClickCloseButton() {
    Close();
}

void SocialMediaWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::SocialMediaWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "FOLLOW US", {1000, 720});
        engine::GameObject& content = frame.content->gameObject();
        UI::Label(content, "Prompt", "Follow us and earn coins!", {0.5f, 1}, {0, -50}, {900, 80},
                  engine::Theme::fontSizes().body, c.text);
        engine::GameObject& list = UI::Column(content, "Pages", {0.5f, 1}, {0, -330}, {720, 420}, 24);
        // Builds one page button with its coin icon and amount; the handlers are bound further
        // down, once the window component exists.
        const auto page = [&](const char* name, const char* label) -> engine::ButtonParts {
            engine::ButtonParts button =
                UI::Button(list, name, label, {0.5f, 0.5f}, {0, 0}, {720, 110}, engine::ButtonStyle::Primary);
            // The inset of 220 on the right keeps the text clear of the coin, placed at -170 from
            // the right edge, and of the amount at -80.
            button.label->rectTransform().StretchToParent({30, 0}, {220, 0});
            button.label->SetAlignment(engine::TextAnchor::MiddleLeft);
            engine::GameObject& coin = engine::CreateUIObject("CoinIcon", button.root);
            UI::Place(coin, {1, 0.5f}, {-170, 0}, {60, 60});
            auto& coinImage = coin.AddComponent<engine::UIImage>();
            coinImage.SetPreserveAspect(true);
            if (UIController* ui = UIController::Current())
                coinImage.SetSprite(ui->GetSpriteByName("coin_icon"));
            engine::Text& reward = UI::Label(*button.root, "RewardText", std::to_string(kReward), {1, 0.5f},
                                             {-80, 0}, {110, 80}, engine::Theme::fontSizes().body,
                                             c.textOnDark, engine::TextAnchor::MiddleLeft, true);
            // The text is a bare number, so it is kept out of translation.
            WidgetTemplates::KeepUntranslated(reward);
            // The column takes each button's height from here: three of 110 with two gaps of 24
            // need 378 of its 420, so a fourth page would not fit.
            auto& size = button.root->AddComponent<engine::LayoutElement>();
            size.preferredHeightValue = 110;
            return button;
        };
        engine::ButtonParts facebook = page("FacebookButton", "Like our page");
        engine::ButtonParts youtube = page("YoutubeButton", "Subscribe to our channel");
        engine::ButtonParts instagram = page("InstagramButton", "Follow our photos");
        auto& window = root.AddComponent<SocialMediaWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.FacebookButton = facebook.root;
        window.YoutubeButton = youtube.root;
        window.InstagramButton = instagram.root;
        UI::OnTap(facebook, UI::Call(window, &SocialMediaWindowCtrl::OnClickFacebookButton));
        UI::OnTap(youtube, UI::Call(window, &SocialMediaWindowCtrl::OnClickYoutubeButton));
        UI::OnTap(instagram, UI::Call(window, &SocialMediaWindowCtrl::OnClickInstagramButton));
        frame.closeButton->onClick().AddPersistentListener(
            UI::Call(window, &SocialMediaWindowCtrl::OnClickCloseButton));
    });
}
