#pragma once
// A map from int to int that keeps its entries in the order they were added: the form of every reward,
// gift, affinity and id list of the configuration (item id to count, to rank, to position ...). Walking a
// map visits its entries in that order, which several rules depend on. Maps are small; look-ups scan.

#include <cstddef>
#include <utility>
#include <vector>

namespace Data {

class IntMap {
public:
    using Entry = std::pair<int, int>;  // key, value
    using const_iterator = std::vector<Entry>::const_iterator;

    // Appends an entry; false (and no change) when the key is already present.
    bool Add(int key, int value);
    // Replaces the value of a present key in place, or appends the entry.
    void Set(int key, int value);
    // Drops the entry of a key; the other entries keep their order.
    bool Remove(int key);
    void Clear() { entries_.clear(); }
    // Makes room for `count` entries in all.
    void Reserve(std::size_t count) { entries_.reserve(count); }

    bool ContainsKey(int key) const { return Find(key) != nullptr; }
    // The value of a key, or nullptr when absent. The pointer lives until the map changes.
    const int* Find(int key) const;
    int* Find(int key);
    // The value of a key, or `def` when absent.
    int Get(int key, int def) const;

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // Keys and values in entry order.
    std::vector<int> Keys() const;
    std::vector<int> Values() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Same entries in the same order.
    bool operator==(const IntMap& other) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Data
