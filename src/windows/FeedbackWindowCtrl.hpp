#pragma once
// The feedback window (template "FeedbackWindow", singleton "feedback_window", title "FEEDBACK", back
// and home buttons; opened by UIController::ShowFeedbackWindow from the settings window): a free-text
// message that POST sends to the makers' chat channel through the feedback reporter (Slackbot, with the
// feedback flag), then empties the field. The window stays open. Back returns to the settings window,
// home to the main menu.
//
// `instance` is set when the object is created and cleared when it is destroyed.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/ClosableWindowCtrl.hpp"

namespace engine {
class InputField;
}

class FeedbackWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<FeedbackWindowCtrl> instance;
    static constexpr int kMessageLimit = 1000;

    engine::Ref<engine::InputField> InputField;

    void Awake() override;
    void OnDestroy() override;

    // The base, then the field emptied.
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void OnClickHomeButton() override;
    void OnClickBackButton() override;
    // Nothing while the field is empty. Otherwise the text is sent, the field emptied and "post_feedback"
    // sent to analytics.
    void OnClickPostButton();

    static void RegisterTemplate();
};
