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
    // What Open found at the path and did about it, for a caller that tells the player.
    struct OpenReport {
        enum class Outcome {
            // The file as it was, or a new store where there was none.
            Opened,
            // The file was unusable (see Open); it is kept aside and the store is fresh and empty.
            KeptAside,
            // The file is a store that this SQLite cannot use as it is (see Open); the values that
            // could be read were carried into a fresh store, and the file is kept aside.
            CarriedOver,
            // A store that this process may not write (a read-only file or folder); it is left as it
            // is and no store is returned. ReadValues reads it.
            NotWritable,
            // No store could be opened (locked, disk full, I/O error, no folder); anything at the path
            // is left as it is.
            Failed,
        };
        Outcome outcome = Outcome::Opened;
        std::filesystem::path keptAs;  // KeptAside and CarriedOver: where the file is now
        std::size_t carried = 0;       // CarriedOver: how many values were carried
        std::string reason;            // every outcome but Opened: what was wrong
    };

    // Opens the store file at `path`, creating it (and its folder) when absent.
    //
    // A file that is not a database, fails the integrity check or holds a table of another shape is
    // logged as an error and kept: it is renamed beside itself to "<name>.corrupt-<unix time>" (with
    // "-2", "-3", ... when that name is taken), together with its "-wal", "-shm" and "-journal" files,
    // and a fresh empty store is created at `path` (KeptAside).
    //
    // A store whose header asks for more than this SQLite can use as it is (a write or read version
    // above 2, a schema format above 4) would open and then refuse every write, or refuse every
    // statement. Its values are read as ReadValues does, it is kept aside as above, and the values
    // are written into a fresh store at `path` in one transaction (CarriedOver).
    //
    // Returns null, with the reason in the report and a log line, when no store could be opened at
    // `path`: the file is a store this process may not write (NotWritable: it is not moved, since
    // nothing is wrong with it), the fresh store could not be created, the bad file could not be
    // moved aside, or the failure is not the file's own (Failed). In those cases the file is left
    // where it is, untouched.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path,
                                                       OpenReport* report = nullptr);

    // Reads every value of the store file at `path` into `out`, without changing the file or anything
    // beside it: the file and its write-ahead log are copied into a fresh temporary folder and read
    // there. A copy whose header asks for more than this SQLite can use is read as the format it
    // declares (the version and format fields are lowered in the copy). Rows that are not values of
    // this store (an unknown type code, an int out of range) are skipped. Returns the number of values
    // read, or -1 with `reason` when the file cannot be read as a store (unreadable, not a database,
    // damaged, no table of this store's shape).
    static long ReadValues(const std::filesystem::path& path, PreferenceStore& out, std::string& reason);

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
