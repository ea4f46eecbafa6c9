/*
 * Builds a window with one text field and runs it from opening to posting. The template lambda
 * creates the controls and hands them to the component, SetOptions clears the field at each
 * opening, and the POST tap passes the text to Slackbot. Awake and OnDestroy maintain the shared
 * instance reference around that.
 */
#include "windows/FeedbackWindowCtrl.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/animation/Animator.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "engine/ui/theme/UIBuilders.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "services/Slackbot.hpp"
#include "ui/UIController.hpp"
#include "windows/SettingsGroupUi.hpp"

engine::Ref<FeedbackWindowCtrl> FeedbackWindowCtrl::instance;

using UI = SettingsGroupUi;

void FeedbackWindowCtrl::Awake() {
    ClosableWindowCtrl::Awake();
    instance = this;
}

void FeedbackWindowCtrl::OnDestroy() {
    // A newer window may have taken over instance by now. Only the current holder clears it, so a
    // late destroy of the old window leaves the new one reachable.
    if (instance.get() == this) instance.reset();
}

void FeedbackWindowCtrl::SetOptions(std::shared_ptr<ClosableWindowOptions> record) {
    ClosableWindowCtrl::SetOptions(std::move(record));
    // Clears a draft left from an earlier opening without raising the field's change event, since
    // nobody typed.
    if (engine::InputField* field = InputField.get()) field->SetTextWithoutNotify("");
}

void FeedbackWindowCtrl::OnClickHomeButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowMainMenuWindow();
}

void FeedbackWindowCtrl::OnClickBackButton() {
    Close();
    if (UIController* ui = UIController::Current()) ui->ShowSettingsWindow();
}

void FeedbackWindowCtrl::OnClickPostButton() {
    engine::InputField* field = InputField.get();
    // A message of spaces counts as text and is sent.
    if (field == nullptr || field->text().empty()) return;
    // Must come before the field is emptied, because the message is read straight from it.
    Slackbot::Send(field->text(), true);
    field->SetText("");
    UI::Track("post_feedback");
}

void FeedbackWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::FeedbackWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "FEEDBACK", {1200, 800});
        engine::GameObject& content = frame.content->gameObject();
        UI::Label(content, "Prompt", "Tell us what you think of the game!", {0.5f, 1}, {0, -45}, {1100, 70},
                  engine::Theme::fontSizes().body, c.textMuted);
        // The length limit of 1000 is handed to the field here; OnClickPostButton makes no length
        // test of its own.
        engine::InputField& field =
            UI::TextField(content, "InputField", "", {0.5f, 1}, {0, -300}, {1100, 400}, kMessageLimit, true);
        engine::ButtonParts post = UI::Button(content, "PostButton", "POST", {0.5f, 0}, {0, 60}, {320, 96},
                                              engine::ButtonStyle::Success);
        auto& window = root.AddComponent<FeedbackWindowCtrl>();
        window.WindowAnimator = frame.animator;
        window.InputField = &field;
        UI::OnTap(post, UI::Call(window, &FeedbackWindowCtrl::OnClickPostButton));
        frame.closeButton->onClick().AddPersistentListener(UI::Call(window, &FeedbackWindowCtrl::Close));
    });
}
