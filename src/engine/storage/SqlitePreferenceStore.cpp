#include "engine/storage/SqlitePreferenceStore.hpp"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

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
constexpr const char* kSelectAll = "SELECT \"key\", \"type\", \"int\", \"text\" FROM prefs";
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
    BadFile,      // the file itself is unusable: not a database, damaged, of another shape
    Unsupported,  // a store that asks for more than this SQLite can use as it is (see FileHeader)
    NotWritable,  // the file is there but this process may not write it (or not even read it)
    Failed,       // something else went wrong (locked, disk full, I/O error); the file may well be fine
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

// A failure while opening an existing file for writing, or while changing it, that says the file may
// not be written: that is the permissions of the file or its folder, not damage.
OpenOutcome ClassifyWrite(int rc, bool existed) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return existed ? OpenOutcome::NotWritable : OpenOutcome::Failed;
        default:
            return Classify(rc);
    }
}

// The fields of a database file's 100-byte header that decide whether this SQLite can use it.
struct FileHeader {
    static constexpr std::size_t kSize = 100;
    static constexpr std::size_t kWriteVersion = 18;  // 1 rollback journal, 2 write-ahead log
    static constexpr std::size_t kReadVersion = 19;
    static constexpr std::size_t kSchemaFormat = 44;  // 4 bytes, big-endian; 1 to 4 are known
    static constexpr int kMaxVersion = 2;
    static constexpr std::uint32_t kMaxSchemaFormat = 4;

    bool empty = false;     // an empty file is an empty database
    bool database = false;  // a whole header that starts with the database magic
    int writeVersion = 1;
    int readVersion = 1;
    std::uint32_t schemaFormat = 0;

    // A higher write version makes SQLite open the file read-only; a higher read version or schema
    // format makes it refuse every statement. Such a file is not damaged: something newer made it.
    bool Unsupported() const {
        return writeVersion > kMaxVersion || readVersion > kMaxVersion || schemaFormat > kMaxSchemaFormat;
    }

    static FileHeader Parse(std::string_view bytes) {
        static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the terminating zero
        FileHeader h;
        h.empty = bytes.empty();
        if (bytes.size() < kSize || !std::equal(kMagic, kMagic + sizeof kMagic, bytes.begin())) return h;
        h.database = true;
        h.writeVersion = static_cast<unsigned char>(bytes[kWriteVersion]);
        h.readVersion = static_cast<unsigned char>(bytes[kReadVersion]);
        for (std::size_t i = 0; i < 4; ++i)
            h.schemaFormat = (h.schemaFormat << 8) | static_cast<unsigned char>(bytes[kSchemaFormat + i]);
        return h;
    }

    // In a copy's bytes, lowers what this SQLite cannot use to what it can: both versions to the read
    // version when that one is known (else to the rollback journal), the schema format to 4.
    static void MakeUsable(std::string& bytes) {
        const FileHeader h = Parse(bytes);
        if (!h.database) return;
        if (h.writeVersion > kMaxVersion || h.readVersion > kMaxVersion) {
            const int version = h.readVersion >= 1 && h.readVersion <= kMaxVersion ? h.readVersion : 1;
            bytes[kWriteVersion] = bytes[kReadVersion] = static_cast<char>(version);
        }
        if (h.schemaFormat > kMaxSchemaFormat) {
            for (std::size_t i = 0; i < 3; ++i)
                bytes[kSchemaFormat + i] = 0;
            bytes[kSchemaFormat + 3] = static_cast<char>(kMaxSchemaFormat);
        }
    }
};

// The whole file; false with the system's reason when it cannot be read.
bool ReadFile(const fs::path& path, std::string& out, std::string& reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::string("it cannot be read: ") + std::strerror(errno);
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        reason = "it cannot be read";
        return false;
    }
    return true;
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

