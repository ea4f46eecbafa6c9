#pragma once
// Runs a piece of a test in a child process for which file permissions hold: as the user "nobody"
// when the tests run as root (root writes read-only files anyway), else as the current user. The
// child reports its findings as text through a pipe; the parent checks them.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct UnprivilegedResult {
    bool ran = false;      // false: the child could not drop its privileges (see `failures`)
    std::string failures;  // what the body reported; empty when all its checks held
};

// `owned` paths (recursively) are handed to the unprivileged user first, so it can use them as its
// own. `body` returns an empty text when its checks held, else a description of what failed.
inline UnprivilegedResult RunUnprivileged(const std::vector<std::filesystem::path>& owned,
                                          const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& path : owned) {
            if (::lchown(path.c_str(), kNobody, kNobody) != 0)
                return {false, "cannot hand over " + path.string()};
            std::error_code ec;
            if (std::filesystem::is_directory(path, ec))
                for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
                    if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0)
                        return {false, "cannot hand over " + entry.path().string()};
        }
    }
    int fds[2];
    if (::pipe(fds) != 0) return {false, "no pipe"};
    const pid_t child = ::fork();
    if (child < 0) return {false, "no fork"};
    if (child == 0) {
        ::close(fds[0]);
        std::string report;
        int code = 0;
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            report = "the child cannot drop root's privileges";
            code = 77;
        } else {
            report = body();
        }
        const char* p = report.data();
        std::size_t left = report.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(code);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return {false, text};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {true, text + " (the child ended with status " + std::to_string(status) + ")"};
    return {true, text};
}

// Collects failed checks of a child's body as text.
class ChildChecks {
public:
    void Expect(bool holds, const std::string& what) {
        if (!holds) failures_ += what + "\n";
    }
    const std::string& failures() const { return failures_; }

private:
    std::string failures_;
};

}  // namespace test_support
