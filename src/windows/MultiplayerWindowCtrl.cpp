/*
 * Builds the versus entry window from a registered template and answers its two match buttons. The
 * template lambda creates the widgets, adds the controller to the root and hands it references to
 * them; SetOptions then hides or shows the buttons by build environment and empties the status
 * line. A quick match goes to MultiplayerController and leaves the window open, while a local game
 * closes it and passes on to UIController.
 */
#include "windows/MultiplayerWindowCtrl.hpp"

#include "common/Config.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

namespace {

bool Development() {
    return Config::env == Data::ENVIRONMENT::DEVELOPMENT;
}

}  // namespace

void MultiplayerWindowCtrl::OnDestroy() {
    // An old window may be destroyed after a newer one has put itself into `instance`; the
    // comparison keeps that late call from wiping the newer reference.
    if (instance.get() == this) instance.reset();
    ClosableWindowCtrl::OnDestroy();
}

void MultiplayerWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(options));
    WindowParts::SetShown(NPCButton, Development());
    WindowParts::SetShown(LocalGameButton, Development());
    // If the same window object is given options again, the search message of an earlier press
    // would otherwise still be there.
    UtilsUi::ChangeText(StatusText.get(), "");
}

void MultiplayerWindowCtrl::OnClickNPCButton() {
    MultiplayerController* controller = MultiplayerController::instance.get();
    // Without a controller the press has no effect, and the status keeps its text instead of
    // announcing a search that never began.
    if (controller == nullptr) return;
    // The opponent is set up before the quick game that is to be played against it, so these two
    // calls must keep their order.
    controller->InitNPCMultiplayer();
    controller->CreateQuickGame(Data::MultiplayerMode::NPC, true);
    UtilsUi::ChangeText(StatusText.get(), "Looking for an opponent...");
}

void MultiplayerWindowCtrl::OnClickLocalGameButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowLocalGameWindow();
}

void MultiplayerWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::MultiplayerWindow, [](engine::GameObject& root) {
        using UI = SettingsGroupUi;
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "MULTIPLAYER", {1100, 700});
        engine::GameObject& content = frame.content->gameObject();
        UI::Label(content, "Description", "Take on another commander across the lane.", {0.5f, 1}, {0, -70},
                  {1000, 60}, sizes.body, c.text);
        engine::ButtonParts npc = UI::Button(content, "NPCButton", "QUICK MATCH", {0.5f, 0.5f}, {0, 40},
                                             {560, 110}, engine::ButtonStyle::Success);
        engine::ButtonParts local = UI::Button(content, "LocalGameButton", "LOCAL GAME", {0.5f, 0.5f},
                                               {0, -100}, {560, 110}, engine::ButtonStyle::Primary);
        engine::Text& status =
            UI::Label(content, "StatusText", "", {0.5f, 0}, {0, 60}, {1000, 60}, sizes.body, c.textMuted);

        auto& window = root.AddComponent<MultiplayerWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.NPCButton = npc.root;
        window.LocalGameButton = local.root;
        window.StatusText = &status;
        UI::OnTap(npc, UI::Call(window, &MultiplayerWindowCtrl::OnClickNPCButton));
        UI::OnTap(local, UI::Call(window, &MultiplayerWindowCtrl::OnClickLocalGameButton));
        // OnTap takes ButtonParts, so the frame's close button is wrapped in one by hand, with a
        // null root when the frame has no such button. It leads to the base class's back handler,
        // not straight to Close.
        UI::OnTap({frame.closeButton ? &frame.closeButton->gameObject() : nullptr, frame.closeButton, nullptr,
                   nullptr},
                  UI::Call(window, &ClosableWindowCtrl::OnClickBackButton));
    });
}
