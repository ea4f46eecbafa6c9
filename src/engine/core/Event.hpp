#pragma once
// Multicast callbacks.
//
// Listeners are added and removed explicitly. Invoke() calls the listeners present when it starts, in
// the order they were added, over a snapshot: a listener may add or remove listeners (itself included)
// or clear the event while it runs. A listener removed during an invocation is not called afterwards in
// that invocation; one added during it is called from the next invocation on. Invoking an event with no
// listeners does nothing.
//
// A listener is identified by the id Add() returns, or by an owner key given to Add(): RemoveOwner(key)
// removes every listener added with that key (typically `this` of the subscribing object).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId Add(Callback callback, const void* owner = nullptr) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, owner, std::move(callback), true});
        entries_.push_back(entry);
        return entry->id;
    }
    // Adds only if no listener with this owner key is present; returns the id of the present or new one.
    ListenerId AddOnce(Callback callback, const void* owner) {
        for (auto& e : entries_)
            if (e->owner == owner && e->alive) return e->id;
        return Add(std::move(callback), owner);
    }

    void Remove(ListenerId id) {
        EraseIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        if (owner == nullptr) return;
        EraseIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        for (auto& e : entries_)
            e->alive = false;
        entries_.clear();
    }

    bool HasListeners() const { return !entries_.empty(); }
    std::size_t ListenerCount() const { return entries_.size(); }
    bool HasOwner(const void* owner) const {
        return std::any_of(entries_.begin(), entries_.end(), [owner](auto& e) { return e->owner == owner; });
    }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot)
            if (e->alive) e->callback(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Callback callback;
        bool alive;
    };

    template <class Pred>
    void EraseIf(Pred pred) {
        for (auto& e : entries_)
            if (pred(*e)) e->alive = false;
        std::erase_if(entries_, [](auto& e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
