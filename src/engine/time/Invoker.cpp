/*
 * Keeps one table of named, delayed calls on components and fires the due ones when RunPass is
 * called. Add appends an entry and counts it on the owner; Cancel and the firing of a one-shot
 * only mark entries dead, and the end of RunPass removes them. Due times are in game seconds, so
 * no timer comes closer while the game clock stands still.
 */
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

struct Entry {
    std::uint64_t seq;
    // Compared for identity only; ownerRef tells whether the component still exists.
    Component* owner;
    Ref<Component> ownerRef;
    std::string name;
    double due;
    double rate;  // <= 0: once
    std::uint64_t frameAdded;
    bool dead = false;
};

struct InvokerState {
    std::vector<Entry> entries;
    std::uint64_t nextSeq = 1;
};

InvokerState& I() {
    static InvokerState state;
    return state;
}

// The dead check lets an entry lower its owner's count once at most, which balances the increment
// in Add.
void Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    if (Component* c = e.ownerRef.get()) --c->invokeCount;
}

}  // namespace

void Invoker::Add(Component& owner, std::string_view name, float delay, float rate) {
    Entry e{I().nextSeq++,
            &owner,
            Ref<Component>(&owner),
            std::string(name),
            Time::timeAsDouble() + std::max(0.0f, delay),
            rate,
            Time::frameCount()};
    ++owner.invokeCount;
    I().entries.push_back(std::move(e));
}

// An empty name matches all of the owner's timers.
void Invoker::Cancel(Component& owner, std::string_view name) {
    for (auto& e : I().entries)
        if (!e.dead && e.owner == &owner && (name.empty() || e.name == name)) Kill(e);
}

bool Invoker::IsInvoking(const Component& owner, std::string_view name) {
    for (auto& e : I().entries)
        if (!e.dead && e.owner == &owner && (name.empty() || e.name == name)) return true;
    return false;
}

void Invoker::RunPass() {
    const double now = Time::timeAsDouble();
    const std::uint64_t frame = Time::frameCount();
    struct Due {
        double due;
        std::uint64_t seq;
        std::size_t index;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < I().entries.size(); ++i) {
        const Entry& e = I().entries[i];
        // The frame test keeps a timer from firing in the frame that added it, even with a delay
        // of 0, so an action that adds itself again cannot loop within a pass.
        if (!e.dead && e.frameAdded < frame && e.due <= now) due.push_back({e.due, e.seq, i});
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (const Due& d : due) {
        // Fetch the entry again: an earlier action may have cancelled it, grown the table (indices stay
        // valid: entries are only removed after the pass) or reset it.
        if (d.index >= I().entries.size() || I().entries[d.index].seq != d.seq) continue;
        auto it = I().entries.begin() + static_cast<std::ptrdiff_t>(d.index);
        if (it->dead) continue;
        Component* owner = it->ownerRef.get();
        if (owner == nullptr) {
            it->dead = true;
            continue;
        }
        // Copied because the action may add timers, which can reallocate the table and leave `it`
        // dangling.
        const std::string name = it->name;
        if (it->rate > 0) {
            // Steps from the old due time, not from now, so the rhythm does not drift. A late
            // timer catches up one call per pass: with due 1.0, rate 0.5 and now 2.2, this pass
            // calls once and leaves 1.5, still due in the next frame.
            it->due += it->rate;
        } else {
            // Killed before the call, so inside the action this entry no longer counts as pending.
            Kill(*it);
        }
        const Ref<Component> ownerRef = it->ownerRef;
        // Stays true when the action throws, so the error below reports only a call that returned
        // false.
        bool called = true;
        RunGuarded(
            [&] {
                const Component* c = ownerRef.get();
                return "named timer '" + name + "'" +
                       (c ? " of " + TypeName(typeid(*c)) + " on '" + c->gameObject().name() + "'"
                          : std::string());
            },
            [&] { called = owner->CallAction(name); });
        if (!called && ownerRef) {
            Debug::LogError("Invoke: no action '" + name + "' on a component of '" +
                            owner->gameObject().name() + "'");
            Cancel(*owner, name);
        }
    }
    std::erase_if(I().entries, [](const Entry& e) { return e.dead; });
}

void Invoker::Reset() {
    I().entries.clear();
}

}  // namespace engine
