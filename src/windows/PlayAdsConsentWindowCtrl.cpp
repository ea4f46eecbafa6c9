/*
 * Carries the opener's callback through a request for an advertisement. Opening stores the
 * callback and the texts and unlocks the continue button; a tap hands adRequest a function that
 * runs the callback and then closes the window. That function looks the window up again when it
 * runs, because the window may have gone in the meantime.
 */
#include "windows/PlayAdsConsentWindowCtrl.hpp"

#include "engine/core/Templates.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

engine::Ref<PlayAdsConsentWindowCtrl> PlayAdsConsentWindowCtrl::instance;

void PlayAdsConsentWindowCtrl::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PlayAdsConsentWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    instance = this;
    ClosableWindowCtrl::SetOptions(record);
    _SetOptions(std::dynamic_pointer_cast<PlayAdsConsentWindowOptions>(record));
}

void PlayAdsConsentWindowCtrl::_SetOptions(const std::shared_ptr<PlayAdsConsentWindowOptions>& record) {
    // Without a record the callback is emptied, so a later opening cannot run the one left by an
    // earlier opening.
    _callback = record ? record->callback : nullptr;
    if (engine::Text* title = TitleText.get(); title && record) title->SetText(record->title);
    if (engine::Text* text = DescriptionsText.get(); text && record) text->SetText(record->description);
    isClicked = false;
}

void PlayAdsConsentWindowCtrl::OnClickContinueButton() {
    // A window on its way out starts no new request.
    if (isClicked || isClosing) return;
    const engine::Ref<PlayAdsConsentWindowCtrl> self(this);
    adRequest.Request([self] {
        PlayAdsConsentWindowCtrl* window = self.get();
        if (window == nullptr) return;
        // A copy, because the callback may destroy the window and with it the stored function that
        // would still be running.
        const std::function<void()> callback = window->_callback;
        if (callback) callback();
        // Looked up a second time, as the callback itself may have ended the window.
        if (PlayAdsConsentWindowCtrl* still = self.get()) still->Close();
    });
}

void PlayAdsConsentWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::PlayAdsConsentWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "", {1000, 520});
        engine::GameObject& content = frame.content->gameObject();
        engine::Text& description = WindowParts::BandLabel(content, "DescriptionsText", "",
                                                           engine::Theme::fontSizes().body, c.text, 30, 180);
        engine::ButtonParts go = WindowParts::BottomButton(content, "ContinueButton", "WATCH AD", {0, 56},
                                                           {360, 96}, engine::ButtonStyle::Success);

        auto& window = root.AddComponent<PlayAdsConsentWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.TitleText = frame.title;
        window.DescriptionsText = &description;
        WindowParts::Bind(go.button, window, &PlayAdsConsentWindowCtrl::OnClickContinueButton);
        const engine::Ref<PlayAdsConsentWindowCtrl> self(&window);
        // Leaves without an advertisement and without running the callback.
        frame.closeButton->onClick().AddPersistentListener([self] {
            if (PlayAdsConsentWindowCtrl* w = self.get()) w->Close();
        });
    });
}
