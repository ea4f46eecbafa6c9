#include "engine/services/SdlMessageBox.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {

SdlMessageBox::SdlMessageBox() : SdlMessageBox(&SdlMessageBox::ShowWithSdl) {}

SdlMessageBox::SdlMessageBox(Presenter presenter) : presenter_(std::move(presenter)) {}

bool SdlMessageBox::ShowWithSdl(MessageBoxKind kind, const std::string& title, const std::string& message) {
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if (kind == MessageBoxKind::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (kind == MessageBoxKind::Error) flags = SDL_MESSAGEBOX_ERROR;
    if (SDL_ShowSimpleMessageBox(flags, title.c_str(), message.c_str(), nullptr) != 0) {
        Debug::LogWarning(std::string("message box: cannot show \"") + title + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlMessageBox::Show(std::string_view title, std::string_view message, MessageBoxKind kind) {
    results_.push_back(presenter_(kind, std::string(title), std::string(message)));
}

void SdlMessageBox::Poll() {
    auto results = std::move(results_);
    results_.clear();
    for (bool shown : results)
        service_support::InvokeLogged("message box", [&] { completed.Invoke(shown); });
}

}  // namespace engine
