#pragma once
// The advertising test-suite window of the development settings: its layout only. The desktop has no
// advertising network's test suite, so its action does nothing; the dismissal handler is kept for the
// network's callback, which nothing raises here.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "ui/ClosableWindowCtrl.hpp"

class TestSuiteWindowCtrl : public ClosableWindowCtrl {
public:
    void OnClickShowTestSuiteButton() {}
    void HandleMediationTestSuiteDismissed();
    void OnClickCloseButton() { Close(); }

    static void RegisterTemplate();
};

// Shows the game's version in its label when first enabled.
class VersionPrint : public engine::Component {
public:
    engine::Ref<engine::Text> VersionText;
    void OnEnable() override;

private:
    bool shown_ = false;
};
