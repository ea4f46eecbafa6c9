#pragma once
// The message box of SDL (SDL_ShowSimpleMessageBox and SDL_ShowMessageBox, with no parent window).
// The presenter and the asker can be replaced: tests record the box instead of opening a window, and
// an unattended run answers on the console.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/MessageBox.hpp"

namespace engine {

class SdlMessageBox : public IMessageBox {
public:
    // Shows the box and returns once it is closed; true when it was shown.
    using Presenter =
        std::function<bool(MessageBoxKind, const std::string& title, const std::string& message)>;

    // Shows the question and returns once it is answered: true for `yes`; nothing when it could not be
    // shown.
    using Asker = std::function<std::optional<bool>(const std::string& title, const std::string& question,
                                                    const std::string& yes, const std::string& no)>;

    SdlMessageBox();
    explicit SdlMessageBox(Presenter presenter, Asker asker = &SdlMessageBox::AskWithSdl);

    void Show(std::string_view title, std::string_view message,
              MessageBoxKind kind = MessageBoxKind::Information) override;
    void Ask(std::string_view title, std::string_view question, std::string_view yes,
             std::string_view no) override;
    void Poll() override;

    static bool ShowWithSdl(MessageBoxKind kind, const std::string& title, const std::string& message);
    static std::optional<bool> AskWithSdl(const std::string& title, const std::string& question,
                                          const std::string& yes, const std::string& no);

private:
    Presenter presenter_;
    Asker asker_;
    std::vector<bool> results_;  // raised by the next Poll
    std::vector<bool> answers_;
};

}  // namespace engine
