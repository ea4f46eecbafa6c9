#pragma once
// The desktop's clipboard through SDL (SDL_SetClipboardText). SDL reaches the clipboard only through
// its video subsystem: with no window (a headless run) the text is kept here only and SetText answers
// false (one log line).

#include <string>

#include "engine/services/Clipboard.hpp"

namespace engine {

class SdlClipboard : public IClipboard {
public:
    bool SetText(std::string_view text) override;
    const std::string& lastText() const override { return last_; }

private:
    std::string last_;
};

}  // namespace engine
