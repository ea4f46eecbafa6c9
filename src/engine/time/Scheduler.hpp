/*
 * Declares the record behind a started routine and the static entry points of two separate
 * services: resumable routines and timers that call a component's action by name. Awaiters write a
 * wait into RoutineState through BeginWait or StartChild, and a later pass reads it back; timers
 * go in through Add and fire in RunPass. Both services compare frame numbers, so a new frame must
 * be counted before its passes run.
 */
#pragma once
// Engine-internal: the routine scheduler and the named-timer table. Game code uses Component.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

class Component;

struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle handle{};
    // Used to match an owner by address; ownerRef is the one to go through for access.
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    std::string name;
    WaitKind kind = WaitKind::None;
    // Deadline in seconds, on the game clock for GameTime and the real clock for RealTime.
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::uint64_t childId = 0;
    std::uint64_t parentId = 0;
    std::uint64_t waitFrame = 0;      // frame in which the current wait began
    std::uint64_t lastPassFrame = 0;  // frame of the last routine-pass resume
    std::uint64_t endOfFrameTarget = 0;
    bool running = false;
    bool finished = false;
    // Set when a stop arrives mid-step, since a running coroutine cannot be destroyed; Resume acts
    // on it afterwards.
    bool stopRequested = false;
};

class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine, std::string name);
    static bool IsRunning(std::uint64_t id);
    static void Stop(std::uint64_t id);
    static void StopOwnedBy(const Component& owner);
    static void RunRoutinePass();
    static void RunEndOfFramePass();
    static bool inEndOfFramePass();
    static void Reset();
    static std::size_t RunningCount();

    // Called by awaiters from inside a resumed coroutine.
    static void BeginWait(RoutineState& state, WaitKind kind, double amount, std::function<bool()> predicate,
                          std::shared_ptr<AsyncOperation> op);
    static std::uint64_t StartChild(RoutineState& parent, Routine& child, bool& finishedAtOnce);
};

class Invoker {
public:
    static void Add(Component& owner, std::string_view name, float delay, float rate);
    static void Cancel(Component& owner, std::string_view name);
    static bool IsInvoking(const Component& owner, std::string_view name);
    static void RunPass();
    static void Reset();
};

}  // namespace engine
