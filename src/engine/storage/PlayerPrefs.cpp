/*
 * Passes static preference calls to one current store, looked up anew on each call so that a
 * replacement takes effect at once. OpenFile tries the SQLite file first and otherwise fills an
 * in-memory store with what the file yields; either way it sets the player's notice and installs
 * the store through SetStore.
 */
#include "engine/storage/PlayerPrefs.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"

namespace engine {
namespace {

// Starts with an in-memory store and is never null afterwards, since SetStore swaps null for a
// fresh one; Store relies on this when it dereferences.
std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

// Written by OpenFile alone; SetStore leaves the text as it was.
std::string& Notice() {
    static std::string notice;
    return notice;
}

// The player's words for what OpenFile found; empty when the file simply works.
std::string Describe(const SqlitePreferenceStore::OpenReport& report, const std::filesystem::path& path,
                     long valuesRead, const std::string& readReason) {
    using Outcome = SqlitePreferenceStore::OpenReport::Outcome;
    const std::string file = "'" + path.string() + "'";
    switch (report.outcome) {
        case Outcome::Opened:
            return {};
        case Outcome::KeptAside:
            return "The saved data in " + file + " could not be read (" + report.reason +
                   "). It is kept as '" + report.keptAs.string() + "', and saving starts afresh.";
        case Outcome::CarriedOver:
            return "The saved data in " + file + " could not be used as it was (" + report.reason + "). " +
                   std::to_string(report.carried) +
                   " saved values were carried into a new file in its place; " + "the old file is kept as '" +
                   report.keptAs.string() + "'.";
        case Outcome::NotWritable:
        case Outcome::Failed:
            break;
    }
    // Only NotWritable and Failed get here. A count of 0 still means the file was read, as with an
    // empty one; -1 means it was not. So 12 values read gives the "can be read but not written"
    // text, and -1 the "cannot be used" text, where the read reason is added only if it says
    // something new.
    if (valuesRead >= 0)
        return "The saved data in " + file + " can be read but not written (" + report.reason +
               "). It is used as it is, but nothing from this session will be saved.";
    return "The saved data in " + file + " cannot be used (" + report.reason +
           (readReason.empty() || readReason == report.reason ? std::string() : "; " + readReason) +
           "). Nothing from this session will be saved.";
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    // The previous store is destroyed here, so a reference taken earlier from Store must not be
    // used after this.
    Current() = std::move(store);
}

PreferenceStore& PlayerPrefs::Store() {
    return *Current();
}

bool PlayerPrefs::OpenFile(const std::filesystem::path& path) {
    SqlitePreferenceStore::OpenReport report;
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(path, &report);
    if (store) {
        // Describe looks at the count and read reason only when no file store was opened, so 0 and
        // an empty reason are mere fillers.
        Notice() = Describe(report, path, 0, {});
        SetStore(std::move(store));
        return true;
    }
    // The file is left as it is; what can be read of it is used for this session.
    auto memory = std::make_unique<MemoryPreferenceStore>();
    std::string readReason;
    std::error_code ec;
    // A missing path or a folder is not read and gives -1, the same value ReadValues returns on
    // failure. In both cases the memory store stays empty, so the tests below need just read >= 0.
    const long read = std::filesystem::is_regular_file(path, ec)
                          ? SqlitePreferenceStore::ReadValues(path, *memory, readReason)
                          : -1;
    Debug::LogError("Preferences will not be saved: no store file could be opened at '" + path.string() +
                    "'; using an in-memory store" +
                    (read >= 0 ? " with the " + std::to_string(read) + " values read from the file" : ""));
    Notice() = Describe(report, path, read, readReason);
    SetStore(std::move(memory));
    return false;
}

const std::string& PlayerPrefs::FileNotice() {
    // The reference is to the shared text, which the next OpenFile overwrites; copy it to keep it
    // longer.
    return Notice();
}

}  // namespace engine
