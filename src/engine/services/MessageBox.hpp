#pragma once
// A native message box: a modal window with a title, a text and an OK button, or a question with two
// answers.
//
// Show() presents it (on the desktop it blocks until the player closes it); `completed(shown)` is
// raised by the next Poll, true when the box was shown, false when it could not be.
// Ask() presents a question with a `yes` and a `no` button (Escape in the box gives `no`);
// `answered(yes)` is raised by the next Poll, false as well when the question could not be shown.
// Main thread only.

#include <string_view>

#include "engine/core/Event.hpp"

namespace engine {

enum class MessageBoxKind { Information, Warning, Error };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void Show(std::string_view title, std::string_view message,
                      MessageBoxKind kind = MessageBoxKind::Information) = 0;
    virtual void Ask(std::string_view title, std::string_view question, std::string_view yes,
                     std::string_view no) = 0;
    virtual void Poll() = 0;

    Event<bool> completed;
    Event<bool> answered;
};

}  // namespace engine
