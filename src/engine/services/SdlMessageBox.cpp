/*
 * Runs each box inside Show or Ask and queues the outcome, which Poll then raises as an event. The
 * functions that put up the boxes are passed in, with SDL as the default, and the two queues are
 * what links the calls to Poll.
 */
#include "engine/services/SdlMessageBox.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"
#include "engine/services/ServiceSupport.hpp"

namespace engine {

SdlMessageBox::SdlMessageBox() : SdlMessageBox(&SdlMessageBox::ShowWithSdl) {}

SdlMessageBox::SdlMessageBox(Presenter presenter, Asker asker)
    : presenter_(std::move(presenter)), asker_(std::move(asker)) {}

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

std::optional<bool> SdlMessageBox::AskWithSdl(const std::string& title, const std::string& question,
                                              const std::string& yes, const std::string& no) {
    // The numbers are the ids SDL writes to pressed: Enter gives 1 and Escape gives 0. Closing the
    // window without a button gives -1, which also counts as no.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.title = title.c_str();
    data.message = question.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Debug::LogWarning(std::string("message box: cannot ask \"") + title + "\": " + SDL_GetError());
        return std::nullopt;
    }
    return pressed == 1;
}

void SdlMessageBox::Ask(std::string_view title, std::string_view question, std::string_view yes,
                        std::string_view no) {
    const std::optional<bool> answer =
        asker_ ? asker_(std::string(title), std::string(question), std::string(yes), std::string(no))
               : std::nullopt;
    // A question that could not be shown, or an empty asker, is queued as false, so listeners
    // still get an answer.
    answers_.push_back(answer.value_or(false));
}

void SdlMessageBox::Show(std::string_view title, std::string_view message, MessageBoxKind kind) {
    results_.push_back(presenter_(kind, std::string(title), std::string(message)));
}

void SdlMessageBox::Poll() {
    // Listeners run over a local list: one that calls Show again adds to results_ without
    // disturbing this loop, and that result waits for the next Poll. The clear is there because a
    // moved-from vector has no promised contents.
    auto results = std::move(results_);
    results_.clear();
    for (bool shown : results)
        service_support::InvokeLogged("message box", [&] { completed.Invoke(shown); });
    auto answers = std::move(answers_);
    answers_.clear();
    for (bool yes : answers)
        service_support::InvokeLogged("message box", [&] { answered.Invoke(yes); });
}

}  // namespace engine
