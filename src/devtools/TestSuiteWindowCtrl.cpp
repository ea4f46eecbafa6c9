/*
 * Builds the test-suite window from code: a frame with an information line, a version label and a
 * button, wired to the window's handlers. The version label starts empty and is filled by a
 * separate component on the same object when that component is enabled.
 */
#include "devtools/TestSuiteWindowCtrl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "services/Slackbot.hpp"
#include "ui/UIController.hpp"
#include "windows/WindowParts.hpp"

void TestSuiteWindowCtrl::HandleMediationTestSuiteDismissed() {
    engine::Debug::Log("HandleMediationTestSuiteDismissed event received");
}

void VersionPrint::OnEnable() {
    engine::Text* text = VersionText.get();
    // A missing label returns before the mark is set, so a later enable can still fill it; once
    // filled, the label is not written again.
    if (shown_ || text == nullptr) return;
    shown_ = true;
    text->SetText(Slackbot::applicationVersion);
}

void TestSuiteWindowCtrl::RegisterTemplate() {
    engine::Templates::Register(UIController::TestSuiteWindow, [](engine::GameObject& root) {
        engine::Theme::Init();
        const engine::ThemeColors& c = engine::Theme::colors();
        engine::RectTransform::Ensure(root).StretchToParent();
        engine::WindowFrameParts frame = engine::UIBuilders::WindowFrame(root, "Ad Test Suite", {900, 460});
        engine::GameObject& content = frame.content->gameObject();
        WindowParts::BandLabel(content, "InfoText", "No advertising network is linked in this build.",
                               engine::Theme::fontSizes().body, c.text, 30, 90);
        engine::Text& version = WindowParts::BandLabel(content, "VersionText", "",
                                                       engine::Theme::fontSizes().body, c.textMuted, 120, 60);
        engine::ButtonParts show =
            WindowParts::BottomButton(content, "ShowTestSuiteButton", "Show Test Suite", {0, 56}, {420, 96});

        auto& window = root.AddComponent<TestSuiteWindowCtrl>();
        window.WindowAnimator = frame.animator;
        // The component gets its label here, after it is added; it has nothing to write to before
        // this assignment.
        version.gameObject().AddComponent<VersionPrint>().VersionText = &version;
        WindowParts::Bind(show.button, window, &TestSuiteWindowCtrl::OnClickShowTestSuiteButton);
        WindowParts::Bind(frame.closeButton, window, &TestSuiteWindowCtrl::OnClickCloseButton);
    });
}
