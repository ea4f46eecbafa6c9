// The rules every preference store keeps, run against the in-memory store, the SQLite store, and the
// SQLite store closed and opened again between the writes and the reads.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StorageTestSupport.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"

namespace {

using engine::MemoryPreferenceStore;
using engine::PlayerPrefs;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;

// The third kind shows whether values really reached the file, since nothing held in memory
// survives the reopening.
enum class StoreKind { Memory, Sqlite, SqliteReopened };

// Gives each run a readable suffix in place of an index. GoogleTest requires these names to be
// unique and made of letters, digits and underscores.
std::string KindName(const testing::TestParamInfo<StoreKind>& info) {
    switch (info.param) {
        case StoreKind::Memory:
            return "Memory";
        case StoreKind::Sqlite:
            return "Sqlite";
        case StoreKind::SqliteReopened:
            return "SqliteReopened";
    }
    return "Unknown";
}

// Tests write through store_ and then read through the reference from ForReading, so one body
// serves all three kinds. For the reopened kind each call to ForReading destroys the previous
// store, which makes earlier references and store pointers invalid.
class PreferenceStoreRules : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Memory)
            store_ = std::make_unique<MemoryPreferenceStore>();
        else
            OpenFile();
    }

    // Between the writes and the reads: for the reopened kind, closes the file and opens it again.
    PreferenceStore& ForReading() {
        if (GetParam() == StoreKind::SqliteReopened) {
            // The old store is closed before the file is opened again; assigning the new one
            // directly would have both open at once.
            store_.reset();
            OpenFile();
            // A failed reopen has been reported; keep the test running on an empty store.
            if (!store_) store_ = std::make_unique<MemoryPreferenceStore>();
        }
        return *store_;
    }

    void OpenFile() {
        store_ = SqlitePreferenceStore::Open(folder_.path() / "prefs.db");
        ASSERT_NE(store_, nullptr);
    }

    // Declared before store_, so it is destroyed after it: the database is closed while its folder
    // still exists.
    storage_test::TempFolder folder_;
    std::unique_ptr<PreferenceStore> store_;
};

INSTANTIATE_TEST_SUITE_P(AllStores, PreferenceStoreRules,
                         testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::SqliteReopened),
                         KindName);

// Each stored value is read with all three typed reads. The values are chosen so that any conversion
// between types (3.0f read as 3, "7" read as 7) would show.
TEST_P(PreferenceStoreRules, ReadOfAnotherTypeGivesTheReadsDefault) {
    struct Case {
        const char* key;
        std::function<void(PreferenceStore&, const char*)> write;
        int expectedInt;
        float expectedFloat;
        std::string expectedString;
    };
    // The defaults -1, -1.5 and "default" differ from the stored values, so a converted read
    // cannot pass for a default. For example, 3.0f read as an int must give -1, not 3. The empty
    // string counts as a stored value and is returned as such.
    const std::vector<Case> cases = {
        {"holds_int", [](PreferenceStore& s, const char* k) { s.SetInt(k, 5); }, 5, -1.5f, "default"},
        {"holds_float", [](PreferenceStore& s, const char* k) { s.SetFloat(k, 3.0f); }, -1, 3.0f, "default"},
        {"holds_string", [](PreferenceStore& s, const char* k) { s.SetString(k, "7"); }, -1, -1.5f, "7"},
        {"holds_empty_string", [](PreferenceStore& s, const char* k) { s.SetString(k, ""); }, -1, -1.5f, ""},
        {"absent", [](PreferenceStore&, const char*) {}, -1, -1.5f, "default"},
    };
    // All keys are written before the first read, so the reopened kind closes the file once with
    // everything in it.
    for (const Case& c : cases)
        c.write(*store_, c.key);

    PreferenceStore& store = ForReading();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.expectedInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.expectedFloat);
        EXPECT_EQ(store.GetString(c.key, "default"), c.expectedString);
        // HasKey ignores the type: a key is present even for a read that falls back to its
        // default.
        EXPECT_EQ(store.HasKey(c.key), std::string(c.key) != "absent");
    }
}

