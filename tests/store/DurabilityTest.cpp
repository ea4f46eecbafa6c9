// Progress written through the file-backed preference store survives the process being killed: a child
// process writes progress step after step and reports each finished step through a pipe; the parent
// kills it with SIGKILL in the middle of the sequence, reopens the store file and finds every write of
// every reported step.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "StoreTestSupport.hpp"
#include "engine/storage/PlayerPrefs.hpp"

using namespace store_test;
using engine::PlayerPrefs;

namespace {

constexpr int kStepsBeforeKill = 40;
constexpr int kMaxSteps = 100000;

// One step of progress: three writes of different kinds, each a separate store write.
void WriteStep(LocalStore& store, int step) {
    store.SetCoinCount(step);
    store.SetItemLevel(5000 + step, step);
    store.AddBoosterCount(106, 1);
}

// The child's whole life; never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    engine::Debug::SetConsoleEnabled(false);
    if (!PlayerPrefs::OpenFile(file)) _exit(3);
    Items items(false);
    if (!items.BuildFromText(FixtureText())) _exit(4);
    LocalStore store;
    store.LoadUserData("", nullptr);
    for (int step = 1; step <= kMaxSteps; ++step) {
        WriteStep(store, step);
        if (write(reportFd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(5);
    }
    _exit(0);
}

// Reads one reported step; false at the end of the pipe or after `timeoutMs` without one.
bool ReadStep(int fd, int& step, int timeoutMs) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) <= 0) return false;
    return read(fd, &step, sizeof step) == static_cast<ssize_t>(sizeof step);
}

class TempFolder {
public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("lanewar_store_durability_" + std::to_string(getpid()) + "_" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(StoreDurability, EveryWriteMadeBeforeAKillIsThereAfterReopening) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    ASSERT_FALSE(FixtureText().empty());

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        RunWriter(file, pipeFds[1]);
    }
    close(pipeFds[1]);

    int lastReported = 0;
    int step = 0;
    while (lastReported < kStepsBeforeKill && ReadStep(pipeFds[0], step, 30'000))
        lastReported = step;
    ASSERT_EQ(lastReported, kStepsBeforeKill) << "the writer stopped early";
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer was still writing when killed";
    // Steps finished between the last read and the kill were reported too.
    while (ReadStep(pipeFds[0], step, 0))
        lastReported = step;
    close(pipeFds[0]);
    ASSERT_LT(lastReported, kMaxSteps);

    ASSERT_TRUE(PlayerPrefs::OpenFile(file));
    EXPECT_EQ(PlayerPrefs::GetString("nickname", ""), "Player") << "the first-start keys";
    EXPECT_EQ(PlayerPrefs::GetString("troops", ""), "56,57,60");
    int missing = 0;
    for (int k = 1; k <= lastReported; ++k)
        if (PlayerPrefs::GetInt("item_level_" + std::to_string(5000 + k), -1) != k) ++missing;
    EXPECT_EQ(missing, 0) << "of " << lastReported << " reported steps";
    // The step in progress at the kill may have gone further than the last report, never less far.
    const int coins = PlayerPrefs::GetInt("coin_count", -1);
    EXPECT_TRUE(coins == lastReported || coins == lastReported + 1) << coins;
    const int boosters = PlayerPrefs::GetInt("booster_106", -1);
    EXPECT_TRUE(boosters == 2 + lastReported || boosters == 3 + lastReported) << boosters;
    EXPECT_TRUE(std::filesystem::exists(file));
    PlayerPrefs::SetStore(nullptr);
}
