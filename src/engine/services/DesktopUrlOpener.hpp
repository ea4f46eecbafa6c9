#pragma once
// Links on the desktop go to the desktop's opener, `xdg-open`, started directly (fork and exec, no
// shell) with the link as its single argument, and left to run on its own.
//
// Only these links are passed on: "http://host...", "https://host..." (a host is required) and
// "mailto:..." (scheme in any case), made only of printable ASCII (no spaces, quotes are fine: no
// shell reads them), at most 8192 characters. Anything else is refused and logged. Sharing a text
// opens the mail client with the subject and text (mailto:?subject=...&body=..., percent-encoded).
//
// The launcher can be replaced: tests record the argument list instead of starting anything.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/UrlOpener.hpp"

namespace engine {

class DesktopUrlOpener : public IUrlOpener {
public:
    // Starts argv[0] (looked up in PATH when it has no '/') with argv; true when it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static constexpr std::size_t kMaxUrlLength = 8192;

    DesktopUrlOpener();
    explicit DesktopUrlOpener(Launcher launcher);

    bool OpenURL(std::string_view url) override;
    bool ShareText(std::string_view subject, std::string_view text) override;

    static bool IsAllowedUrl(std::string_view url);
    // Starts a program detached from ours (its own session, standard input from /dev/null) with fork
    // and execve: the arguments reach it exactly as given. True when exec succeeded.
    static bool SpawnDetached(const std::vector<std::string>& argv);

private:
    Launcher launcher_;
};

}  // namespace engine
