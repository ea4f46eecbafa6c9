#pragma once
// Step routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Blink(Component& self) {
//       for (;;) {
//           co_await WaitForSeconds(0.5f);   // game time, frozen at time scale 0
//           ...
//       }
//   }
//   handle = component.StartCoroutine(Blink(*this), "Blink");
//
// Rules:
// - Starting a routine runs its first step at once, in the caller's frame, up to its first co_await.
// - In the routine pass of each frame (after Update), waiting routines are tested in start order; a
//   routine resumes at most once per routine pass, and never in the pass of the frame in which it
//   started waiting (so every wait lasts at least until the next frame, except WaitForEndOfFrame).
// - Awaitables:
//     WaitForSeconds(s)          game time >= start + s (s <= 0: next frame)
//     WaitForSecondsRealtime(s)  real time  >= start + s (s <= 0: next frame)
//     NextFrame()                the next frame's routine pass
//     WaitForEndOfFrame()        the end-of-frame pass of this frame (of the next frame when already
//                                in that pass)
//     WaitUntil(pred) / WaitWhile(pred)   predicate tested once a pass, from the next frame on
//     shared_ptr<AsyncOperation>  the first pass that finds the operation done
//     another Routine             started at once as a child (same owner); resumes once it ends
// - A routine ends when it returns, when stopped, or when its owner's object is deactivated or
//   destroyed. An exception escaping a routine, or thrown by the predicate of its WaitUntil /
//   WaitWhile, is logged with the routine's name and ends that routine only.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/time/AsyncOperation.hpp"

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind : std::uint8_t {
    None,
    GameTime,
    RealTime,
    NextFrame,
    EndOfFrame,
    Until,
    Operation,
    Child
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Awaiter that records what the routine waits for in its scheduler state.
    struct WaitAwaiter {
        WaitKind kind;
        double amount = 0;
        std::function<bool()> predicate;
        std::shared_ptr<AsyncOperation> operation;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        Routine* child;
        bool finishedAtOnce = false;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForSeconds w) { return {WaitKind::GameTime, w.seconds, {}, {}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {WaitKind::RealTime, w.seconds, {}, {}};
        }
        WaitAwaiter await_transform(NextFrame) { return {WaitKind::NextFrame, 0, {}, {}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {WaitKind::EndOfFrame, 0, {}, {}}; }
        WaitAwaiter await_transform(WaitUntil w) { return {WaitKind::Until, 0, std::move(w.predicate), {}}; }
        WaitAwaiter await_transform(WaitWhile w) {
            auto p = std::move(w.predicate);
            return {WaitKind::Until, 0, [p] { return !p(); }, {}};
        }
        template <class Op, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, Op>>>
        WaitAwaiter await_transform(std::shared_ptr<Op> op) {
            return {WaitKind::Operation, 0, {}, std::static_pointer_cast<AsyncOperation>(std::move(op))};
        }
        ChildAwaiter await_transform(Routine&& child) { return {&child}; }
        ChildAwaiter await_transform(Routine& child) { return {&child}; }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

// A weak reference to a started routine. Empty or finished handles answer false to running().
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool running() const;
    explicit operator bool() const { return running(); }
    void reset() { id_ = 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
