/*
 * Shows a message with two buttons, each of which runs its own optional callback and then closes
 * the window. SetOptions copies the record's texts to the labels and shows or hides the close
 * button, which also decides whether Escape works. The callbacks stay in _options and are read at
 * the click. The static instance refers to the window that was last awake, and RegisterTemplate
 * builds the layout and binds the buttons.
 */
#include "windows/AlertWindowCtrl.hpp"

#include <functional>

#include "engine/core/Templates.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<AlertWindowCtrl> AlertWindowCtrl::instance;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void AlertWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void AlertWindowCtrl::OnDestroy() {
    // A newer window may have taken over instance in its Awake, so it is cleared only if it still
    // refers to this one.
    if (instance.get() == this) instance.reset();
}

void AlertWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<AlertWindowOptions>(record));
}

void AlertWindowCtrl::_SetOptions(const std::shared_ptr<AlertWindowOptions>& record) {
    _options = record;
    // With no record, or one of another type, the labels keep their texts and both buttons only
    // close the window.
    if (!record) return;
    SetText(TitleText, record->alerttitle);
    SetText(MessageText, record->message);
    SetText(Button1Text, record->button1String);
    SetText(Button2Text, record->button2String);
    WindowParts::SetShown(CloseButton, record->enableCloseButton);
}

void AlertWindowCtrl::OnClickButton1() {
    // A copy: the callback may open windows or end the battle, and this window's record with it.
    const std::function<void()> callback = _options ? _options->button1Callback : nullptr;
    // The callback runs before Close, so a window it opens already exists when this one starts to
    // close. An empty callback is skipped, as calling an empty std::function throws.
    if (callback) callback();
    Close();
}

void AlertWindowCtrl::OnClickButton2() {
    // Copied for the same reason as in OnClickButton1.
    const std::function<void()> callback = _options ? _options->button2Callback : nullptr;
    if (callback) callback();
    Close();
}

void AlertWindowCtrl::OnClickCloseButton() {
    Close();
}

void AlertWindowCtrl::OnEscape() {
    // With the close button hidden Escape does nothing, so the player has to choose one of the two
    // buttons.
    if (WindowParts::Shown(CloseButton)) OnClickCloseButton();
}

void AlertWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::AlertWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        const engine::ThemeFonts& sizes = engine::Theme::fontSizes();
        engine::RectTransform::Ensure(root).StretchToParent();
        // The title, the message and the button labels start empty here; _SetOptions fills them
        // from the record.
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {1000, 520});
        engine::GameObject& content = frame.content->gameObject();
        engine::Text& message =
            WindowParts::BandLabel(content, "MessageText", "", sizes.body, c.text, 30, 180);
        // The message comes from the record and can be of any length, so it wraps instead of
        // running out of the window.
        message.SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
        // The two buttons sit at x -190 and 190, 380 apart, and are 320 wide, which leaves a gap
        // of 60 between them.
        engine::ButtonParts one = WindowParts::BottomButton(content, "Button1", "", {-190, 56}, {320, 96},
                                                            engine::ButtonStyle::Danger);
        engine::ButtonParts two = WindowParts::BottomButton(content, "Button2", "", {190, 56}, {320, 96},
                                                            engine::ButtonStyle::Secondary);

        auto& window = root.AddComponent<AlertWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.TitleText = frame.title;
        window.MessageText = &message;
        window.Button1Text = one.label;
        window.Button2Text = two.label;
        // The whole object is kept, not just the button, since _SetOptions switches its visibility
        // and OnEscape tests it.
        window.CloseButton = &frame.closeButton->gameObject();
        WindowParts::Bind(one.button, window, &AlertWindowCtrl::OnClickButton1);
        WindowParts::Bind(two.button, window, &AlertWindowCtrl::OnClickButton2);
        WindowParts::Bind(frame.closeButton, window, &AlertWindowCtrl::OnClickCloseButton);
    });
}
