#pragma once
// A preference store in an SQLite file, one row per key (key, type, int, real, text).
//
// Every Set/Delete is its own committed transaction in WAL mode with full synchronisation: when the
// call returns the value is on disk, so a crash or a kill right after it loses nothing. Reads go to
// the file through prepared statements that are kept for the store's lifetime.
//
// A write that fails (disk full, I/O error) logs an error and leaves the key as it was.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.hpp"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the store file at `path`, creating it (and its folder) when absent.
    //
    // A file that is not a database, fails the integrity check, holds a table of another shape, or
    // cannot be opened for reading and writing is logged as an error and kept: it is renamed beside
    // itself to "<name>.corrupt-<unix time>" (with "-2", "-3", ... when that name is taken), together
    // with its "-wal", "-shm" and "-journal" files, and a fresh empty store is created at `path`.
    //
    // Returns null, with an error logged, when no store could be opened at `path`: the fresh store
    // could not be created, the bad file could not be moved aside, or the failure is not the file's
    // own (the file is locked by another program, the disk is full, an I/O error). In those cases the
    // file is left where it is, untouched.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    struct Impl;
    explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
