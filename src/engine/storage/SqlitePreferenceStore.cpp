#include "engine/storage/SqlitePreferenceStore.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Codes of the "type" column. An int is in "int"; a string in "text"; a float's exact bits are in
// "int" (SQLite turns -0.0 into 0 and NaN into NULL) and its value, for people reading the file, in
// "real".
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "\"key\" TEXT PRIMARY KEY NOT NULL, "
    "\"type\" INTEGER NOT NULL, "
    "\"int\" INTEGER, "
    "\"real\" REAL, "
    "\"text\" TEXT) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT \"type\", \"int\", \"real\", \"text\" FROM prefs WHERE \"key\" = ?1";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (\"key\", \"type\", \"int\", \"real\", \"text\") VALUES (?1, ?2, ?3, ?4, "
    "?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE \"key\" = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// How an attempt to open the store file ended.
enum class OpenOutcome {
    Ok,
    BadFile,  // the file itself is unusable: not a database, damaged, of another shape, not writable
    Failed,   // something else went wrong (locked, disk full, I/O error); the file may well be fine
};

OpenOutcome Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenOutcome::BadFile;
        default:
            return OpenOutcome::Failed;
    }
}

// SQLite may delete companion files it finds beside a file that is not a database, so such a file is
// recognised by its header before SQLite opens it. An empty file is an empty database.
bool HasDatabaseHeader(const fs::path& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminating zero
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // unreadable: the open reports it
    char header[100];
    in.read(header, sizeof header);
    const std::streamsize got = in.gcount();
    if (got == 0) return true;
    return got == sizeof header && std::equal(kMagic, kMagic + sizeof kMagic, header);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool PathPresent(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Resets a statement and drops its bindings when the scope ends, so the next use starts clean.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementScope() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* stmt_;
};

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the statement's use, which ends in the same call.
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

struct SqlitePreferenceStore::Impl {
    explicit Impl(fs::path p) : path(std::move(p)) {}
    ~Impl() { Close(); }

    void Close() {
        for (sqlite3_stmt** stmt : {&select, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db != nullptr) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    OpenOutcome TryOpen(std::string& reason);
    OpenOutcome Execute(const char* sql, std::string& reason);

    // Looks the key up; calls onRow(type, stmt) when present. Returns false when absent or on error.
    template <class OnRow>
    bool Lookup(std::string_view key, OnRow&& onRow) const;
    // Binds key and type to the upsert, whose value column the caller has bound, and runs it.
    void Write(std::string_view key, ValueType type);
    void Run(sqlite3_stmt* stmt, std::string_view key, const char* what);

    fs::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
};

OpenOutcome SqlitePreferenceStore::Impl::Execute(const char* sql, std::string& reason) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return OpenOutcome::Ok;
    reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return Classify(rc);
}

OpenOutcome SqlitePreferenceStore::Impl::TryOpen(std::string& reason) {
    const bool existed = IsRegularFile(path);
    if (existed && !HasDatabaseHeader(path)) {
        reason = "not a database";
        return OpenOutcome::BadFile;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = Message();
        Close();
        // A present file that this process may not read and write is the file's own fault.
        if (existed && ::access(path.c_str(), R_OK | W_OK) != 0) return OpenOutcome::BadFile;
        return Classify(rc);
    }
    // SQLite falls back to read-only when the file cannot be opened for writing.
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file cannot be written";
        return existed && ::access(path.c_str(), W_OK) != 0 ? OpenOutcome::BadFile : OpenOutcome::Failed;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The check only reads, so a damaged file is still as it was when it is moved aside.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        reason = Message();
        return Classify(rc);
    }
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        reason = Message();
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return Classify(rc);
    if (verdict != "ok") {
        constexpr std::size_t kShown = 200;
        if (verdict.size() > kShown) verdict = verdict.substr(0, kShown) + "...";
        reason = "integrity check failed: " + verdict;
        return OpenOutcome::BadFile;
    }

    sqlite3_stmt* mode = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(mode);
    std::string journal;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(mode, 0);
        journal = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        reason = Message();
    }
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return Classify(rc);
    if (journal != "wal") {
        // Still durable with full synchronisation, only slower; say so and go on.
        Debug::LogWarning("Preference store '" + path.string() + "': journal mode is '" + journal +
                          "', not 'wal'");
    }

    if (OpenOutcome outcome = Execute("PRAGMA synchronous=FULL", reason); outcome != OpenOutcome::Ok)
        return outcome;
    if (OpenOutcome outcome = Execute(kCreateTable, reason); outcome != OpenOutcome::Ok) return outcome;

    for (auto [sql, stmt] : {std::pair{kSelect, &select}, std::pair{kUpsert, &upsert},
                             std::pair{kDelete, &remove}, std::pair{kDeleteAll, &removeAll}}) {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) {
            reason = Message();
            // A "prefs" table without our columns: the file holds something else.
            return (rc & 0xff) == SQLITE_ERROR ? OpenOutcome::BadFile : Classify(rc);
        }
    }
    return OpenOutcome::Ok;
}