// The header of the file at `path`. SQLite may delete companion files it finds beside a file that is
// not a database, so such a file is recognised here before SQLite opens it. An unreadable file reads
// as a database: the open reports why it cannot be used.
FileHeader ReadHeader(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        FileHeader h;
        h.database = true;
        return h;
    }
    std::string bytes(FileHeader::kSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return FileHeader::Parse(bytes);
}

std::string Describe(const FileHeader& h) {
    return "the file asks for write version " + std::to_string(h.writeVersion) + ", read version " +
           std::to_string(h.readVersion) + " and schema format " + std::to_string(h.schemaFormat) +
           "; this SQLite uses up to 2, 2 and 4";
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

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    const int size = sqlite3_column_bytes(row, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

// One value as a row holds it.
struct StoredValue {
    std::string key;
    ValueType type = ValueType::Int;
    std::int64_t number = 0;  // Int: the value; Float: its bits
    std::string text;         // String
};

// The value of a row of (type, int, text) at columns first.., or false when the row holds no value of
// this store: an unknown type code, an int out of range, a float without its bits.
bool DecodeRow(sqlite3_stmt* row, int first, StoredValue& out) {
    const int type = sqlite3_column_int(row, first);
    const bool hasInt = sqlite3_column_type(row, first + 1) == SQLITE_INTEGER;
    const std::int64_t number = sqlite3_column_int64(row, first + 1);
    switch (static_cast<ValueType>(type)) {
        case ValueType::Int:
            // Only this store writes the file; a value out of range can only come from outside.
            if (!hasInt || number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                return false;
            break;
        case ValueType::Float:
            if (!hasInt || number < 0 || number > std::numeric_limits<std::uint32_t>::max()) return false;
            break;
        case ValueType::String:
            out.text = ColumnBytes(row, first + 2);
            break;
        default:
            return false;
    }
    out.type = static_cast<ValueType>(type);
    out.number = number;
    return true;
}

void Apply(const StoredValue& value, PreferenceStore& store) {
    switch (value.type) {
        case ValueType::Int:
            store.SetInt(value.key, static_cast<int>(value.number));
            break;
        case ValueType::Float:
            store.SetFloat(value.key, std::bit_cast<float>(static_cast<std::uint32_t>(value.number)));
            break;
        case ValueType::String:
            store.SetString(value.key, value.text);
            break;
    }
}

// A fresh folder in the system's temporary folder, removed with its contents when the object goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "prefs-copy-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads every value of the store file at `path` through a copy (see SqlitePreferenceStore::ReadValues).
long ReadStoredValues(const fs::path& path, std::vector<StoredValue>& out, std::string& reason) {
    out.clear();
    std::string bytes;
    if (!ReadFile(path, bytes, reason)) return -1;
    const FileHeader header = FileHeader::Parse(bytes);
    if (header.empty) return 0;
    if (!header.database) {
        reason = "not a database";
        return -1;
    }
    FileHeader::MakeUsable(bytes);

    ScratchFolder scratch;
    if (scratch.path().empty()) {
        reason = "no temporary folder to read a copy in";
        return -1;
    }
    const fs::path copy = scratch.path() / "prefs.copy";
    std::string wal;
    std::string walReason;
    const bool hasWal =
        IsRegularFile(WithSuffix(path, "-wal")) && ReadFile(WithSuffix(path, "-wal"), wal, walReason);
    if (!WriteFile(copy, bytes) || (hasWal && !WriteFile(WithSuffix(copy, "-wal"), wal))) {
        reason = "the copy in " + scratch.path().string() + " cannot be written";
        return -1;
    }

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    auto fail = [&]() -> long {
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return -1;
    };
    if (rc != SQLITE_OK) return fail();

    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail();
    std::string verdict;
    if (sqlite3_step(stmt) == SQLITE_ROW) verdict = ColumnBytes(stmt, 0);
    sqlite3_finalize(stmt);
    if (verdict != "ok") {
        reason = "integrity check failed: " + verdict.substr(0, 200);
        sqlite3_close_v2(db);
        return -1;
    }

    rc = sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return fail();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        StoredValue value;
        value.key = ColumnBytes(stmt, 0);
        if (DecodeRow(stmt, 1, value)) out.push_back(std::move(value));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        out.clear();
        return fail();
    }
    sqlite3_close_v2(db);
    return static_cast<long>(out.size());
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
    OpenOutcome Execute(const char* sql, std::string& reason, bool existed);

    // Looks the key up; calls onRow(type, stmt) when present. Returns false when absent or on error.
    template <class OnRow>
    bool Lookup(std::string_view key, OnRow&& onRow) const;
    // Writes one value (an Int's value or a Float's bits in `number`, a String's bytes in `text`).
    bool Put(std::string_view key, ValueType type, std::int64_t number, std::string_view text);
    bool Run(sqlite3_stmt* stmt, std::string_view key, const char* what);

    fs::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
};

OpenOutcome SqlitePreferenceStore::Impl::Execute(const char* sql, std::string& reason, bool existed) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return OpenOutcome::Ok;
    reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return ClassifyWrite(rc, existed);
}

OpenOutcome SqlitePreferenceStore::Impl::TryOpen(std::string& reason) {
    const bool existed = IsRegularFile(path);
    if (existed) {
        const FileHeader header = ReadHeader(path);
        if (!header.empty && !header.database) {
            reason = "not a database";
            return OpenOutcome::BadFile;
        }
        if (header.Unsupported()) {
            reason = Describe(header);
            return OpenOutcome::Unsupported;
        }
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = Message();
        Close();
        return ClassifyWrite(rc, existed);
    }
    // SQLite falls back to read-only when the file cannot be opened for writing.
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file cannot be written";
        return existed ? OpenOutcome::NotWritable : OpenOutcome::Failed;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The check only reads, so a damaged file is still as it was when it is moved aside.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        reason = Message();
        // The first statement on an existing file fails this way when its format is one this SQLite
        // does not know ("unsupported file format").
        if (existed && (rc & 0xff) == SQLITE_ERROR) return OpenOutcome::Unsupported;
        return ClassifyWrite(rc, existed);
    }
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        verdict = ColumnBytes(check, 0);
    } else {
        reason = Message();
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return ClassifyWrite(rc, existed);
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
        journal = ColumnBytes(mode, 0);
    } else {
        reason = Message();
    }
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return ClassifyWrite(rc, existed);
    if (journal != "wal") {
        // Still durable with full synchronisation, only slower; say so and go on.
        Debug::LogWarning("Preference store '" + path.string() + "': journal mode is '" + journal +
                          "', not 'wal'");
    }

    if (OpenOutcome outcome = Execute("PRAGMA synchronous=FULL", reason, existed); outcome != OpenOutcome::Ok)
        return outcome;
    if (OpenOutcome outcome = Execute(kCreateTable, reason, existed); outcome != OpenOutcome::Ok)
        return outcome;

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

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& path, OpenReport* report) {
    OpenReport local;
    OpenReport& r = report ? *report : local;
    r = OpenReport{};
    auto impl = std::make_unique<Impl>(path);
    const std::string name = "Preference store '" + path.string() + "'";

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    std::string reason;
    OpenOutcome outcome = impl->TryOpen(reason);
    if (outcome == OpenOutcome::Ok)
        return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(impl)));
    impl->Close();
    r.reason = reason;
    if (outcome == OpenOutcome::Failed || outcome == OpenOutcome::NotWritable) {
        r.outcome =
            outcome == OpenOutcome::Failed ? OpenReport::Outcome::Failed : OpenReport::Outcome::NotWritable;
        Debug::LogError(name + " could not be opened for writing: " + reason);
        return nullptr;
    }

    // A file this SQLite cannot use as it is: what can be read of it is carried over.
    std::vector<StoredValue> carried;
    if (outcome == OpenOutcome::Unsupported) {
        std::string readReason;
        if (ReadStoredValues(path, carried, readReason) < 0)
            Debug::LogError(name + ": no values could be read from it: " + readReason);
    }

    fs::path moved;
    std::string moveReason;
    if (!MoveAside(path, moved, moveReason)) {
        r.outcome = OpenReport::Outcome::Failed;
        r.reason = reason + "; it could not be kept aside: " + moveReason;
        Debug::LogError(name + " is unusable (" + reason + ") and could not be kept aside: " + moveReason);
        return nullptr;
    }
    r.keptAs = moved;

    std::string freshReason;
    if (impl->TryOpen(freshReason) != OpenOutcome::Ok) {
        impl->Close();
        r.outcome = OpenReport::Outcome::Failed;
        r.reason = reason + "; it is kept as '" + moved.string() +
                   "', and a fresh store could not be created: " + freshReason;
        Debug::LogError(name + " is unusable (" + reason + "); kept it as '" + moved.string() +
                        "', and a fresh store could not be created: " + freshReason);
        return nullptr;
    }
    auto store = std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(std::move(impl)));

    if (outcome == OpenOutcome::BadFile) {
        r.outcome = OpenReport::Outcome::KeptAside;
        Debug::LogError(name + " is unusable (" + reason + "); kept it as '" + moved.string() +
                        "' and started a fresh store");
        return store;
    }

    // One transaction: the carried values reach the file all together or not at all.
    Impl& fresh = *store->impl_;
    std::string txReason;
    bool written = fresh.Execute("BEGIN IMMEDIATE", txReason, true) == OpenOutcome::Ok;
    for (std::size_t i = 0; written && i < carried.size(); ++i)
        written = fresh.Put(carried[i].key, carried[i].type, carried[i].number, carried[i].text);
    if (written) written = fresh.Execute("COMMIT", txReason, true) == OpenOutcome::Ok;
    if (!written) {
        sqlite3_exec(fresh.db, "ROLLBACK", nullptr, nullptr, nullptr);
        Debug::LogError(name + ": the values read from the old file could not be written" +
                        (txReason.empty() ? std::string() : ": " + txReason));
        carried.clear();
    }
    r.outcome = OpenReport::Outcome::CarriedOver;
    r.carried = carried.size();
    Debug::LogError(name + " cannot be used as it is (" + reason + "); kept it as '" + moved.string() +
                    "' and carried " + std::to_string(carried.size()) + " values into a fresh store");
    return store;
}

