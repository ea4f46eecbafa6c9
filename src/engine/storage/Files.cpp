/*
 * Finds the assets and data folders and does whole-file reads and writes with POSIX calls and
 * std::filesystem. The two folder getters lock one shared FolderSettings, prefer an override when
 * it is not empty, and otherwise keep the answer of a Find function for later calls. Both reads go
 * through ReadWhole and both writes through ReplaceAtomically, which fills a temporary file, syncs
 * it and renames it over the target. Filesystem queries use the error_code overloads, so a failure
 * comes back as a value instead of an exception.
 */
#include "engine/storage/Files.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDataFolderName = "lanewar";

// The mutex guards the other fields. An empty override means none is set; an automatic path
// without a value has not been worked out yet, which differs from one that was.
struct FolderSettings {
    std::mutex mutex;
    std::string streamingOverride;
    std::optional<std::string> streamingAutomatic;
    std::string persistentOverride;
    std::optional<std::string> persistentAutomatic;
    bool persistentPrepared = false;  // creation tried for the current path
};

// The function-local static is built on the first call, and the language makes that first call
// thread-safe, so the mutex exists before anyone locks it.
FolderSettings& Settings() {
    static FolderSettings settings;
    return settings;
}

void Warn(std::string_view what, const std::string& path, std::string_view reason) {
    Debug::LogWarning("Files: " + std::string(what) + " '" + path + "': " + std::string(reason));
}

// Reads errno, so call it straight after the failed call, before another library call can change
// the value.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Follows symbolic links. An error, such as a missing path, counts as not being a folder.
bool IsDirectoryPath(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// The /proc link names the running executable: /opt/game/bin/game gives /opt/game/bin/assets. When
// the link cannot be read, the current folder takes the place of the executable's.
std::string FindStreamingAssets() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path besideExe = ec ? fs::current_path(ec) / "assets" : exe.parent_path() / "assets";
    if (IsDirectoryPath(besideExe)) return besideExe.string();
#ifdef LANEWAR_SOURCE_ASSETS
    if (IsDirectoryPath(LANEWAR_SOURCE_ASSETS)) return LANEWAR_SOURCE_ASSETS;
#endif
    Debug::LogWarning("Files: no assets folder found; expected one at '" + besideExe.string() + "'");
    return besideExe.string();
}

// Takes the first source that answers: XDG_DATA_HOME, HOME, the account's entry in the user
// database, then the temporary folder. With XDG_DATA_HOME set to /data/me the result is
// /data/me/lanewar; with data/me it moves on to HOME. Nothing is created here; PersistentDataPath
// does that.
std::string FindPersistentData() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are invalid for XDG_DATA_HOME and are ignored.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / kDataFolderName).string();
    const char* home = std::getenv("HOME");
    std::string homeDir = home != nullptr && home[0] != '\0' ? home : "";
    if (homeDir.empty()) {
        if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
            homeDir = entry->pw_dir;
    }
    if (homeDir.empty()) {
        std::error_code ec;
        fs::path fallback = fs::temp_directory_path(ec) / kDataFolderName;
        Debug::LogWarning("Files: no home folder known; keeping data in '" + fallback.string() + "'");
        return fallback.string();
    }
    return (fs::path(homeDir) / ".local" / "share" / kDataFolderName).string();
}

// Serves both std::string and a byte vector, needing just clear and insert at the end.
template <class Buffer>
bool ReadWhole(const std::string& path, Buffer& out) {
    out.clear();
    // On Linux fopen can open a folder for reading and only the later read fails, so this check
    // gives the clearer reason.
    if (IsDirectoryPath(path)) {
        Warn("cannot read", path, "it is a folder");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Warn("cannot read", path, ErrnoText());
        return false;
    }
    char chunk[64 * 1024];
    bool ok = true;
    for (;;) {
        std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        out.insert(out.end(), chunk, chunk + got);
        // A short count means the end of the file or an error, and ferror tells which. A file of
        // exactly 65536 bytes fills the first chunk and ends on a second read of 0 bytes.
        if (got < sizeof chunk) {
            if (std::ferror(file)) {
                Warn("cannot read", path, ErrnoText());
                ok = false;
            }
            break;
        }
    }
    std::fclose(file);
    // Drops the chunks gathered before the error, so a caller cannot take a partial file for a
    // whole one.
    if (!ok) out.clear();
    return ok;
}

