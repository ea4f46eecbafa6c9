// Store files that cannot be used as they are: a healthy file that may not be written is read and left
// alone; a file this SQLite cannot use has its values carried into a fresh store; a file that is not a
// database is kept aside. Each leaves one notice for the player.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StorageTestSupport.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"
#include "support/Unprivileged.hpp"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using engine::MemoryPreferenceStore;
using engine::PlayerPrefs;
using engine::SqlitePreferenceStore;
using Outcome = engine::SqlitePreferenceStore::OpenReport::Outcome;
using storage_test::LogCapture;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;
using test_support::ChildChecks;
using test_support::RunUnprivileged;

const std::string kNickname("Ada\0Lovelace", 12);  // keys and strings are byte strings

// A store file holding three values of the three types, closed cleanly.
void WriteSave(const fs::path& path) {
    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1234);
    store->SetFloat("volume", -0.0f);
    store->SetString("nickname", kNickname);
}

void PatchByte(const fs::path& path, std::size_t offset, unsigned char value) {
    std::string bytes = ReadRaw(path);
    ASSERT_GT(bytes.size(), offset);
    bytes[offset] = static_cast<char>(value);
    WriteRaw(path, bytes);
}

// Entries of the folder whose names start with the store's name followed by ".corrupt-".
std::vector<fs::path> KeptAside(const TempFolder& folder) {
    std::vector<fs::path> found;
    for (const std::string& name : folder.Entries())
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) found.push_back(folder.path() / name);
    return found;
}

bool HoldsTheSave(const engine::PreferenceStore& store) {
    const float volume = store.GetFloat("volume", 1.0f);
    return store.GetInt("coins") == 1234 && volume == 0.0f && std::signbit(volume) &&
           store.GetString("nickname") == kNickname;
}

class PreferenceFileRecovery : public testing::Test {
protected:
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

// Headers that ask for more than this SQLite uses. Before, the first two opened and then refused every
// write (a session lost with only log lines), and the third was left in place behind an in-memory
// store, so nothing was ever kept again.
TEST_F(PreferenceFileRecovery, ValuesOfAFileThisSqliteCannotUseAreCarriedIntoAFreshStore) {
    const struct {
        const char* name;
        bool rollbackJournal;  // the file was written with a rollback journal rather than a write-ahead log
        std::size_t offset;
        unsigned char value;
    } cases[] = {
        {"a foreign write version, write-ahead log", false, 18, 3},
        {"a foreign write version, rollback journal", true, 18, 3},
        {"an unsupported schema format", false, 47, 5},
        {"a foreign read version", false, 19, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path path = folder.path() / "prefs.sqlite";
        WriteSave(path);
        if (c.rollbackJournal) {
            PatchByte(path, 18, 1);
            PatchByte(path, 19, 1);
        }
        PatchByte(path, c.offset, c.value);
        const std::string original = ReadRaw(path);

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::OpenFile(path));
        EXPECT_TRUE(HoldsTheSave(PlayerPrefs::Store()));
        const std::vector<fs::path> aside = KeptAside(folder);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadRaw(aside.front()), original);
        const std::string& notice = PlayerPrefs::FileNotice();
        EXPECT_NE(notice.find("3 saved values were carried"), std::string::npos) << notice;
        EXPECT_NE(notice.find(aside.front().filename().string()), std::string::npos) << notice;

        // The fresh store takes writes and keeps them; the next start finds nothing wrong.
        PlayerPrefs::SetInt("coins", 99);
        PlayerPrefs::SetStore(nullptr);
        ASSERT_TRUE(PlayerPrefs::OpenFile(path));
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 99);
        EXPECT_EQ(PlayerPrefs::GetString("nickname"), kNickname);
        EXPECT_EQ(PlayerPrefs::FileNotice(), "");
        EXPECT_EQ(KeptAside(folder).size(), 1u);
    }
}