long SqlitePreferenceStore::ReadValues(const fs::path& path, PreferenceStore& out, std::string& reason) {
    std::vector<StoredValue> values;
    const long count = ReadStoredValues(path, values, reason);
    for (const StoredValue& value : values)
        Apply(value, out);
    return count;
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

bool SqlitePreferenceStore::Impl::Run(sqlite3_stmt* stmt, std::string_view key, const char* what) {
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    Debug::LogError("Preference store '" + path.string() + "': could not " + what + " '" + std::string(key) +
                    "': " + Message());
    return false;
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
        result = ColumnBytes(row, 3);
    });
    return result;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    impl_->Put(key, ValueType::Int, value, {});
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->Put(key, ValueType::Float, std::bit_cast<std::uint32_t>(value), {});
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    impl_->Put(key, ValueType::String, 0, value);
}

bool SqlitePreferenceStore::Impl::Put(std::string_view key, ValueType type, std::int64_t number,
                                      std::string_view text) {
    StatementScope scope(upsert);
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(type));
    if (type == ValueType::String) {
        BindText(upsert, 5, text);
    } else {
        sqlite3_bind_int64(upsert, 3, number);
    }
    if (type == ValueType::Float) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
        if (!std::isnan(value)) sqlite3_bind_double(upsert, 4, static_cast<double>(value));
    }
    return Run(upsert, key, "write");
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
