#pragma once
// Handing links to the system: a web page in the browser, a "mailto:" link to the mail client, a
// text to share.

#include <string_view>

namespace engine {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    // Opens an http, https or mailto link. False (logged) when refused or the opener did not start.
    virtual bool OpenURL(std::string_view url) = 0;
    // Offers `text` to the player's sharing means, with `subject` where the means has one.
    virtual bool ShareText(std::string_view subject, std::string_view text) = 0;
};

}  // namespace engine
