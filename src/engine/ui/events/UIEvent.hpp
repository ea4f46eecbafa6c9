#pragma once
// The event of a widget (a button's click, a toggle's value change, ...), with two kinds of listener:
// - persistent listeners, added by the template that builds the widget (AddPersistentListener, or
//   AddPersistentCall naming an action a component registered, such as "OnClickPlay");
// - run-time listeners, added and removed by game code (AddListener / RemoveListener).
// Invoke() calls the persistent listeners first, then the run-time ones, each kind in the order it
// was added, over a snapshot taken when the invocation starts: a listener may remove itself or others
// (a removed listener is not called later in that invocation) or add listeners (called from the next
// invocation on). RemoveAllListeners() removes the run-time listeners only, as the template's wiring
// belongs to the template.
//
// Widgets hold their events through shared_ptr so that an event object can be replaced (a wrapper
// takes over a button's listeners and installs its own event).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

namespace engine {

using UIListenerId = std::uint64_t;

template <class... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;

    UIListenerId AddListener(Callback cb) { return AddEntry(std::move(cb), false); }
    UIListenerId AddPersistentListener(Callback cb) { return AddEntry(std::move(cb), true); }
    // Calls the named action on `target` (Component::RegisterAction); a target destroyed since is
    // skipped, a missing action logs an error.
    UIListenerId AddPersistentCall(Component& target, std::string action) {
        Ref<Component> ref(&target);
        return AddEntry(
            [ref, action](Args...) {
                Component* c = ref.get();
                if (c == nullptr) return;
                if (!c->CallAction(action))
                    Debug::LogError("UI event: '" + c->name() + "' has no action '" + action + "'");
            },
            true);
    }

    void RemoveListener(UIListenerId id) {
        for (auto& e : entries_)
            if (e->id == id) e->alive = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_)
            if (!e->persistent) e->alive = false;
        Compact();
    }
    // Removes the template's listeners too.
    void RemoveAllIncludingPersistent() {
        for (auto& e : entries_)
            e->alive = false;
        entries_.clear();
    }

    int GetPersistentEventCount() const { return Count(true); }
    int GetRuntimeEventCount() const { return Count(false); }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(entries_.size());
        for (auto& e : entries_)
            if (e->persistent) snapshot.push_back(e);
        for (auto& e : entries_)
            if (!e->persistent) snapshot.push_back(e);
        for (auto& e : snapshot)
            if (e->alive) e->callback(args...);
    }

private:
    struct Entry {
        UIListenerId id;
        bool persistent;
        Callback callback;
        bool alive = true;
    };
    UIListenerId AddEntry(Callback cb, bool persistent) {
        auto e = std::make_shared<Entry>(Entry{nextId_++, persistent, std::move(cb), true});
        entries_.push_back(e);
        return e->id;
    }
    void Compact() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
    }
    int Count(bool persistent) const {
        int n = 0;
        for (auto& e : entries_)
            if (e->persistent == persistent) ++n;
        return n;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    UIListenerId nextId_ = 1;
};

}  // namespace engine
