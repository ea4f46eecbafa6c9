/*
 * Runs coroutines step by step on behalf of components. Start registers a routine and resumes it
 * at once; each co_await then records its wait through BeginWait or StartChild, and the two passes
 * test those records and resume what is ready. Returning, throwing and being stopped all end in
 * Finish. The vector owns the states in start order, while the map finds unfinished ones by id.
 * All of it is one static state without locks, so calls must stay on one thread.
 */
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<RoutineState>> routines;  // start order
    std::unordered_map<std::uint64_t, RoutineState*> byId;
    std::uint64_t nextId = 1;
    bool inEndPass = false;
    // Above 0 while a pass walks `routines` by index; Compact then leaves the vector alone.
    int passDepth = 0;
};

SchedulerState& S() {
    static SchedulerState state;
    return state;
}

void Finish(RoutineState& st) {
    if (st.finished) return;
    // The flag is set and the handle cleared before destroy(), because destroying the coroutine
    // frame runs the destructors of its locals, and these may call back into the scheduler. A
    // second Finish then returns at the top.
    st.finished = true;
    if (st.handle) {
        auto h = st.handle;
        st.handle = {};
        h.destroy();
    }
    st.predicate = nullptr;
    st.operation.reset();
    S().byId.erase(st.id);
    if (Component* owner = st.ownerRef.get()) --owner->routineCount;
    // Ending a parent ends the child it waits for, and that child's own child in turn. A child
    // that has already ended is no longer in the map, so Stop ignores its id.
    if (st.childId != 0) Scheduler::Stop(st.childId);
}

// Resumes once; finishes the routine when it returned, threw or was stopped meanwhile.
void Resume(RoutineState& st) {
    // Cleared before the step, because the step's next co_await sets the new kind.
    st.kind = WaitKind::None;
    st.running = true;
    st.handle.resume();
    st.running = false;
    // A throw arrives here too: unhandled_exception logs it, the coroutine goes to its final
    // suspension and done() turns true.
    if (st.stopRequested || st.handle.done()) Finish(st);
}

void Compact() {
    auto& v = S().routines;
    // Erasing during a pass would shift the indices it walks by, so finished states wait until the
    // pass ends.
    if (S().passDepth > 0) return;
    std::erase_if(v, [](const std::unique_ptr<RoutineState>& st) { return st->finished; });
}

bool Ready(RoutineState& st, std::uint64_t frame) {
    // A wait begun in frame 10 is first tested in frame 11, even one of zero seconds.
    if (st.waitFrame >= frame) return false;
    switch (st.kind) {
        case WaitKind::GameTime:
            return Time::timeAsDouble() >= st.until;
        case WaitKind::RealTime:
            return Time::realtimeAsDouble() >= st.until;
        case WaitKind::NextFrame:
            return true;
        // Only RunEndOfFramePass resumes these.
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::Until: {
            if (!st.predicate) return true;
            bool holds = false;
            // A predicate that throws ends its routine, as a throw inside the routine would.
            if (!RunGuarded([&] { return "the wait condition of routine '" + st.name + "'"; },
                            [&] { holds = st.predicate(); }))
                st.stopRequested = true;
            return holds;
        }
        case WaitKind::Operation:
            return !st.operation || st.operation->isDone();
        case WaitKind::Child:
            // A child is stored after its parent and so tested later in the same pass. If it ends
            // in the routine pass of frame 12, the parent has already been tested and resumes in
            // frame 13.
            return !Scheduler::IsRunning(st.childId);
        case WaitKind::None:
            return true;
    }
    return false;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    const std::string name = state ? state->name : std::string("<routine>");
    try {
        // Rethrows the exception in flight so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Debug::LogException("Routine '" + name + "' threw: " + e.what());
    } catch (...) {
        Debug::LogException("Routine '" + name + "' threw an unknown exception");
    }
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
    if (RoutineState* st = h.promise().state)
        Scheduler::BeginWait(*st, kind, amount, std::move(predicate), std::move(operation));
}

bool Routine::ChildAwaiter::await_suspend(Handle h) {
    RoutineState* st = h.promise().state;
    if (st == nullptr) return false;
    bool finished = false;
    Scheduler::StartChild(*st, *child, finished);
    finishedAtOnce = finished;
    // Returning false resumes the parent immediately, without a trip through a pass.
    return !finished;  // continue at once when the child completed within its first step
}

bool RoutineHandle::running() const {
    return id_ != 0 && Scheduler::IsRunning(id_);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto st = std::make_unique<RoutineState>();
    RoutineState& ref = *st;
    ref.id = S().nextId++;
    ref.handle = routine.Release();
    ref.handle.promise().state = &ref;
    ref.owner = &owner;
    ref.ownerRef = Ref<Component>(&owner);
    ref.name = std::move(name);
    ref.waitFrame = Time::frameCount();
    ++owner.routineCount;
    // Registered before the first step, because that step may already stop this routine through
    // its owner, which needs to find it here.
    S().byId[ref.id] = &ref;
    S().routines.push_back(std::move(st));
    Resume(ref);
    return RoutineHandle(ref.id);
}

