/*
 * Stores the map as a flat vector of pairs, so entry order is insertion order and a key look-up is
 * a linear scan. Add and Set both look for the key before appending, which keeps keys unique.
 */
#include "data/IntMap.hpp"

namespace Data {

bool IntMap::Add(int key, int value) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(key, value);
    return true;
}

void IntMap::Set(int key, int value) {
    // Writing through the pointer keeps the entry's position: setting 5 in {5:1, 7:2} leaves 5
    // first.
    if (int* existing = Find(key)) {
        *existing = value;
        return;
    }
    entries_.emplace_back(key, value);
}

bool IntMap::Remove(int key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            // Erasing invalidates the iterator, so the loop must end here.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

const int* IntMap::Find(int key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

int* IntMap::Find(int key) {
    for (auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

int IntMap::Get(int key, int def) const {
    const int* value = Find(key);
    return value ? *value : def;
}

std::vector<int> IntMap::Keys() const {
    std::vector<int> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

std::vector<int> IntMap::Values() const {
    std::vector<int> values;
    values.reserve(entries_.size());
    for (const auto& entry : entries_)
        values.push_back(entry.second);
    return values;
}

}  // namespace Data
