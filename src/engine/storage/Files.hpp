#pragma once
// Files and folders: the two folders the game knows, whole-file reads and writes, folder creation and
// path joining.
//
// Paths are UTF-8 strings. Nothing here throws: a failure returns false and logs a warning naming the
// path and the reason. The folder settings are guarded by a lock and the file calls share no state,
// so loader threads may use them as well as the main thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // The read-only assets folder: "assets" beside the executable when that folder exists, else the
    // source tree's assets folder the build was made from (a build tree run), else the path beside
    // the executable anyway, with a warning. Worked out once, on first use.
    static std::string StreamingAssetsPath();
    // Replaces the assets folder (tests, tools); an empty path returns to the automatic choice.
    static void SetStreamingAssetsPath(std::string path);

    // The writable folder for the player's data: "$XDG_DATA_HOME/lanewar" when XDG_DATA_HOME is an
    // absolute path, else "$HOME/.local/share/lanewar". The folder is created on first use (a failure
    // is logged, the path is still returned).
    static std::string PersistentDataPath();
    // Replaces the data folder (tests, the host's data-folder option); it is created on first use. An
    // empty path returns to the automatic choice, read again from the environment.
    static void SetPersistentDataPath(std::string path);

    // True when anything (file or folder) is at `path`.
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);

    // Whole-file reads. `out` holds the file's bytes on success and is empty on failure.
    static bool ReadAllText(const std::string& path, std::string& out);
    static bool ReadAllBytes(const std::string& path, std::vector<std::uint8_t>& out);

    // Whole-file writes that replace the file atomically: the bytes go to a temporary file in the same
    // folder, are flushed to disk, and the temporary is renamed over `path`. A reader sees the old
    // file or the new one, never a part; a failure leaves the old file as it was. The folder must
    // exist. A replaced file keeps its permissions; a symbolic link is followed and its target
    // replaced.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);

    // Creates the folder and any missing parents. True when the folder exists afterwards.
    static bool CreateDirectory(const std::string& path);

    // Joins two paths with "/"; an absolute `b` replaces `a`. An empty part gives the other.
    static std::string Combine(const std::string& a, const std::string& b);

    // Removes a file or an empty folder. True when nothing is at `path` afterwards (also when nothing
    // was there); a folder with contents is not removed.
    static bool Delete(const std::string& path);
};

}  // namespace engine