std::uint64_t Scheduler::StartChild(RoutineState& parent, Routine& child, bool& finishedAtOnce) {
    Component* owner = parent.ownerRef.get();
    // Awaiting the same Routine object twice reaches this branch the second time: Start took its
    // handle, so it is empty and the parent simply carries on.
    if (owner == nullptr || !child.valid()) {
        finishedAtOnce = true;
        return 0;
    }
    RoutineHandle h = Start(*owner, std::move(child), parent.name + "/child");
    finishedAtOnce = !h.running();
    // The link is made only if the child is still unfinished after its first step; otherwise the
    // parent keeps running and has nothing to wait for.
    if (!finishedAtOnce) {
        RoutineState* c = S().byId[h.id()];
        c->parentId = parent.id;
        parent.childId = h.id();
        parent.kind = WaitKind::Child;
        parent.waitFrame = Time::frameCount();
    }
    return h.id();
}

void Scheduler::BeginWait(RoutineState& st, WaitKind kind, double amount, std::function<bool()> predicate,
                          std::shared_ptr<AsyncOperation> op) {
    st.kind = kind;
    st.waitFrame = Time::frameCount();
    st.predicate = std::move(predicate);
    st.operation = std::move(op);
    if (kind == WaitKind::GameTime) st.until = Time::timeAsDouble() + amount;
    if (kind == WaitKind::RealTime) st.until = Time::realtimeAsDouble() + amount;
    // A wait begun in frame 7 before the end pass has target 7 and resumes that same frame; one
    // begun inside the end pass has target 8, which keeps a looping routine from resuming again in
    // the same pass.
    if (kind == WaitKind::EndOfFrame) st.endOfFrameTarget = st.waitFrame + (S().inEndPass ? 1 : 0);
}

bool Scheduler::IsRunning(std::uint64_t id) {
    return S().byId.count(id) != 0;
}

void Scheduler::Stop(std::uint64_t id) {
    // Ids count up and are not reused, so a stale handle finds nothing here and cannot stop a
    // newer routine.
    auto it = S().byId.find(id);
    if (it == S().byId.end()) return;
    RoutineState& st = *it->second;
    if (st.running) {
        // Stopping itself (or an ancestor that is mid-step): end at the next suspension point.
        st.stopRequested = true;
        return;
    }
    Finish(st);
    Compact();
}

void Scheduler::StopOwnedBy(const Component& owner) {
    // Ids are collected first because Stop can erase from the vector and can also end children
    // that are on this list; their ids are then ignored.
    std::vector<std::uint64_t> ids;
    for (auto& st : S().routines)
        if (!st->finished && st->owner == &owner) ids.push_back(st->id);
    for (auto id : ids)
        Stop(id);
}

void Scheduler::RunRoutinePass() {
    const std::uint64_t frame = Time::frameCount();
    ++S().passDepth;
    auto& v = S().routines;
    // Walks by index and rereads the size, since a resumed step may start routines and grow the
    // vector. Those newcomers are reached in this pass, but their waitFrame equals this frame, so
    // Ready turns them down.
    for (std::size_t i = 0; i < v.size(); ++i) {
        RoutineState* st = v[i].get();
        if (st->finished || st->running || st->lastPassFrame == frame) continue;
        if (!Ready(*st, frame)) {
            // Catches a routine whose wait condition has just thrown inside Ready.
            if (st->stopRequested) Finish(*st);
            continue;
        }
        st->lastPassFrame = frame;
        Resume(*st);
    }
    --S().passDepth;
    Compact();
}

void Scheduler::RunEndOfFramePass() {
    const std::uint64_t frame = Time::frameCount();
    // BeginWait reads this flag to choose between this frame and the next.
    S().inEndPass = true;
    ++S().passDepth;
    auto& v = S().routines;
    for (std::size_t i = 0; i < v.size(); ++i) {
        RoutineState* st = v[i].get();
        if (st->finished || st->running || st->kind != WaitKind::EndOfFrame) continue;
        if (st->endOfFrameTarget > frame) continue;
        Resume(*st);
    }
    --S().passDepth;
    S().inEndPass = false;
    Compact();
}

bool Scheduler::inEndOfFramePass() {
    return S().inEndPass;
}

void Scheduler::Reset() {
    auto& v = S().routines;
    for (auto& st : v)
        Finish(*st);
    v.clear();
    S().byId.clear();
    S().inEndPass = false;
}

std::size_t Scheduler::RunningCount() {
    return S().byId.size();
}

}  // namespace engine
