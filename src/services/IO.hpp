#pragma once
// The texture loader: images by address (a web address or a local file path) into textures.
//
// Every texture loaded is kept in memory under its address for the life of the process (entries are
// added, never removed or replaced). Images fetched over "https://" are also kept on disk, in the
// persistent data folder under "data/cadobjectsthumbs/", in a file named by the SHA-256 of the address
// (hex) with ".png" appended, whatever format the bytes are in; later runs read that file instead of
// downloading. A disk copy is never refreshed. Addresses over "http://" are downloaded in every run and
// never saved; an address without a scheme is a local file path, read as it is; any other scheme
// ("file://", "ftp://", ...) is refused.
//
// Loads run as step routines on the start-up object (Main), which lives across scene loads, or, when
// there is none, on a persistent object of the loader's own. Two loads of the same address started
// before either finishes both fetch it: the first to finish fills the memory cache, and each callback
// receives its own texture. Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.hpp"

namespace engine {
class Texture;
}

class IO {
public:
    // Receives the texture, or null when no image could be obtained.
    using Callback = std::function<void(std::shared_ptr<engine::Texture>)>;

    // Downloads and files larger than this are not decoded.
    static constexpr std::size_t kMaxImageBytes = 16u << 20;

    // Address to texture.
    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>& cachedTextures();

    // A cached address calls back at once, before returning, with the cached texture; otherwise the
    // load routine starts and calls back when it ends (a local file or a disk copy: within this frame's
    // call; a download: in a later frame). The callback may be empty.
    static void TryGetTextureFromPath(const std::string& path, Callback callback);

    // The load: the disk copy of an https address when there is one, else a download (http or https)
    // or a local file read; the bytes decoded as PNG or JPEG; the texture cached under the address
    // (unless an entry is already there); a downloaded https image saved to disk; then the callback. A
    // failed download, a missing file, a refused address or bytes that are not an image give null and
    // cache and save nothing; a failed download is not logged.
    static engine::Routine _LoadTexture(std::string url, Callback callback);

    // Creates the file's folder when missing and writes the bytes (replacing a file there), logging
    // "Saved Data to: " and the path; on failure logs the warnings "Failed To Save Data to: " with the
    // path and "Error: " with the reason. True when written.
    static bool SaveData(const std::string& path, const std::vector<std::uint8_t>& bytes);

    // The disk-cache folder, and the file that holds the disk copy of an address.
    static std::string DiskCacheFolder();
    static std::string DiskCachePath(std::string_view url);
    // Lower-case hex SHA-256 of the text.
    static std::string Sha256Hex(std::string_view text);

    // Forgets every cached texture (tests that need a fresh process state).
    static void ClearMemoryCache();
};
