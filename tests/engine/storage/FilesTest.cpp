/*
 * Checks the Files helpers on a real file system: whole-file reads and writes, folder creation,
 * deletion, path joining, and the two base folders for saved data and assets. Failures are
 * expected as a false result plus a warning, so most failure tests count log lines next to the
 * return values. The base folder tests change process-wide state, namely environment variables and
 * the path overrides in Files, and put it back afterwards so that the order of tests does not
 * matter.
 */
#include "engine/storage/Files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "StorageTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::LogType;
using storage_test::LogCapture;
using storage_test::ReadRaw;
using storage_test::TempFolder;
using storage_test::WriteRaw;

TEST(Files, TextAndBytesRoundTrip) {
    TempFolder folder;
    std::vector<std::uint8_t> bytes;
    // 775 bytes: each byte value three times, then 0 to 6 once more, so no value can be lost or
    // changed unnoticed.
    for (int i = 0; i < 3 * 256 + 7; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i));
    // The zero byte is added as a string of its own because a literal converted to std::string
    // ends at its first zero. The CR LF pair would reveal newline translation.
    const std::string text = std::string("line one\nline \xE2\x9C\x93\r\n") + std::string(1, '\0') + "tail";

    ASSERT_TRUE(Files::WriteAllBytes(folder / "data.bin", bytes));
    ASSERT_TRUE(Files::WriteAllText(folder / "text.txt", text));
    ASSERT_TRUE(Files::WriteAllText(folder / "empty.txt", ""));

    std::vector<std::uint8_t> readBytes;
    // Filled beforehand to show that a read replaces the old contents instead of appending to
    // them.
    std::string readText = "stale";
    std::string readEmpty = "stale";
    ASSERT_TRUE(Files::ReadAllBytes(folder / "data.bin", readBytes));
    ASSERT_TRUE(Files::ReadAllText(folder / "text.txt", readText));
    ASSERT_TRUE(Files::ReadAllText(folder / "empty.txt", readEmpty));
    EXPECT_EQ(readBytes, bytes);
    EXPECT_EQ(readText, text);
    EXPECT_EQ(readEmpty, "");
    // Written as given, nothing added or translated.
    EXPECT_EQ(ReadRaw(folder.path() / "text.txt"), text);
    // A file larger than one read chunk.
    const std::string large(300000, 'q');
    ASSERT_TRUE(Files::WriteAllText(folder / "large.txt", large));
    ASSERT_TRUE(Files::ReadAllText(folder / "large.txt", readText));
    EXPECT_EQ(readText, large);
}

TEST(Files, FailedReadsReturnFalseEmptyAndWarn) {
    TempFolder folder;
    fs::create_directory(folder.path() / "sub");
    // A path that does not exist, a folder, and an empty path. Opening a folder for reading can
    // succeed on Linux and fail only at the read, so it is a case of its own.
    for (const std::string& path : {folder / "missing.txt", folder / "sub", std::string()}) {
        SCOPED_TRACE(path);
        LogCapture log;
        std::string text = "stale";
        std::vector<std::uint8_t> bytes = {1, 2};
        EXPECT_FALSE(Files::ReadAllText(path, text));
        EXPECT_FALSE(Files::ReadAllBytes(path, bytes));
        EXPECT_TRUE(text.empty());
        EXPECT_TRUE(bytes.empty());
        // One warning from each of the two reads; the capture is new for every path.
        EXPECT_EQ(log.Count(LogType::Warning), 2);
    }
}

