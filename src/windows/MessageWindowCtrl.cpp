/*
 * Builds the notice window and runs its message and countdown. RegisterTemplate stores a builder
 * under UIController::MessageWindow that lays out the frame, adds the component and hands it its
 * animator, text and buttons. SetOptions then fills in the message and may start the countdown.
 * The countdown and the buttons both end in Close().
 */
#include "windows/MessageWindowCtrl.hpp"

#include "engine/core/Templates.hpp"
#include "ui/UIController.hpp"
#include "ui/UtilsUi.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<MessageWindowCtrl> MessageWindowCtrl::instance;

void MessageWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void MessageWindowCtrl::OnDestroy() {
    // A newer notice may have taken over instance while this one was still open, so an
    // unconditional reset would drop the newer window's reference.
    if (instance.get() == this) instance.reset();
    ClosableWindowCtrl::OnDestroy();
}

void MessageWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // Options of another type make the cast give null, and _SetOptions then leaves the text and a
    // running countdown as they were.
    _SetOptions(std::dynamic_pointer_cast<MessageWindowOptions>(record));
}

void MessageWindowCtrl::_SetOptions(const std::shared_ptr<MessageWindowOptions>& record) {
    if (!record) return;
    if (engine::Text* text = MessageText.get()) text->SetText(record->message);
    StopAllCoroutines();
    if (record->time > 0) StartCoroutine(_CloseInTime(record->time), "MessageWindowCtrl._CloseInTime");
}

engine::Routine MessageWindowCtrl::_CloseInTime(float time) {
    co_await UtilsUi::WaitForRealTime(time);
    Close();
}

void MessageWindowCtrl::OnClickCloseButton() {
    StopAllCoroutines();
    Close();
}

void MessageWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::MessageWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {900, 420});
        engine::GameObject& content = frame.content->gameObject();
        engine::Text& message = WindowParts::BandLabel(
            content, "MessageText", "", engine::Theme::fontSizes().title, c.text, 30, 150, true);
        engine::ButtonParts ok = WindowParts::BottomButton(content, "OkButton", "OK", {0, 56}, {280, 96});

        auto& window = root.AddComponent<MessageWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.MessageText = &message;
        WindowParts::Bind(ok.button, window, &MessageWindowCtrl::OnClickCloseButton);
        // The frame's close button shares the OK button's handler, so both stop the countdown
        // first.
        WindowParts::Bind(frame.closeButton, window, &MessageWindowCtrl::OnClickCloseButton);
    });
}
