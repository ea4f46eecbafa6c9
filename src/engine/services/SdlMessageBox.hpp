#pragma once
// The message box of SDL (SDL_ShowSimpleMessageBox, with no parent window). The presenter can be
// replaced: tests record the box instead of opening a window.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/MessageBox.hpp"

namespace engine {

class SdlMessageBox : public IMessageBox {
public:
    // Shows the box and returns once it is closed; true when it was shown.
    using Presenter =
        std::function<bool(MessageBoxKind, const std::string& title, const std::string& message)>;

    SdlMessageBox();
    explicit SdlMessageBox(Presenter presenter);

    void Show(std::string_view title, std::string_view message,
              MessageBoxKind kind = MessageBoxKind::Information) override;
    void Poll() override;

    static bool ShowWithSdl(MessageBoxKind kind, const std::string& title, const std::string& message);

private:
    Presenter presenter_;
    std::vector<bool> results_;  // raised by the next Poll
};

}  // namespace engine
