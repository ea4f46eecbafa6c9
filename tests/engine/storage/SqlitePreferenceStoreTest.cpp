// The file store's own behaviour: values survive the process being killed, and a bad file is kept
// aside while a fresh store starts in its place.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StorageTestSupport.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::SqlitePreferenceStore;
using storage_test::LogCapture;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;

// The child opens the store, writes, reports through the pipe that its last write returned, and waits
// to be killed. Nothing after the kill can flush anything, so what the parent finds was on disk.
TEST(SqlitePreferenceStore, WritesSurviveAKillRightAfterTheyReturn) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.db";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = SqlitePreferenceStore::Open(path);
        if (!store) ::_exit(2);
        for (int i = 0; i < 20; ++i)
            store->SetInt("item_level_" + std::to_string(i), i * 10);
        store->SetString("nickname", "Commander");
        store->SetFloat("volume", 0.65f);
        store->SetInt("item_level_3", 999);
        store->SetString("item_level_4", "now a string");
        store->DeleteKey("item_level_5");
        char done = 'w';
        if (::write(pipeFds[1], &done, 1) != 1) ::_exit(3);
        for (;;)
            ::pause();
    }

    ::close(pipeFds[1]);
    pollfd waitFor{pipeFds[0], POLLIN, 0};
    char signal = 0;
    const bool signalled = ::poll(&waitFor, 1, 30000) == 1 && ::read(pipeFds[0], &signal, 1) == 1;
    ::close(pipeFds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(signalled) << "the child did not finish its writes (exit status " << status << ")";
    ASSERT_EQ(signal, 'w');
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The writes were still in the write-ahead log, not yet folded into the database file.
    ASSERT_TRUE(fs::exists(path.string() + "-wal"));
    EXPECT_GT(fs::file_size(path.string() + "-wal"), 0u);

    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("item_level_0", -1), 0);
    EXPECT_EQ(store->GetInt("item_level_19", -1), 190);
    EXPECT_EQ(store->GetInt("item_level_3", -1), 999);
    EXPECT_EQ(store->GetString("item_level_4"), "now a string");
    EXPECT_EQ(store->GetInt("item_level_4", -1), -1);
    EXPECT_FALSE(store->HasKey("item_level_5"));
    EXPECT_EQ(store->GetString("nickname"), "Commander");
    EXPECT_EQ(store->GetFloat("volume"), 0.65f);
}

std::string Garbage(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// A store file with enough rows to fill several pages, closed cleanly so all of it is in the file.
void WriteRealStore(const fs::path& path) {
    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < 300; ++i)
        store->SetString("key_" + std::to_string(i), std::string(200, 'a' + i % 26));
}

// The files in `folder` whose names start with "prefs.db.corrupt-".
std::vector<fs::path> AsideFiles(const TempFolder& folder) {
    std::vector<fs::path> found;
    for (const std::string& name : folder.Entries())
        if (name.rfind("prefs.db.corrupt-", 0) == 0) found.push_back(folder.path() / name);
    return found;
}

TEST(SqlitePreferenceStore, BadFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        // Leaves a bad store at the path; may add companion files.
        std::function<void(const fs::path&)> spoil;
    };
    const std::vector<Case> cases = {
        {"garbage bytes with companions",
         [](const fs::path& path) {
             WriteRaw(path, Garbage(8192, 1));
             WriteRaw(path.string() + "-wal", Garbage(1000, 2));
             WriteRaw(path.string() + "-shm", Garbage(1000, 3));
         }},
        {"short garbage", [](const fs::path& path) { WriteRaw(path, "not a database"); }},
        {"damaged table page",
         [](const fs::path& path) {
             WriteRealStore(path);
             std::string bytes = ReadRaw(path);
             ASSERT_GT(bytes.size(), 4u * 4096u);
             for (std::size_t i = 4096; i < 3 * 4096; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             WriteRaw(path, bytes);
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = folder.path() / "prefs.db";
        c.spoil(path);
        if (testing::Test::HasFatalFailure()) return;
        const std::string original = ReadRaw(path);
        const bool hadWal = fs::exists(path.string() + "-wal");
        const std::string originalWal = hadWal ? ReadRaw(path.string() + "-wal") : "";
        const bool hadShm = fs::exists(path.string() + "-shm");

        LogCapture log;
        auto store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("key_1"));

        std::vector<fs::path> aside = AsideFiles(folder);
        // The database and each of its companions, all under one new name (the database sorts first).
        ASSERT_GE(aside.size(), 1u + (hadWal ? 1u : 0u) + (hadShm ? 1u : 0u));
        const fs::path kept = aside.front();
        for (const fs::path& companion : aside)
            EXPECT_EQ(companion.string().rfind(kept.string(), 0), 0u) << companion;
        EXPECT_EQ(ReadRaw(kept), original);
        if (hadWal) {
            EXPECT_EQ(ReadRaw(kept.string() + "-wal"), originalWal);
        }
        if (hadShm) {
            EXPECT_TRUE(fs::exists(kept.string() + "-shm"));
        }
        EXPECT_EQ(log.Count(LogType::Error), 1);
        EXPECT_TRUE(log.Has(LogType::Error, kept.filename().string()));

        // The fresh store at the original path works and lasts.
        store->SetInt("after", 1);
        store.reset();
        store = SqlitePreferenceStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("after", -1), 1);
        EXPECT_EQ(AsideFiles(folder).size(), aside.size());
    }
}

TEST(SqlitePreferenceStore, SecondBadFileInTheSameSecondGetsItsOwnName) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.db";
    LogCapture log;
    WriteRaw(path, "first bad file");
    ASSERT_NE(SqlitePreferenceStore::Open(path), nullptr);
    // Usually within the same second as the first: the earlier copy must not be overwritten.
    WriteRaw(path, "second bad file");
    ASSERT_NE(SqlitePreferenceStore::Open(path), nullptr);

    std::vector<std::string> contents;
    for (const fs::path& kept : AsideFiles(folder))
        contents.push_back(ReadRaw(kept));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

}  // namespace
