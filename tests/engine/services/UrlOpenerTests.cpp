/*
 * Checks which links DesktopUrlOpener agrees to open and how it hands them to the system. A
 * recording launcher takes the place of the real process start, so the tests see the exact
 * argument list and can make the start fail. The last test uses the real SpawnDetached and
 * observes its effect on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ServiceTestSupport.hpp"
#include "engine/services/DesktopUrlOpener.hpp"

using engine::DesktopUrlOpener;
using service_test::LogCapture;

namespace {

// Function() captures `this`, so the recorder must outlive the opener that holds the launcher. It
// also means that a later change of `result` affects the next launch.
struct RecordingLauncher {
    std::vector<std::vector<std::string>> runs;
    bool result = true;
    DesktopUrlOpener::Launcher Function() {
        return [this](const std::vector<std::string>& argv) {
            runs.push_back(argv);
            return result;
        };
    }
};

}  // namespace

TEST(DesktopUrlOpener, RefusesEverythingButWebAndMailLinks) {
    RecordingLauncher launcher;
    DesktopUrlOpener opener(launcher.Function());
    // The groups are other schemes, texts that a program could take as options, links without a
    // scheme, web links without a host, and links with raw spaces, control characters or non-ASCII
    // bytes. The last one is 20 characters plus kMaxUrlLength, so it is over the limit whatever
    // that limit is.
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "data:text/html,<script>alert(1)</script>",
        "ftp://example.com/file",
        "smb://server/share",
        "-h",
        "--help",
        "example.com",
        "http:/example.com",
        "http://",
        "https:///etc/passwd",
        "https://?x",
        "https://example.com/a b",
        "https://example.com/\n--help",
        "https://example.com/\r\nX: y",
        "https://example.com/\t",
        "https://example.com/caf\xc3\xa9",
        "https://example.com/" + std::string(DesktopUrlOpener::kMaxUrlLength, 'a'),
    };
    LogCapture log;
    for (const auto& url : refused)
        EXPECT_FALSE(opener.OpenURL(url)) << url;
    EXPECT_TRUE(launcher.runs.empty()) << "nothing refused is started";
    EXPECT_EQ(log.Count(engine::LogType::Error), static_cast<int>(std::size(refused)));
}

TEST(DesktopUrlOpener, PassesTheLinkAsOneArgumentToTheOpenerWithoutAShell) {
    RecordingLauncher launcher;
    DesktopUrlOpener opener(launcher.Function());
    const std::string allowed[] = {
        "https://example.com/store?id=1&ref=$(id)`whoami`;|>x",
        "HTTP://EXAMPLE.COM",
        "http://127.0.0.1:3000/data",
        "mailto:support@example.com?subject=Hello+there&body=",
        "MAILTO:",
    };
    for (const auto& url : allowed) {
        EXPECT_TRUE(opener.OpenURL(url)) << url;
        ASSERT_FALSE(launcher.runs.empty());
        EXPECT_EQ(launcher.runs.back(), (std::vector<std::string>{"xdg-open", url}));
    }

    // The subject and body are percent-encoded: a space becomes %20, a newline %0A, and & becomes
    // %26 so that it cannot begin another mail field.
    EXPECT_TRUE(opener.ShareText("Great game", "Line 1\n\"quoted\" & more"));
    EXPECT_EQ(launcher.runs.back()[1],
              "mailto:?subject=Great%20game&body=Line%201%0A%22quoted%22%20%26%20more");

    // A valid link whose launch fails must also give false and one logged error.
    launcher.result = false;
    LogCapture log;
    EXPECT_FALSE(opener.OpenURL("https://example.com"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(DesktopUrlOpener, SpawnHandsArgumentsOverVerbatim) {
    // `touch` with a name full of shell syntax: through a shell it would run `echo`; started directly
    // it creates a file of exactly that name.
    service_test::TempFolder folder;
    const std::string name = "$(echo injected);`echo x` && y";
    const auto target = folder.path() / name;
    ASSERT_TRUE(DesktopUrlOpener::SpawnDetached({"touch", target.string()}));
    // The child runs on its own, so the file may appear after SpawnDetached has returned. The loop
    // looks every 5 ms and gives up after 3 s.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!std::filesystem::exists(target) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "injected"));

    LogCapture log;
    // A program that cannot be started is reported through the return value, not only inside the
    // detached child; an empty argument list is refused too.
    EXPECT_FALSE(DesktopUrlOpener::SpawnDetached({"engine-test-no-such-program"}));
    EXPECT_FALSE(DesktopUrlOpener::SpawnDetached({}));
}
