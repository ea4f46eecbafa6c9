#pragma once
// Base of every behaviour attached to a game object.
//
// Hooks, all optional:
//   Awake      once, when the object is active in the hierarchy for the first time (at creation when
//              created active, else at its first activation). Runs inside Instantiate/AddComponent.
//   OnEnable   each time the component becomes enabled while its object is active in the hierarchy
//              (right after Awake the first time).
//   Start      once, in the frame's start pass, before the component's first Update.
//   Update     every frame while enabled and active in the hierarchy, in hierarchy order.
//   LateUpdate every frame after routines, timers and tweens, in hierarchy order.
//   OnDisable  when it stops being enabled-and-active (also before destruction).
//   OnDestroy  once, when the component or its object is freed.
//
// A component owns the step routines it starts and the named timers it registers: deactivating or
// destroying its object ends them. Disabling the component alone does not.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/CallSite.hpp"
#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // ---- Step routines ----
    // Runs the routine's first step at once, in the caller's frame, then resumes it from the frame
    // loop. The name is used in log lines; by default the call site. On an object that is not active
    // in the hierarchy the routine is not started (a warning is logged) and an empty handle returned.
    RoutineHandle StartCoroutine(Routine routine, std::string_view name = {},
                                 CallSite where = CallSite::Current());
    // Stops one routine; a finished or empty handle is a no-op. A routine may stop itself: it ends
    // at its next suspension point.
    void StopCoroutine(RoutineHandle& handle);
    void StopCoroutine(const RoutineHandle& handle);
    // Stops every routine this component started.
    void StopAllCoroutines();

    // ---- Actions by name (messages, named timers, animation events) ----
    // Registers the member action that Invoke/SendMessage call under `name`. Re-registering a name
    // replaces its action.
    void RegisterAction(std::string name, std::function<void()> action);
    bool HasAction(std::string_view name) const;
    // Calls the action registered under `name`; false when there is none.
    bool CallAction(std::string_view name);

    // ---- Named timers, in game time ----
    // Calls the action `name` after `delay` seconds (a delay <= 0 fires in the next frame's timer
    // pass). Each call adds one more pending registration; registrations accumulate.
    void Invoke(std::string_view name, float delay);
    // As Invoke, then every `repeatRate` seconds (a rate <= 0 fires once).
    void InvokeRepeating(std::string_view name, float delay, float repeatRate);
    // Cancels every pending registration of `name` on this component only (all names when empty).
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    // Bookkeeping used by the engine.
    int routineCount = 0;
    int invokeCount = 0;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
    // Whether the dynamic type has an Update or a LateUpdate of its own (see GameObject::AddComponent):
    // the frame's passes list only the components that do.
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> actions_;
};

}  // namespace engine
