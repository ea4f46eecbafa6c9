/*
 * Puts up a framed message that offers the player no close control. Opening runs the base setup,
 * publishes the window in `instance` and writes the message; whoever opened it uses that reference
 * to reach it again.
 */
#include "windows/OverlayMessageWindowCtrl.hpp"

#include "engine/core/Templates.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<OverlayMessageWindowCtrl> OverlayMessageWindowCtrl::instance;

void OverlayMessageWindowCtrl::OnDestroy() {
    // A newer window may already hold `instance`, and the end of an older one must not clear that
    // reference.
    if (instance.get() == this) instance.reset();
}

void OverlayMessageWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // A record of another type casts to null: the window still becomes `instance` but keeps the
    // text it had.
    _SetOptions(std::dynamic_pointer_cast<OverlayMessageWindowOptions>(record));
}

void OverlayMessageWindowCtrl::_SetOptions(const std::shared_ptr<OverlayMessageWindowOptions>& record) {
    instance = this;
    if (engine::Text* text = MessageText.get(); text && record) text->SetText(record->message);
}

void OverlayMessageWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::OverlayMessageWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {900, 320});
        // Nothing closes it but its opener.
        frame.closeButton->gameObject().SetActive(false);
        engine::Text& message =
            WindowParts::BandLabel(frame.content->gameObject(), "MessageText", "",
                                   engine::Theme::fontSizes().title, c.text, 30, 120, true);
        auto& window = root.AddComponent<OverlayMessageWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.MessageText = &message;
    });
}
