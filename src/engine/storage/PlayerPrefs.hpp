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
    // happens to a bad file or one this SQLite cannot use as it is). When no file store can be opened,
    // logs an error and makes an in-memory store current instead, holding what could be read of the
    // file (SqlitePreferenceStore::ReadValues): a healthy file that may not be written is read and
    // left as it is. Returns true when the current store is the file.
    //
    // Whenever the player's saved values are not simply kept in the file (a file kept aside, values
    // carried into a fresh one, writes that go nowhere), OpenFile leaves one notice for the player in
    // FileNotice(): what happened, in plain words. The caller shows it once.
    static bool OpenFile(const std::filesystem::path& path);
    // The notice of the last OpenFile; empty when the file was opened as it is (or newly created).
    static const std::string& FileNotice();
};

}  // namespace engine
