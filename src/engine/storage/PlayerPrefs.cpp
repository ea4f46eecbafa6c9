#include "engine/storage/PlayerPrefs.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/SqlitePreferenceStore.hpp"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
    if (!store) store = std::make_unique<MemoryPreferenceStore>();
    Current() = std::move(store);
}

PreferenceStore& PlayerPrefs::Store() {
    return *Current();
}

bool PlayerPrefs::OpenFile(const std::filesystem::path& path) {
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(path);
    if (!store) {
        Debug::LogError("Preferences will not be saved: no store file could be opened at '" + path.string() +
                        "'; using an in-memory store");
        SetStore(nullptr);
        return false;
    }
    SetStore(std::move(store));
    return true;
}

}  // namespace engine