namespace {

// Renames `path` and its companion files beside it to "<path>.corrupt-<unix time>[-n]".
bool MoveAside(const fs::path& path, fs::path& moved, std::string& reason) {
    if (PathPresent(path) && !IsRegularFile(path)) {
        reason = "it is not a regular file";
        return false;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string stem = path.string() + ".corrupt-" + std::to_string(now);
    for (int n = 1;; ++n) {
        moved = n == 1 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(n));
        bool taken = PathPresent(moved);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || PathPresent(WithSuffix(moved, suffix));
        if (!taken) break;
    }

    std::error_code ec;
    if (PathPresent(path)) {
        fs::rename(path, moved, ec);
        if (ec) {
            reason = "could not rename it to '" + moved.string() + "': " + ec.message();
            return false;
        }
    }
    // A journal left beside the fresh file would be replayed into it, so each must move or the fresh
    // store is not started.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = WithSuffix(path, suffix);
        if (!PathPresent(companion)) continue;
        fs::rename(companion, WithSuffix(moved, suffix), ec);
        if (ec) {
            reason = "could not move '" + companion.string() + "' aside: " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& path) {
    auto impl = std::make_unique<Impl>(path);
    const std::string name = "Preference store '" + path.string() + "'";

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    std::string reason;
    OpenOutcome outcome = impl->TryOpen(reason);
    if (outcome == OpenOutcome::Ok)
        return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
    impl->Close();
    if (outcome == OpenOutcome::Failed) {
        Debug::LogError(name + " could not be opened: " + reason);
        return nullptr;
    }

    fs::path moved;
    std::string moveReason;
    if (!MoveAside(path, moved, moveReason)) {
        Debug::LogError(name + " is unusable (" + reason + ") and could not be kept aside: " + moveReason);
        return nullptr;
    }
    Debug::LogError(name + " is unusable (" + reason + "); kept it as '" + moved.string() +
                    "' and started a fresh store");

    outcome = impl->TryOpen(reason);
    if (outcome != OpenOutcome::Ok) {
        impl->Close();
        Debug::LogError(name + ": a fresh store could not be created: " + reason);
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const fs::path& SqlitePreferenceStore::Path() const {
    return impl_->path;
}

template <class OnRow>
bool SqlitePreferenceStore::Impl::Lookup(std::string_view key, OnRow&& onRow) const {
    StatementScope scope(select);
    BindText(select, 1, key);
    int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) {
        onRow(static_cast<ValueType>(sqlite3_column_int(select, 0)), select);
        return true;
    }
    if (rc != SQLITE_DONE)
        Debug::LogError("Preference store '" + path.string() + "': could not read '" + std::string(key) +
                        "': " + Message());
    return false;
}

void SqlitePreferenceStore::Impl::Run(sqlite3_stmt* stmt, std::string_view key, const char* what) {
    if (sqlite3_step(stmt) != SQLITE_DONE)
        Debug::LogError("Preference store '" + path.string() + "': could not " + what + " '" +
                        std::string(key) + "': " + Message());
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    impl_->Lookup(key, [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::Int) return;
        // Only this store writes the file; a value out of range can only come from outside.
        std::int64_t value = sqlite3_column_int64(row, 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return;
        result = static_cast<int>(value);
    });
    return result;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    impl_->Lookup(key, [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::Float || sqlite3_column_type(row, 1) != SQLITE_INTEGER) return;
        result = std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(row, 1)));
    });
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    impl_->Lookup(key, [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::String) return;
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 3));
        int size = sqlite3_column_bytes(row, 3);
        result.assign(text ? text : "", text ? static_cast<std::size_t>(size) : 0);
    });
    return result;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    StatementScope scope(impl_->upsert);
    sqlite3_bind_int64(impl_->upsert, 3, value);
    impl_->Write(key, ValueType::Int);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    StatementScope scope(impl_->upsert);
    sqlite3_bind_int64(impl_->upsert, 3, std::bit_cast<std::uint32_t>(value));
    if (!std::isnan(value)) sqlite3_bind_double(impl_->upsert, 4, static_cast<double>(value));
    impl_->Write(key, ValueType::Float);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    StatementScope scope(impl_->upsert);
    BindText(impl_->upsert, 5, value);
    impl_->Write(key, ValueType::String);
}

void SqlitePreferenceStore::Impl::Write(std::string_view key, ValueType type) {
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(type));
    Run(upsert, key, "write");
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return impl_->Lookup(key, [](ValueType, sqlite3_stmt*) {});
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    StatementScope scope(impl_->remove);
    BindText(impl_->remove, 1, key);
    impl_->Run(impl_->remove, key, "delete");
}

void SqlitePreferenceStore::DeleteAll() {
    StatementScope scope(impl_->removeAll);
    if (sqlite3_step(impl_->removeAll) != SQLITE_DONE)
        Debug::LogError("Preference store '" + impl_->path.string() +
                        "': could not delete all keys: " + impl_->Message());
}

}  // namespace engine
