#pragma once
// A short notice over the other windows ("Not enough Coins!"): a new window on the popup layer at each
// opening, with the message and a close button. `instance` is the latest one created, until it goes.
//
// With a time above 0 the window closes itself after that many seconds of real time, so it also goes
// while the battle is paused; with 0 or less it stays until its close button is pressed. Each opening
// first stops the window's routines, and the close button stops them before closing, so a notice
// closes once.

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"
#include "ui/WindowOptions.hpp"

namespace engine {
class Text;
}

class MessageWindowCtrl : public ClosableWindowCtrl {
public:
    static engine::Ref<MessageWindowCtrl> instance;

    engine::Ref<engine::Text> MessageText;

    void Awake() override;
    void OnDestroy() override;
    void SetOptions(std::shared_ptr<ClosableWindowOptions> options) override;
    void _SetOptions(const std::shared_ptr<MessageWindowOptions>& options);
    void OnClickCloseButton();

    static void RegisterTemplate();

private:
    engine::Routine _CloseInTime(float time);
};