TEST_F(PreferenceFileRecovery, AFileThatIsNotADatabaseIsStillKeptAside) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.sqlite";
    WriteRaw(path, "this is not a database, and never was");
    LogCapture log;
    SqlitePreferenceStore::OpenReport report;
    auto store = SqlitePreferenceStore::Open(path, &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.outcome, Outcome::KeptAside);
    EXPECT_EQ(report.carried, 0u);
    ASSERT_EQ(KeptAside(folder).size(), 1u);
    EXPECT_EQ(ReadRaw(report.keptAs), "this is not a database, and never was");
    store.reset();

    WriteRaw(path, "garbage again");
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_NE(PlayerPrefs::FileNotice().find("could not be read (not a database)"), std::string::npos)
        << PlayerPrefs::FileNotice();
}

TEST_F(PreferenceFileRecovery, ReadingValuesLeavesTheFileAndItsFolderAsTheyWere) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.sqlite";
    WriteSave(path);
    const std::string original = ReadRaw(path);
    MemoryPreferenceStore copy;
    std::string reason;
    EXPECT_EQ(SqlitePreferenceStore::ReadValues(path, copy, reason), 3) << reason;
    EXPECT_TRUE(HoldsTheSave(copy));
    EXPECT_EQ(ReadRaw(path), original);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.sqlite"});

    WriteRaw(path, std::string(4096, 'x'));
    EXPECT_EQ(SqlitePreferenceStore::ReadValues(path, copy, reason), -1);
    EXPECT_EQ(reason, "not a database");
}

// Permissions only hold for a user other than root, so these run in a child process as "nobody".
TEST_F(PreferenceFileRecovery, AHealthyFileThatCannotBeWrittenIsReadAndLeftInPlace) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.sqlite";
    WriteSave(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::string original = ReadRaw(path);

    const auto result = RunUnprivileged({folder.path()}, [&] {
        ChildChecks check;
        LogCapture log;
        SqlitePreferenceStore::OpenReport report;
        check.Expect(SqlitePreferenceStore::Open(path, &report) == nullptr, "Open gave a store");
        check.Expect(report.outcome == Outcome::NotWritable,
                     "the outcome is not NotWritable: " + report.reason);

        check.Expect(!PlayerPrefs::OpenFile(path), "OpenFile says the file is current");
        check.Expect(HoldsTheSave(PlayerPrefs::Store()), "the saved values are not in the current store");
        const std::string notice = PlayerPrefs::FileNotice();
        check.Expect(notice.find("can be read but not written") != std::string::npos &&
                         notice.find("nothing from this session will be saved") != std::string::npos,
                     "notice: " + notice);
        // Writes of the session stay in memory.
        PlayerPrefs::SetInt("coins", 5);
        check.Expect(PlayerPrefs::GetInt("coins") == 5, "a write of the session is not read back");
        PlayerPrefs::SetStore(nullptr);
        return check.failures();
    });
    if (!result.ran) GTEST_SKIP() << result.failures;
    EXPECT_EQ(result.failures, "");
    EXPECT_EQ(ReadRaw(path), original);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.sqlite"});
}

TEST_F(PreferenceFileRecovery, AFileThatCannotEvenBeReadIsLeftInPlace) {
    TempFolder folder;
    const fs::path path = folder.path() / "prefs.sqlite";
    WriteSave(path);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);

    const auto result = RunUnprivileged({folder.path()}, [&] {
        ChildChecks check;
        LogCapture log;
        check.Expect(!PlayerPrefs::OpenFile(path), "OpenFile says the file is current");
        check.Expect(!PlayerPrefs::HasKey("coins"), "a value appeared from an unreadable file");
        const std::string notice = PlayerPrefs::FileNotice();
        check.Expect(notice.find("cannot be used") != std::string::npos &&
                         notice.find("Nothing from this session will be saved") != std::string::npos,
                     "notice: " + notice);
        PlayerPrefs::SetStore(nullptr);
        return check.failures();
    });
    if (!result.ran) GTEST_SKIP() << result.failures;
    EXPECT_EQ(result.failures, "");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.sqlite"});
    auto store = SqlitePreferenceStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(HoldsTheSave(*store));
}

}  // namespace
