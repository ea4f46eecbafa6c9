#include "engine/time/Timer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

struct TimerState {
    std::uint64_t id;
    float duration;
    float elapsed = 0;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    bool loop;
    bool realTime;
    bool hasOwner;
    Ref<GameObject> owner;
    OwnerRule ownerRule;
    std::uint32_t ownerDeactivations;  // the owner's count when the timer was registered
    std::uint64_t frameAdded;
    CallSite where;
    bool paused = false;
    bool dead = false;
};

struct TimerTable {
    std::vector<TimerState> timers;
    std::uint64_t nextId = 1;
};

TimerTable& T() {
    static TimerTable table;
    return table;
}

// True once the owner rule ends the timer.
bool OwnerEnded(const TimerState& t) {
    if (!t.hasOwner) return false;
    const GameObject* owner = t.owner.get();
    if (owner == nullptr) return true;
    return t.ownerRule == OwnerRule::EndOnDeactivation &&
           (!owner->activeInHierarchy() || owner->deactivationCount() != t.ownerDeactivations);
}

// Marks a timer dead when its owner rule ended it; true while it is still pending.
bool Pending(TimerState& t) {
    if (!t.dead && OwnerEnded(t)) t.dead = true;
    return !t.dead;
}

TimerState* Find(std::uint64_t id) {
    for (auto& t : T().timers)
        if (t.id == id) return Pending(t) ? &t : nullptr;
    return nullptr;
}

// What a log line calls a timer, taken before its callback runs (the callback may clear the table).
struct TimerName {
    std::uint64_t id;
    CallSite where;
    Ref<GameObject> owner;

    explicit TimerName(const TimerState& t) : id(t.id), where(t.where), owner(t.owner) {}
    std::string Describe(const char* callback) const {
        std::string text = std::string(callback) + " of timer #" + std::to_string(id) + " registered in " +
                           CallSiteName(where);
        if (const GameObject* o = owner.get()) text += " on '" + o->name() + "'";
        return text;
    }
};

// The timer at `index` during a tick, if it is still the one with `id` and still pending. During a tick
// the table only grows (callbacks register timers) unless a callback clears it, so indices stay valid.
TimerState* At(std::size_t index, std::uint64_t id) {
    auto& timers = T().timers;
    if (index >= timers.size() || timers[index].id != id || timers[index].dead) return nullptr;
    return &timers[index];
}

}  // namespace

TimerHandle Timer::Register(float duration, std::function<void()> onComplete,
                            std::function<void(float)> onUpdate, bool isLooped, bool useRealTime,
                            GameObject* owner, OwnerRule ownerRule, CallSite where) {
    TimerState t{T().nextId++,
                 duration,
                 0,
                 std::move(onComplete),
                 std::move(onUpdate),
                 isLooped,
                 useRealTime,
                 owner != nullptr,
                 Ref<GameObject>(owner),
                 ownerRule,
                 owner ? owner->deactivationCount() : 0u,
                 Time::frameCount(),
                 where};
    T().timers.push_back(std::move(t));
    return TimerHandle(T().timers.back().id);
}

void Timer::Cancel(const TimerHandle& handle) {
    if (TimerState* t = Find(handle.id())) t->dead = true;
}
void Timer::Cancel(TimerHandle& handle) {
    Cancel(static_cast<const TimerHandle&>(handle));
    handle = TimerHandle();
}
void Timer::Pause(const TimerHandle& handle) {
    if (TimerState* t = Find(handle.id())) t->paused = true;
}
void Timer::Resume(const TimerHandle& handle) {
    if (TimerState* t = Find(handle.id())) t->paused = false;
}
bool Timer::IsPending(const TimerHandle& handle) {
    return Find(handle.id()) != nullptr;
}
float Timer::TimeRemaining(const TimerHandle& handle) {
    TimerState* t = Find(handle.id());
    return t ? std::max(0.0f, t->duration - t->elapsed) : 0.0f;
}
void Timer::CancelAll() {
    T().timers.clear();
}
std::size_t Timer::PendingCount() {
    return static_cast<std::size_t>(std::count_if(T().timers.begin(), T().timers.end(), Pending));
}

void Timer::Tick() {
    const std::uint64_t frame = Time::frameCount();
    // Index loop: callbacks may register new timers (they start ticking next frame).
    const std::size_t count = T().timers.size();
    for (std::size_t i = 0; i < count && i < T().timers.size(); ++i) {
        TimerState* t = &T().timers[i];
        if (!Pending(*t) || t->paused || t->frameAdded >= frame) continue;
        t->elapsed += t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        const std::uint64_t id = t->id;
        if (t->onUpdate) {
            auto update = t->onUpdate;
            const float elapsed = std::min(t->elapsed, t->duration);
            const TimerName name(*t);
            RunGuarded([&] { return name.Describe("onUpdate"); }, [&] { update(elapsed); });
            t = At(i, id);  // the table may have grown, or the timer been cancelled
            if (t == nullptr || !Pending(*t)) continue;
        }
        if (t->elapsed >= t->duration) {
            auto complete = t->onComplete;
            if (t->loop) {
                t->elapsed -= t->duration;
                if (t->duration <= 0) t->elapsed = 0;
            } else {
                t->dead = true;
            }
            if (complete) {
                const TimerName name(*t);
                RunGuarded([&] { return name.Describe("onComplete"); }, complete);
            }
        }
    }
    std::erase_if(T().timers, [](const TimerState& t) { return t.dead; });
}

}  // namespace engine