// A key holds one value of one type, and the last write wins. "switch" goes from text to 1.25f to
// 9 to 2.5f, so the int read must give -1; a 9 would mean that the older value was still kept
// beside the new one.
TEST_P(PreferenceStoreRules, WriteReplacesValueAndType) {
    store_->SetString("calendar", "2024-03-01 10:00:00");
    store_->SetInt("calendar", 0);
    store_->SetString("switch", "text");
    store_->SetFloat("switch", 1.25f);
    store_->SetInt("switch", 9);
    store_->SetFloat("switch", 2.5f);
    store_->SetInt("count", 1);
    store_->SetInt("count", 2);

    PreferenceStore& store = ForReading();
    EXPECT_EQ(store.GetInt("calendar", -1), 0);
    EXPECT_EQ(store.GetString("calendar", "none"), "none");
    EXPECT_EQ(store.GetFloat("switch", 0.0f), 2.5f);
    EXPECT_EQ(store.GetInt("switch", -1), -1);
    EXPECT_EQ(store.GetString("switch", "none"), "none");
    EXPECT_EQ(store.GetInt("count", -1), 2);
}

TEST_P(PreferenceStoreRules, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetFloat("b", 2.0f);
    store_->SetString("c", "3");
    store_->DeleteKey("b");
    // Deleting a key that was never written is allowed and changes nothing.
    store_->DeleteKey("never_written");

    PreferenceStore& afterDelete = ForReading();
    EXPECT_TRUE(afterDelete.HasKey("a"));
    EXPECT_FALSE(afterDelete.HasKey("b"));
    EXPECT_EQ(afterDelete.GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(afterDelete.GetString("c"), "3");

    afterDelete.DeleteAll();
    // From here on afterDelete may refer to a destroyed store, so only the new reference is used.
    PreferenceStore& afterDeleteAll = ForReading();
    EXPECT_FALSE(afterDeleteAll.HasKey("a"));
    EXPECT_FALSE(afterDeleteAll.HasKey("c"));
    // Clearing removes the values but leaves a store that still accepts writes.
    afterDeleteAll.SetInt("a", 4);
    EXPECT_EQ(afterDeleteAll.GetInt("a"), 4);
}

// Extreme values and unusual keys come back exactly: float bits, zero bytes inside keys and strings,
// key text that would be harmful if pasted into a statement.
TEST_P(PreferenceStoreRules, ValuesAndKeysComeBackExactly) {
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0},
                                                           {"minus_one", -1},
                                                           {"max", std::numeric_limits<int>::max()},
                                                           {"min", std::numeric_limits<int>::min()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"negative_zero", -0.0f},
        {"tenth", 0.1f},
        {"smallest_subnormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus_infinity", -std::numeric_limits<float>::infinity()}};
    // The UTF-8 literal is split because a hex escape takes in every hex digit that follows, and
    // the "e" would become part of \x9F. Strings with a zero byte carry an explicit length. The
    // keys "k" and "k\0ey" are both present, so a store that cut keys at the zero byte would mix
    // up their values.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"utf8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x9C\x93 \xF0\x9F\x8E\xAE"},
        {"zero_byte_inside", std::string("a\0b", 3)},
        {"quote", "it's \"quoted\"; DROP TABLE prefs; --"},
        {"long", std::string(200000, 'x')},
        {"", "value under the empty key"},
        {"'); DELETE FROM prefs; --", "key with statement text"},
        {"timer_offer 12/\xC3\xA9", "key with spaces and UTF-8"},
        {std::string("k\0ey", 4), "key with a zero byte"},
        {"k", "prefix of the key with a zero byte"}};

    // The prefixes keep the number keys apart from the string keys, which are stored as written
    // because the empty key is one of them.
    for (const auto& [key, value] : ints)
        store_->SetInt("int_" + key, value);
    for (const auto& [key, value] : floats)
        store_->SetFloat("float_" + key, value);
    // Kept out of the table: NaN is only required to come back as a NaN, not with the same bits.
    store_->SetFloat("float_nan", std::numeric_limits<float>::quiet_NaN());
    for (const auto& [key, value] : strings)
        store_->SetString(key, value);

    PreferenceStore& store = ForReading();
    for (const auto& [key, value] : ints)
        EXPECT_EQ(store.GetInt("int_" + key, 7), value) << key;
    // Compared as bits because -0.0f == 0.0f is true and a lost sign would go unnoticed.
    for (const auto& [key, value] : floats)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat("float_" + key, 7.0f)),
                  std::bit_cast<std::uint32_t>(value))
            << key;
    EXPECT_TRUE(std::isnan(store.GetFloat("float_nan", 7.0f)));
    for (const auto& [key, value] : strings) {
        std::string read = store.GetString(key, "missing");
        // Checked separately so that a value cut at a zero byte shows up as a plain difference in
        // length.
        EXPECT_EQ(read.size(), value.size()) << key;
        EXPECT_EQ(read, value) << key;
    }
}

