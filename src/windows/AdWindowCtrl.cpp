/*
 * Runs a simulated advertisement whose behaviour depends on whether its options carry a callback.
 * SetOptions stores the record and shows or hides the finish button, and without a callback it
 * starts the routine that closes the window. A click on the finish button runs the callback and
 * then closes. RegisterTemplate builds the window and binds its buttons to these handlers.
 */
#include "windows/AdWindowCtrl.hpp"

#include <functional>

#include "engine/core/Templates.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

void AdWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(record);
    // A record of another type becomes null in the cast and is treated like one without a
    // callback, so the window closes by itself.
    _SetOptions(std::dynamic_pointer_cast<AdWindowOptions>(record));
}

void AdWindowCtrl::_SetOptions(const std::shared_ptr<AdWindowOptions>& record) {
    // HasCallback reads _options, so the record is stored before the two checks below.
    _options = record;
    WindowParts::SetShown(FinishButton, HasCallback());
    if (!HasCallback()) StartCoroutine(_CloseInAWhile(), "AdWindowCtrl._CloseInAWhile");
}

engine::Routine AdWindowCtrl::_CloseInAWhile() {
    co_await engine::WaitForSeconds(1.0f);
    Close();
}

void AdWindowCtrl::OnClickFinishButton() {
    // The local copy keeps the function alive while it runs, even if it replaces or drops
    // _options.
    const std::function<void()> callback = _options ? _options->callback : nullptr;
    if (callback) callback();
    Close();
}

void AdWindowCtrl::OnClickCloseButton() {
    if (HasCallback()) Close();
}

void AdWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::adWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Advertisement", {1400, 800});
        // The advertisement covers the game: nothing beneath takes a tap meanwhile.
        frame.dim->SetColor({0, 0, 0, 0.85f});
        engine::GameObject& content = frame.content->gameObject();
        WindowParts::BandLabel(content, "Notice", "A simulated advertisement (development build)",
                               engine::Theme::fontSizes().title, c.textMuted, 140, 120, true);
        engine::ButtonParts finish = WindowParts::BottomButton(content, "FinishButton", "FINISH", {0, 80},
                                                               {360, 110}, engine::ButtonStyle::Success);

        // The component is added once the parts exist, because its fields and the button bindings
        // refer to them.
        auto& window = root.AddComponent<AdWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.FinishButton = finish.root;
        WindowParts::Bind(finish.button, window, &AdWindowCtrl::OnClickFinishButton);
        WindowParts::Bind(frame.closeButton, window, &AdWindowCtrl::OnClickCloseButton);
    });
}
