#pragma once
// The simulated advertisement of development builds, a window over the game in place of a real one.
// In place of a rewarded advertisement (the record has a callback) it shows a finish button that pays
// (runs the callback) and closes, and its close button closes without paying. In place of an
// interstitial (no callback) it shows no finish button, ignores its close button and closes itself
// after 1 second of game time.

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/WindowOptions.hpp"

class AdWindowCtrl : public ClosableWindowCtrl {
public:
    engine::Ref<engine::GameObject> FinishButton;
    std::shared_ptr<AdWindowOptions> _options;

    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<AdWindowOptions>& options);
    void OnClickFinishButton();
    void OnClickCloseButton();
    // Escape is the close button.
    void OnEscape() override { OnClickCloseButton(); }

    static void RegisterTemplate();

private:
    bool HasCallback() const { return _options && _options->callback; }
    engine::Routine _CloseInAWhile();
};
