/*
 * Keeps preferences in a sorted map of variants, where the alternative a variant holds is the
 * key's type. Typed reads go through Find and writes through Put; nothing is converted between
 * types.
 */
#include "engine/storage/MemoryPreferenceStore.hpp"

#include <utility>

namespace engine {

// get_if gives null for another type, so an absent key and a mistyped one look alike and both lead
// to the default. The pointer refers into the map, so the getters copy the value at once.
template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

// Searches with the view and builds an owned key string only for a new key. Assigning the variant
// replaces value and type together.
void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

}  // namespace engine
