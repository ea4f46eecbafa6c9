#pragma once
// One-shot (or looping) delays with a completion callback.
//
// A registered timer accumulates game time (or real time with useRealTime) from the frame after it
// was registered; when the accumulated time reaches its duration it calls onComplete (looping
// timers then start over). onUpdate, when given, receives the seconds elapsed every frame it ticks.
// Cancelling from inside the timer's own callback is allowed. Timers tick in registration order.
//
// A timer bound to an owner ends silently (no further callback, IsPending false) by its OwnerRule:
// - EndOnDeactivation (the default): once the owner is destroyed or stops being active in the
//   hierarchy, even when it is active again before the timer would tick (a pooled object handed
//   out again does not inherit the timers of its last use). Registered on an owner that is not
//   active, the timer ends at once.
// - EndOnDestruction: only once the owner is destroyed; the timer keeps running while it is inactive.
//
// What a callback throws is logged with the timer's name (where it was registered, and its owner)
// and ends that callback only: a one-shot timer is then over, a looping one goes on.

#include <cstdint>
#include <functional>

#include "engine/core/CallSite.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class GameObject;

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool valid() const { return id_ != 0; }
    bool operator==(const TimerHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

enum class OwnerRule { EndOnDeactivation, EndOnDestruction };

class Timer {
public:
    static TimerHandle Register(float duration, std::function<void()> onComplete,
                                std::function<void(float)> onUpdate = nullptr, bool isLooped = false,
                                bool useRealTime = false, GameObject* owner = nullptr,
                                OwnerRule ownerRule = OwnerRule::EndOnDeactivation,
                                CallSite where = CallSite::Current());
    // No-op for empty, finished or already cancelled handles.
    static void Cancel(TimerHandle& handle);
    static void Cancel(const TimerHandle& handle);
    static void Pause(const TimerHandle& handle);
    static void Resume(const TimerHandle& handle);
    // True while the timer is pending (not completed, not cancelled).
    static bool IsPending(const TimerHandle& handle);
    static float TimeRemaining(const TimerHandle& handle);
    static void CancelAll();
    static std::size_t PendingCount();

    // Frame-loop entry.
    static void Tick();
};

}  // namespace engine
