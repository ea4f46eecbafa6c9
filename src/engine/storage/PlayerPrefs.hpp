#pragma once
// The game's preference store: static calls over one current PreferenceStore.
//
// Until a store is set, the current store is an in-memory one (MemoryPreferenceStore), so tests and
// tools that never open a file work unchanged. The host opens the file store once at start-up with
// OpenFile(); tests install a fresh MemoryPreferenceStore with SetStore(). Replacing the store drops
// the previous one (a file store closes its file). Main thread only, like the stores themselves.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.hpp"

namespace engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes are durable when each Set returns; nothing to do.
    static void Save();

    // Makes `store` the current store; null installs a fresh in-memory store.
    static void SetStore(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

    // Makes the SQLite file at `path` the current store (see SqlitePreferenceStore::Open for what
    // happens to a bad file). When no file store can be opened, logs an error and makes a fresh
    // in-memory store current instead. Returns true when the current store is the file.
    static bool OpenFile(const std::filesystem::path& path);
};

}  // namespace engine
