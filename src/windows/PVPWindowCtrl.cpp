/*
 * Shows a notice with an OK button and stores in LocalStore that it was opened. The OK button and
 * the frame's close button share one handler, which closes the window and then has the main menu
 * redrawn.
 */
#include "windows/PVPWindowCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "windows/SettingsGroupUi.hpp"
#include "windows/WindowParts.hpp"

void PVPWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> options) {
    ClosableWindowCtrl::SetOptions(std::move(options));
    // Written on each opening, where a repeat changes nothing. Without a store the window still
    // opens.
    if (LocalStore* store = LocalStore::instance) store->SetData("pvp_button_clicked", true);
}

void PVPWindowCtrl::OnClickCloseButton() {
    Close();
    // The flag has been stored since the opening, so a menu that reads it during this redraw sees
    // the new value.
    SettingsGroupUi::RefreshMainMenu();
}

void PVPWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::PVPWindow, [](engine::GameObject& root) {
        using UI = SettingsGroupUi;
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "VERSUS", {900, 560});
        engine::GameObject& content = frame.content->gameObject();
        UI::Label(content, "Message", "Battles against other players are coming soon.", {0.5f, 0.5f}, {0, 60},
                  {820, 140}, sizes.body, c.text);
        engine::ButtonParts ok = UI::Button(content, "CloseButton", "OK", {0.5f, 0}, {0, 90}, {320, 100},
                                            engine::ButtonStyle::Success);
        // Added after the widgets because both tap bindings below need the window object.
        auto& window = root.AddComponent<PVPWindowCtrl>();
        window.WindowAnimator = frame.animator;
        UI::OnTap(ok, UI::Call(window, &PVPWindowCtrl::OnClickCloseButton));
        WindowParts::Bind(frame.closeButton, window, &PVPWindowCtrl::OnClickCloseButton);
    });
}
