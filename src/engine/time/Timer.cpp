#include "engine/time/Timer.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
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
    std::uint64_t frameAdded;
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

TimerState* Find(std::uint64_t id) {
    for (auto& t : T().timers)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}

// The timer at `index` during a tick, if it is still the one with `id` and still pending. During a tick
// the table only grows (callbacks register timers) unless a callback clears it, so indices stay valid.
TimerState* At(std::size_t index, std::uint64_t id) {
    auto& timers = T().timers;
    if (index >= timers.size() || timers[index].id != id || timers[index].dead) return nullptr;
    return &timers[index];
}

}  // namespace

TimerHandle Timer::Register(float duration, std::function<void()> onComplete, std::function<void(float)> onUpdate,
                            bool isLooped, bool useRealTime, GameObject* owner) {
    TimerState t{T().nextId++,   duration,    0, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                 owner != nullptr, Ref<GameObject>(owner), Time::frameCount()};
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
bool Timer::IsPending(const TimerHandle& handle) { return Find(handle.id()) != nullptr; }
float Timer::TimeRemaining(const TimerHandle& handle) {
    TimerState* t = Find(handle.id());
    return t ? std::max(0.0f, t->duration - t->elapsed) : 0.0f;
}
void Timer::CancelAll() { T().timers.clear(); }
std::size_t Timer::PendingCount() {
    return static_cast<std::size_t>(std::count_if(T().timers.begin(), T().timers.end(), [](auto& t) { return !t.dead; }));
}

void Timer::Tick() {
    const std::uint64_t frame = Time::frameCount();
    // Index loop: callbacks may register new timers (they start ticking next frame).
    const std::size_t count = T().timers.size();
    for (std::size_t i = 0; i < count && i < T().timers.size(); ++i) {
        TimerState* t = &T().timers[i];
        if (t->dead || t->paused || t->frameAdded >= frame) continue;
        if (t->hasOwner && !t->owner) {
            t->dead = true;
            continue;
        }
        t->elapsed += t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        const std::uint64_t id = t->id;
        if (t->onUpdate) {
            auto update = t->onUpdate;
            update(std::min(t->elapsed, t->duration));
            t = At(i, id);  // the table may have grown, or the timer been cancelled
            if (t == nullptr) continue;
        }
        if (t->elapsed >= t->duration) {
            auto complete = t->onComplete;
            if (t->loop) {
                t->elapsed -= t->duration;
                if (t->duration <= 0) t->elapsed = 0;
            } else {
                t->dead = true;
            }
            if (complete) complete();
        }
    }
    std::erase_if(T().timers, [](const TimerState& t) { return t.dead; });
}

}  // namespace engine
