#pragma once
// A key-value store of preferences: each key holds one value, a 32-bit int, a float or a string.
//
// Rules every implementation keeps:
// - A typed read names its default and returns it when the key is absent or holds another type
//   (GetInt of a key holding a string gives the default, and so on).
// - A write replaces the key's value and its type (SetInt over a string key makes it an int key).
// - Writes are visible to the next read at once; a file-backed store has made them durable by the
//   time the call returns, so Save() has nothing left to do.
// - Keys and strings are byte strings: any bytes, embedded zero bytes included, are kept as given.
//
// Stores are used from one thread (the main thread); they do no locking of their own.

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    // Removing an absent key does nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Kept for callers written against stores that buffer writes. Writes are already durable here.
    virtual void Save() {}
};

}  // namespace engine
