/*
 * Finds the texture for an address by trying memory, then the disk copy, then the network or a
 * local file. TryGetTextureFromPath answers from the cache or starts _LoadTexture on a host
 * component; that routine gathers bytes from one source, decodes them, fills the cache and writes
 * the disk copy of a fresh https download. Bytes that stay empty give no texture, and the callback
 * then receives null through the same final call.
 */
#include "services/IO.hpp"

#include <openssl/evp.h>

#include "app/Main.hpp"
#include "common/AppServices.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace {

// Runs the loads when there is no start-up object.
class TextureLoaderHost : public engine::Component {};

engine::Ref<engine::Component>& OwnHost() {
    static engine::Ref<engine::Component> host;
    return host;
}

// Main serves only while its object is active; otherwise the loader's own object is made on first
// need and reused, and its persistence keeps a running load from ending with the scene.
engine::Component& RoutineHost() {
    if (Main* main = Main::instance.get(); main != nullptr && main->gameObject().activeInHierarchy())
        return *main;
    if (!OwnHost()) {
        engine::GameObject& object = engine::GameObject::Create("TextureLoader");
        engine::SceneManager::DontDestroyOnLoad(object);
        OwnHost() = &object.AddComponent<TextureLoaderHost>();
    }
    return *OwnHost();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Used for log text only; files are opened by the path with forward slashes.
std::string ShownPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>>& IO::cachedTextures() {
    static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> cache;
    return cache;
}

void IO::ClearMemoryCache() {
    cachedTextures().clear();
}

std::string IO::Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The digest is 32 bytes, which become 64 characters, high half first: the byte 0xA7 gives
    // "a7". A failed hash returns an empty string.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* kHex = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::string IO::DiskCacheFolder() {
    return engine::Files::Combine(engine::Files::Combine(engine::Files::PersistentDataPath(), "data"),
                                  "cadobjectsthumbs");
}

std::string IO::DiskCachePath(std::string_view url) {
    return engine::Files::Combine(DiskCacheFolder(), Sha256Hex(url) + ".png");
}

void IO::TryGetTextureFromPath(const std::string& path, Callback callback) {
    auto& cache = cachedTextures();
    if (auto it = cache.find(path); it != cache.end()) {
        if (callback) callback(it->second);
        return;
    }
    RoutineHost().StartCoroutine(_LoadTexture(path, std::move(callback)), "IO._LoadTexture");
}

// Both parameters are taken by value because the routine outlives the caller's arguments while a
// download is awaited.
engine::Routine IO::_LoadTexture(std::string url, Callback callback) {
    const bool https = StartsWithNoCase(url, "https://");
    const bool http = StartsWithNoCase(url, "http://");
    const std::string diskPath = https ? DiskCachePath(url) : std::string();

    std::vector<std::uint8_t> bytes;
    bool fromDisk = false;
    // A disk copy that exists but cannot be read falls through to a download.
    if (https && engine::Files::Exists(diskPath) && engine::Files::ReadAllBytes(diskPath, bytes))
        fromDisk = true;

    if (!fromDisk) {
        if (http || https) {
            auto request = AppServices::Http().Send(engine::HttpRequestOptions::Texture(url));
            co_await request;
            const long code = request->responseCode();
            // Any other status leaves the bytes empty, so the body of a 404 page never reaches the
            // decoder.
            if (request->isFinished() && code >= 200 && code < 300)
                bytes.assign(request->body().begin(), request->body().end());
        } else if (url.find("://") != std::string::npos) {
            engine::Debug::LogWarning("IO: refusing to load \"" + url +
                                      "\": only http, https and files are loaded");
        } else if (engine::Files::Exists(url) && !engine::Files::IsDirectory(url)) {
            engine::Files::ReadAllBytes(url, bytes);
        }
    }

    std::shared_ptr<engine::Texture> texture;
    // Checked before decoding, whatever the source; the limit is 16 × 1,048,576 = 16,777,216
    // bytes, and an image of exactly that size is still decoded.
    if (bytes.size() > kMaxImageBytes) {
        engine::Debug::LogWarning("IO: the image of \"" + url + "\" is larger than " +
                                  std::to_string(kMaxImageBytes) + " bytes; not decoded");
    } else if (!bytes.empty()) {
        texture = engine::Texture::Decode(bytes);
    }
    if (texture) {
        cachedTextures().try_emplace(url, texture);
        // Saving waits for a successful decode, so a reply with status 200 that is not an image
        // never becomes a disk copy. The bytes are stored as received.
        if (!fromDisk && https) SaveData(diskPath, bytes);
    }
    if (callback) callback(texture);
}

bool IO::SaveData(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // "a/b/c.png" gives the folder "a/b"; a bare file name gives none and skips the folder step.
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    bool written =
        folder.empty() || engine::Files::IsDirectory(folder) || engine::Files::CreateDirectory(folder);
    if (written) written = engine::Files::WriteAllBytes(path, bytes);
    if (written) {
        engine::Debug::Log("Saved Data to: " + ShownPath(path));
        return true;
    }
    engine::Debug::LogWarning("Failed To Save Data to: " + ShownPath(path));
    engine::Debug::LogWarning("Error: the folder could not be made or the file could not be written");
    return false;
}