// write may accept fewer bytes than asked, so the loop moves on by what was taken. A call
// interrupted by a signal before writing anything is repeated. On false, errno still holds the
// reason for the caller.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReplaceAtomically(const std::string& path, const std::uint8_t* data, std::size_t size) {
    fs::path target(path);
    std::error_code ec;
    // rename would replace the link itself, so the real file behind it becomes the target, and the
    // temporary is then made in that file's folder.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (!target.has_filename()) {
        Warn("cannot write", path, "the path names no file");
        return false;
    }
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // A hidden temporary beside the target, so the rename stays within one file system.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    // Process id and counter give names such as .save.txt.tmp-4321-0. O_EXCL refuses a name
    // already in use, for instance one left by an earlier process with the same id, and the next
    // counter value is tried. Other errors would repeat, so they end the loop.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                         std::to_string(counter.fetch_add(1)));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Warn("cannot write", path, ErrnoText());
        return false;
    }

    // The new file starts with 0666 less the umask; fchmod gives it the old file's exact mode
    // before it takes over the name.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);

    // Keeps the first failure's text, because the later close and unlink may change errno.
    std::string failure;
    if (!WriteFully(fd, data, size))
        failure = ErrnoText();
    else if (::fsync(fd) != 0)
        failure = ErrnoText();
    // close can report a write error too, so it is checked before the rename. The rename comes
    // after fsync: the other way round, a crash could leave the name on a file whose bytes never
    // reached the disk.
    if (::close(fd) != 0 && failure.empty()) failure = ErrnoText();
    if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0) failure = ErrnoText();
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        Warn("cannot write", path, failure);
        return false;
    }

    // Make the rename itself durable; some file systems cannot sync a folder, which is no failure.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace

std::string Files::StreamingAssetsPath() {
    FolderSettings& settings = Settings();
    std::lock_guard lock(settings.mutex);
    if (!settings.streamingOverride.empty()) return settings.streamingOverride;
    // The answer is kept even when no folder was found, so the search and its warning are not
    // repeated.
    if (!settings.streamingAutomatic) settings.streamingAutomatic = FindStreamingAssets();
    return *settings.streamingAutomatic;
}

void Files::SetStreamingAssetsPath(std::string path) {
    FolderSettings& settings = Settings();
    std::lock_guard lock(settings.mutex);
    settings.streamingOverride = std::move(path);
}

// The lock is held through the creation, so a second thread making the first call at the same time
// gets the path only after the folder has been tried.
std::string Files::PersistentDataPath() {
    FolderSettings& settings = Settings();
    std::lock_guard lock(settings.mutex);
    std::string path;
    if (!settings.persistentOverride.empty()) {
        path = settings.persistentOverride;
    } else {
        if (!settings.persistentAutomatic) settings.persistentAutomatic = FindPersistentData();
        path = *settings.persistentAutomatic;
    }
    if (!settings.persistentPrepared) {
        // Tried once per path, so a folder that cannot be made gives one warning, not one per call.
        settings.persistentPrepared = true;
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec || !IsDirectoryPath(path))
            Warn("cannot create the data folder", path, ec ? ec.message() : "a file is in the way");
    }
    return path;
}

void Files::SetPersistentDataPath(std::string path) {
    FolderSettings& settings = Settings();
    std::lock_guard lock(settings.mutex);
    settings.persistentOverride = std::move(path);
    // Forgetting the cached path makes a later automatic choice read the environment again, and
    // clearing the flag lets the new path have its own creation attempt and warning.
    settings.persistentAutomatic.reset();
    settings.persistentPrepared = false;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    // A missing path gives false without setting ec; the warning is for a path that could not be
    // examined, such as one inside a folder that denies access.
    bool present = fs::exists(path, ec);
    if (ec) Warn("cannot look at", path, ec.message());
    return present;
}

bool Files::IsDirectory(const std::string& path) {
    return IsDirectoryPath(path);
}

bool Files::ReadAllText(const std::string& path, std::string& out) {
    return ReadWhole(path, out);
}

bool Files::ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    return ReadWhole(path, out);
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return ReplaceAtomically(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return ReplaceAtomically(path, bytes.data(), bytes.size());
}

bool Files::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // The returned bool is ignored because it is also false when the folder was already there; ec
    // and the check below decide.
    fs::create_directories(path, ec);
    if (ec) {
        Warn("cannot create the folder", path, ec.message());
        return false;
    }
    if (!IsDirectoryPath(path)) {
        Warn("cannot create the folder", path, "a file is in the way");
        return false;
    }
    return true;
}

std::string Files::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    // Joining an empty path would add a separator, turning "saves" into "saves/".
    if (b.empty()) return a;
    return (fs::path(a) / fs::path(b)).string();
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // remove sets no error when nothing is at the path, so that case counts as success.
    fs::remove(path, ec);
    if (ec) {
        Warn("cannot delete", path, ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
