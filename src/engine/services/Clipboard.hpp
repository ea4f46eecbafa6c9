#pragma once
// The system clipboard: a text put there can be pasted into any other program.

#include <string>
#include <string_view>

namespace engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    // Puts the text on the clipboard, in place of what was there. False (logged) when it could not.
    virtual bool SetText(std::string_view text) = 0;
    // The text last put there through this object (empty before the first).
    virtual const std::string& lastText() const = 0;
};

}  // namespace engine
