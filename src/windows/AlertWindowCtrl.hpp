#pragma once
// A question with two answers ("Leave Game?" / "Yes" / "No"): each button runs its callback (when the
// opener gave one) and then closes the window; the optional close button closes it without a callback.
// `instance` is the latest one created, until it goes.

#include <memory>

#include "engine/core/Object.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Text;
}

class AlertWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<AlertWindowCtrl> instance;

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> Button1Text;
    engine::Ref<engine::Text> Button2Text;
    engine::Ref<engine::GameObject> CloseButton;
    std::shared_ptr<AlertWindowOptions> _options;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<AlertWindowOptions>& options);
    void OnClickButton1();
    void OnClickButton2();
    void OnClickCloseButton();
    // Escape is the close button when the alert shows one; otherwise the question must be answered.
    void OnEscape() override;

    static void RegisterTemplate();
};
