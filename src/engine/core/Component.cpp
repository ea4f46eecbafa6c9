/*
 * Delivers the enable and disable hooks, and hands a component's routines and named timers to the
 * Scheduler and the Invoker with the component as their owner. routineCount and invokeCount let it
 * skip stop, cancel and query calls when they are 0. Named actions live in a map made at the first
 * registration, where CallAction() looks them up.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Scheduler.hpp"

namespace engine {

Component::~Component() {
    if (routineCount > 0) Scheduler::StopOwnedBy(*this);
    // The empty name cancels the timers of every name on this component.
    if (invokeCount > 0) Invoker::Cancel(*this, {});
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    // Unlike transform() and name(), this may be called before the component has an object; it is
    // then false.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive, or before Awake, only the flag changes and no hook runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook runs, so an OnEnable() that disables the component again still gets
        // its OnDisable().
        enabledCalled_ = true;
        Engine::CallHook(*this, "OnEnable", &Component::OnEnable);
        if (!started_) Engine::QueueStart(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Engine::CallHook(*this, "OnDisable", &Component::OnDisable);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name, CallSite where) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine: '" + std::string(gameObject_ ? gameObject_->name() : "?") +
                          "' is not active; the routine was not started");
        return {};
    }
    // The default label looks like "Open (Door.cpp:42)", built from the place that called
    // StartCoroutine().
    std::string label = name.empty() ? std::string(where.function_name()) + " (" + where.file_name() + ":" +
                                           std::to_string(where.line()) + ")"
                                     : std::string(name);
    return Scheduler::Start(*this, std::move(routine), std::move(label));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (handle.id() != 0) Scheduler::Stop(handle.id());
    handle.reset();
}
void Component::StopCoroutine(const RoutineHandle& handle) {
    // The caller's handle is const here, so it keeps its id.
    if (handle.id() != 0) Scheduler::Stop(handle.id());
}
void Component::StopAllCoroutines() {
    if (routineCount > 0) Scheduler::StopOwnedBy(*this);
}

void Component::RegisterAction(std::string name, std::function<void()> action) {
    if (!actions_) actions_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
    (*actions_)[std::move(name)] = std::move(action);
}

bool Component::HasAction(std::string_view name) const {
    return actions_ && actions_->find(std::string(name)) != actions_->end();
}

bool Component::CallAction(std::string_view name) {
    if (!actions_) return false;
    auto it = actions_->find(std::string(name));
    if (it == actions_->end()) return false;
    auto action = it->second;  // the action may re-register itself
    action();
    return true;
}

void Component::Invoke(std::string_view name, float delay) {
    // A repeat rate of 0 makes the timer fire once.
    Invoker::Add(*this, name, delay, 0);
}
void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
    Invoker::Add(*this, name, delay, repeatRate);
}
void Component::CancelInvoke(std::string_view name) {
    if (invokeCount > 0) Invoker::Cancel(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
    return invokeCount > 0 && Invoker::IsInvoking(*this, name);
}

}  // namespace engine