// The replacement is a new file renamed over the old one: a reader that had the old file open keeps
// reading the old bytes, and no temporary is left behind.
TEST(Files, WriteReplacesTheFileAtomically) {
    TempFolder folder;
    const std::string path = folder / "save.json";
    WriteRaw(path, "old contents");
    ::chmod(path.c_str(), 0640);
    // Opened before the write, so it stays tied to the old file even after the name points to the
    // new one. Writing in place would change the bytes it reads below.
    std::ifstream oldReader(path, std::ios::binary);
    ASSERT_TRUE(oldReader.is_open());

    ASSERT_TRUE(Files::WriteAllText(path, "new"));

    std::string seenByOldReader((std::istreambuf_iterator<char>(oldReader)),
                                std::istreambuf_iterator<char>());
    EXPECT_EQ(seenByOldReader, "old contents");
    EXPECT_EQ(ReadRaw(path), "new");
    // The exact listing also proves that no temporary file remains in the folder.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save.json"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The replacement is a new file, so the old permissions have to be carried over to it; 0640
    // would otherwise depend on the umask. The mask 07777 drops the file type bits from st_mode.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Files, WriteFollowsASymbolicLink) {
    TempFolder folder;
    WriteRaw(folder.path() / "target.txt", "old");
    // The link text is relative and resolves against the link's own folder. A plain rename onto
    // "link.txt" would replace the link and leave the target old, so the write has to find the
    // target first.
    fs::create_symlink("target.txt", folder.path() / "link.txt");
    ASSERT_TRUE(Files::WriteAllText(folder / "link.txt", "through the link"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.txt"));
    EXPECT_EQ(ReadRaw(folder.path() / "target.txt"), "through the link");
}

TEST(Files, FailedWriteLeavesNothingBehind) {
    TempFolder folder;
    fs::create_directory(folder.path() / "a_folder");
    LogCapture log;
    // Writing does not create missing parent folders.
    EXPECT_FALSE(Files::WriteAllText(folder / "no_such_folder/file.txt", "x"));
    // Here the parent exists but the target is a folder, so this can fail as late as the final
    // rename, when a temporary may already be on disk. The listings below check that none stays in
    // either folder.
    EXPECT_FALSE(Files::WriteAllBytes(folder / "a_folder", std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_TRUE(fs::is_directory(folder.path() / "a_folder"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "a_folder"));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a_folder"});
}

TEST(Files, FoldersExistsAndDelete) {
    TempFolder folder;
    const std::string deep = folder / "a/b/c";
    ASSERT_TRUE(Files::CreateDirectory(deep));
    // A folder that is already there counts as success, so callers need not check first.
    EXPECT_TRUE(Files::CreateDirectory(deep));
    EXPECT_TRUE(Files::IsDirectory(deep));
    EXPECT_TRUE(Files::Exists(deep));

    const std::string file = folder / "a/b/c/file.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_FALSE(Files::IsDirectory(file));
    EXPECT_FALSE(Files::Exists(folder / "missing"));
    EXPECT_FALSE(Files::IsDirectory(folder / "missing"));

    LogCapture log;
    // Neither a path below a file nor the path of the file itself can become a folder. With the
    // refused delete below, that makes three warnings.
    EXPECT_FALSE(Files::CreateDirectory(file + "/below_a_file"));
    EXPECT_FALSE(Files::CreateDirectory(file));
    // A folder with contents stays.
    EXPECT_FALSE(Files::Delete(deep));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(log.Count(LogType::Warning), 3);

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    // Deleting something already gone is a success: the wanted state holds.
    EXPECT_TRUE(Files::Delete(file));
    // The folder is empty now, so it can go; only the last path component is removed, and its
    // parent stays.
    EXPECT_TRUE(Files::Delete(deep));
    EXPECT_FALSE(Files::Exists(deep));
    EXPECT_TRUE(Files::Exists(folder / "a/b"));
}

TEST(Files, Combine) {
    struct Case {
        std::string a, b, expected;
    };
    // Exactly one slash joins the parts, an absolute second part replaces the first, and an empty
    // part adds no slash.
    const std::vector<Case> cases = {
        {"a", "b", "a/b"},
        {"a/", "b", "a/b"},
        {"/data/cache", "img/1.png", "/data/cache/img/1.png"},
        {"/data/cache", "/abs/file.png", "/abs/file.png"},
        {"", "b", "b"},
        {"a", "", "a"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Files::Combine(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

// Sets or clears an environment variable for the scope, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before Apply runs, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // No value and an empty value differ: the first removes the variable, the second sets it to
    // nothing. A variable that was unset before is thus unset again at the end.
    void Apply(const std::optional<std::string>& value) {
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class FilesFolders : public testing::Test {
protected:
    // The overrides are static in Files and would otherwise carry over into later tests, pointing
    // at a temporary folder from this one.
    void TearDown() override {
        Files::SetPersistentDataPath("");
        Files::SetStreamingAssetsPath("");
    }
};

TEST_F(FilesFolders, PersistentDataPathFromEnvironmentIsCreatedOnFirstUse) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string expected;
    };
    // The XDG variable counts only when it holds an absolute path; in the other rows the result
    // falls back to .local/share under HOME. The program's own folder name is appended in both
    // cases.
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME", folder / "xdg", folder / "xdg/lanewar"},
        {"XDG_DATA_HOME relative is ignored", std::string("relative/dir"),
         folder / "home/.local/share/lanewar"},
        {"XDG_DATA_HOME empty is ignored", std::string(""), folder / "home/.local/share/lanewar"},
        {"HOME", std::nullopt, folder / "home/.local/share/lanewar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both trees are removed so that the folder found below was made by this row and not by an
        // earlier one.
        fs::remove_all(folder.path() / "xdg");
        fs::remove_all(folder.path() / "home");
        // Both variables must be set before the path is reset and asked for, and they stay in
        // force until the row ends.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", folder / "home");
        Files::SetPersistentDataPath("");  // read the environment again
        EXPECT_EQ(Files::PersistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(FilesFolders, PersistentDataPathOverride) {
    TempFolder folder;
    const std::string dataDir = folder / "custom/data";
    Files::SetPersistentDataPath(dataDir);
    // An override is used as given, without the program's folder name appended, and its missing
    // parents are created.
    EXPECT_EQ(Files::PersistentDataPath(), dataDir);
    EXPECT_TRUE(fs::is_directory(dataDir));
    ASSERT_TRUE(Files::WriteAllText(Files::Combine(Files::PersistentDataPath(), "note.txt"), "kept"));
    EXPECT_EQ(ReadRaw(folder.path() / "custom/data/note.txt"), "kept");
}

TEST_F(FilesFolders, StreamingAssetsPathDefaultAndOverride) {
    // The test executable has no assets folder beside it, so the source tree's folder is chosen.
    ASSERT_FALSE(fs::exists(fs::read_symlink("/proc/self/exe").parent_path() / "assets"));
    // Compares the folders themselves, not their spelling, so a path with ".." or a link in it
    // still matches.
    EXPECT_TRUE(fs::equivalent(Files::StreamingAssetsPath(), LANEWAR_SOURCE_ASSETS));

    TempFolder folder;
    Files::SetStreamingAssetsPath(folder.path().string());
    EXPECT_EQ(Files::StreamingAssetsPath(), folder.path().string());
    // Clearing the override brings back the default that was found before it.
    Files::SetStreamingAssetsPath("");
    EXPECT_TRUE(fs::equivalent(Files::StreamingAssetsPath(), LANEWAR_SOURCE_ASSETS));
}

}  // namespace
