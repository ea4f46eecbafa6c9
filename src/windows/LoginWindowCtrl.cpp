/*
 * Builds the sign-in window and turns a typed name into a request body. RegisterTemplate makes the
 * field, its two texts and the button, then binds the button to OnClickLoginButton, which reads
 * the field through the window's reference and leaves its result in `loginRequest`.
 */
#include "windows/LoginWindowCtrl.hpp"

#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<LoginWindowCtrl> LoginWindowCtrl::instance;

void LoginWindowCtrl::OnDestroy() {
    // Another window may have become the current one since this one opened; its reference must
    // survive this one's end.
    if (instance.get() == this) instance.reset();
}

void LoginWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(std::move(record));
}

void LoginWindowCtrl::OnClickLoginButton() {
    // A missing field and an empty text both end here, before the body of an earlier login is
    // replaced.
    const engine::InputField* field = UserNameInputField.get();
    if (field == nullptr || field->text().empty()) return;
    JsonValue body = JsonValue::NewObject();
    body.Set("uid", JsonValue::NewString(field->text()));
    loginRequest = body;
}

void LoginWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::LoginWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Login", {900, 480});
        engine::GameObject& content = frame.content->gameObject();
        WindowParts::BandLabel(content, "Caption", "User name", sizes.body, c.textMuted, 10, 60);

        engine::GameObject& fieldObject = engine::CreateUIObject("UserNameInputField", &content);
        engine::RectTransform::Ensure(fieldObject).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {600, 84});
        auto& back = fieldObject.AddComponent<engine::UIImage>();
        back.SetSprite(engine::Theme::buttonSprite());
        back.SetType(engine::UIImage::Type::Sliced);
        back.SetColor(c.secondary);
        engine::Text& placeholder =
            engine::UIBuilders::Label(fieldObject, "Placeholder", "Your name", sizes.body, c.textMuted);
        // Both texts get the same insets and alignment, so typed text starts exactly where the
        // placeholder stood.
        placeholder.rectTransform().StretchToParent({18, 6}, {18, 6});
        placeholder.SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Text& text = engine::UIBuilders::Label(fieldObject, "Text", "", sizes.body, c.text);
        text.rectTransform().StretchToParent({18, 6}, {18, 6});
        text.SetAlignment(engine::TextAnchor::MiddleLeft);
        // Keeps a long name on one line, where wrapping would push it out of a field 84 units
        // high.
        text.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
        auto& input = fieldObject.AddComponent<engine::InputField>();
        input.SetTextComponent(&text);
        input.SetPlaceholder(&placeholder);
        input.characterLimit = 24;
        input.SetTargetGraphic(&back);

        engine::ButtonParts login =
            WindowParts::BottomButton(content, "LoginButton", "LOGIN", {0, 56}, {320, 96});
        auto& window = root.AddComponent<LoginWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.UserNameInputField = &input;
        WindowParts::Bind(login.button, window, &LoginWindowCtrl::OnClickLoginButton);
        // The listener holds a reference and tests it at the tap, so a click that arrives after
        // the window has gone does nothing.
        const engine::Ref<LoginWindowCtrl> self(&window);
        frame.closeButton->onClick().AddPersistentListener([self] {
            if (LoginWindowCtrl* w = self.get()) w->Close();
        });
    });
}
