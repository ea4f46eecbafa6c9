#include "windows/MainMenuWindowCtrl.hpp"

#include <string>

#include "common/AppServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/services/MessageBox.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"

namespace {

engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    engine::Vector2 size, float fontSize, std::string_view text, bool bold) {
    engine::Text& label =
        Rect(parent, name, {0.5f, 0.5f}, position, size).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::FromRGBA8(240, 232, 208));
    if (bold) label.SetFontStyle(engine::FontStyle::Bold);
    label.SetText(std::string(text));
    return label;
}

}  // namespace

engine::Ref<MainMenuWindowCtrl> MainMenuWindowCtrl::instance;

void MainMenuWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
    if (LocalStore* store = LocalStore::instance) {
        store->OnChangeCurrentRankEvent.Add([this] { RefreshUserProfile(); }, this);
        store->OnRemovePopupAdsEvent.Add([this] { Refresh(); }, this);
    }
}

void MainMenuWindowCtrl::OnDestroy() {
    if (LocalStore* store = LocalStore::instance) {
        store->OnChangeCurrentRankEvent.RemoveOwner(this);
        store->OnRemovePopupAdsEvent.RemoveOwner(this);
    }
    if (askingToQuit_) AppServices::MessageBox().answered.RemoveOwner(this);
    if (instance.get() == this) instance.reset();
}

void MainMenuWindowCtrl::OnEscape() {
    if (askingToQuit_) return;
    askingToQuit_ = true;
    engine::IMessageBox& box = AppServices::MessageBox();
    box.answered.Add(
        [this](bool quit) {
            AppServices::MessageBox().answered.RemoveOwner(this);
            askingToQuit_ = false;
            if (quit) engine::Application::Quit();
        },
        this);
    box.Ask("lanewar", "Quit the game?", "Quit", "Stay");
}

void MainMenuWindowCtrl::OnEnable() {
    ClosableWindowCtrl::OnEnable();
    RefreshUserProfile();
}

void MainMenuWindowCtrl::Refresh() {
    RefreshUserProfile();
}

void MainMenuWindowCtrl::RefreshUserProfile() {
    const LocalStore* store = LocalStore::instance;
    UtilsUi::ChangeText(NicknameLabel.get(), store ? store->nickname() : std::string());
    UtilsUi::ChangeText(RankLabel.get(), store ? std::to_string(store->currentRank()) : std::string());
}

void MainMenuWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::MainMenuWindow, [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root).StretchToParent();
        root.AddComponent<engine::UIImage>().SetColor(engine::Color::FromRGBA8(38, 44, 32));

        engine::RectTransform& card = Rect(root, "ProfileCard", {0.5f, 0.5f}, {0, 40}, {900, 420});
        card.gameObject().AddComponent<engine::UIImage>().SetColor(engine::Color::FromRGBA8(72, 82, 58));
        engine::RectTransform& band = Rect(card.gameObject(), "Band", {0.5f, 1.0f}, {0, -50}, {900, 100});
        band.gameObject().AddComponent<engine::UIImage>().SetColor(engine::Color::FromRGBA8(122, 98, 52));

        auto& window = root.AddComponent<MainMenuWindowCtrl>();
        Label(band.gameObject(), "PlayerCaption", {0, 0}, {880, 90}, 56, "Player", true);
        window.NicknameLabel = &Label(card.gameObject(), "Nickname", {0, 40}, {860, 90}, 64, "", false);
        Label(card.gameObject(), "RankCaption", {-120, -100}, {520, 80}, 44, "Player Rank", false);
        window.RankLabel = &Label(card.gameObject(), "Rank", {230, -100}, {160, 80}, 56, "", true);
    });
}
