/*
 * Hands a link to the desktop's opener after checking it. Sharing a text builds a mailto link and
 * goes through the same check as any other link, and only an accepted link reaches the launcher.
 * The default launcher forks twice, and the started process reports a failed exec back through a
 * pipe, so the caller waits just until exec has succeeded or failed.
 */
#include "engine/services/DesktopUrlOpener.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

extern char** environ;

namespace engine {
namespace {

// For a log line: printable ASCII only.
std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text.substr(0, 200))
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    return out;
}

// Searches PATH here because execve does no search of its own. An empty PATH entry is skipped,
// though a shell would read it as the current folder: with "/a::/b" only /a and /b are tried.
// Returns an empty string when nothing executable is found.
std::string FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return {};
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener() : DesktopUrlOpener(&DesktopUrlOpener::SpawnDetached) {}

DesktopUrlOpener::DesktopUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool DesktopUrlOpener::IsAllowedUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F) return false;
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = ToLowerAscii(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return true;
    if (scheme != "http" && scheme != "https") return false;
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/' && rest[2] != '?' && rest[2] != '#';
}

bool DesktopUrlOpener::OpenURL(std::string_view url) {
    if (!IsAllowedUrl(url)) {
        Debug::LogError("open url: refused \"" + Printable(url) + "\" (only http, https and mailto links)");
        return false;
    }
    if (!launcher_({"xdg-open", std::string(url)})) {
        Debug::LogError("open url: could not start the opener for \"" + Printable(url) + "\"");
        return false;
    }
    return true;
}

// The length limit applies after encoding, where an encoded byte takes three characters, so a text
// well under 8192 bytes can still be refused.
bool DesktopUrlOpener::ShareText(std::string_view subject, std::string_view text) {
    return OpenURL("mailto:?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(text));
}

bool DesktopUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Everything the child needs is prepared before fork: after it only system calls run.
    const std::string program = FindProgram(argv[0]);
    if (program.empty()) {
        Debug::LogError("spawn: \"" + Printable(argv[0]) + "\" is not installed");
        return false;
    }
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int status[2];
    // Both ends close on exec: a successful execve closes the last write end and the parent reads
    // end of file, while after a failed one the process is still there to send errno.
    if (pipe2(status, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(status[0]);
        close(status[1]);
        return false;
    }
    if (child == 0) {
        // The middle process exits at once so the program is not our child and leaves no zombie.
        const pid_t grandchild = fork();
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        close(status[0]);
        setsid();
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0) dup2(null, STDIN_FILENO);
        execve(program.c_str(), args.data(), environ);
        const int error = errno;
        ssize_t ignored = write(status[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    // The parent must drop its own write end, or the read below would never see end of file.
    close(status[1]);
    int childStatus = 0;
    while (waitpid(child, &childStatus, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        got = read(status[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(status[0]);
    if (got == static_cast<ssize_t>(sizeof error)) {
        Debug::LogError("spawn: cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    // No errno arrived, so the middle process decides: it exits with 1 when the second fork
    // failed.
    return WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0;
}

}  // namespace engine