// The facade forwards to the current store, which tests can replace; null installs an empty one.
class PlayerPrefsFacade : public testing::Test {
protected:
    // The current store is shared by the whole process; installing an empty one keeps values from
    // reaching the next test.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }
};

TEST_F(PlayerPrefsFacade, ForwardsToTheCurrentStore) {
    auto owned = std::make_unique<MemoryPreferenceStore>();
    // Taken before ownership moves to the facade, to look at the store directly. It is valid only
    // until SetStore installs another one, so it is not used after that below.
    MemoryPreferenceStore* store = owned.get();
    PlayerPrefs::SetStore(std::move(owned));
    ASSERT_EQ(&PlayerPrefs::Store(), store);

    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::Save();
    EXPECT_EQ(store->GetInt("i"), 3);
    EXPECT_EQ(store->GetFloat("f"), 0.5f);
    EXPECT_EQ(store->GetString("s"), "text");
    // The rule about reads of another type also holds through the facade: "s" holds text, so the
    // int default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -2), -2);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    PlayerPrefs::DeleteKey("i");
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(store->Count(), 0u);

    // Written just before the store is replaced, so the missing key afterwards proves that the new
    // store starts empty.
    PlayerPrefs::SetInt("i", 4);
    PlayerPrefs::SetStore(nullptr);
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
}

TEST_F(PlayerPrefsFacade, OpenFileMakesTheFileCurrent) {
    storage_test::TempFolder folder;
    // The "nested" folder does not exist yet, so OpenFile has to create it along with the
    // database.
    const auto path = folder.path() / "nested" / "prefs.db";
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    PlayerPrefs::SetString("nickname", "Player");
    // Replacing the store closes the file. Save is not called, so the value must reach the file
    // without it.
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("nickname"));

    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    EXPECT_EQ(PlayerPrefs::GetString("nickname"), "Player");
}

TEST_F(PlayerPrefsFacade, OpenFileFallsBackToMemoryWhenNoFileCanBeMade) {
    storage_test::TempFolder folder;
    // A file where the store's folder should be: neither the folder nor the store can be created.
    storage_test::WriteRaw(folder.path() / "blocker", "not a folder");
    storage_test::LogCapture log;

    // False means only that the file is not in use: a working in-memory store is installed all the
    // same, and the session can go on without lasting storage.
    EXPECT_FALSE(PlayerPrefs::OpenFile(folder.path() / "blocker" / "prefs.db"));
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "in-memory"));
    PlayerPrefs::SetInt("still_works", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("still_works"), 1);
    // The file in the way must be neither removed nor changed to make room for the folder.
    EXPECT_EQ(storage_test::ReadRaw(folder.path() / "blocker"), "not a folder");
}

}  // namespace
