#pragma once
// The frame loop. One frame, in this order:
//   1. clocks advance (game time by delta * timeScale, real time by delta)
//   2. Input hooks (platform events, network polls), then pending scene loads
//   3. Start of components that have not started yet
//   4. Update of every active, enabled component, in hierarchy order (active scene, then the
//      persistent scene; parents before children; components in the order they were added)
//   5. step routines resume, in start order
//   6. named timers that are due (by due time, then registration order)
//   7. one-shot timers, then tweens
//   8. LateUpdate, in hierarchy order
//   9. UI hooks (layout, animators)
//  10. Render hooks
//  11. end-of-frame routines
//  12. deferred destroys
// Structure changes made during a pass never invalidate the pass. Update and LateUpdate each visit the
// components that have started on objects active in the hierarchy when the pass begins, in the order
// above; each is called once when its turn comes if it is then still alive, enabled and active in the
// hierarchy. So whatever a component does to the tree (reparents, reorders, deactivates or destroys
// objects, at once or deferred), every other component is called exactly once, or not at all once
// deactivated or freed; objects activated or created during the pass are not visited until the next
// frame (new components get their Start then). Deferred destroys wait for step 12.
//
// Whatever a hook, frame hook, routine, named timer, one-shot timer or tween throws (a std::exception
// or anything else) is logged with its name and ends that call only; the frame goes on, and the
// engine is never left "in frame" after Step returns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
class GameObject;

enum class FramePhase { Input, UI, Render, PostRender };

class Engine {
public:
    using HookId = std::uint64_t;

    // Runs one frame with `realDelta` seconds of real time elapsed since the previous one.
    static void Step(float realDelta);
    static std::uint64_t frameCount();

    // Hooks are called in (order, insertion) order within their phase.
    static HookId AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(HookId id);
    // True while the hook is installed (ResetAll forgets every hook).
    static bool HasHook(HookId id);
    static std::size_t HookCount(FramePhase phase);

    // Destroys every object and scene, stops every routine, timer and tween, and resets the clocks,
    // the frame counter and the time scale. Registered templates, scene builders and hooks are kept.
    static void Reset();
    // Also forgets hooks, templates and scene builders.
    static void ResetAll();

    // True while the frame loop is inside a pass.
    static bool inFrame();

    // ---- Used by GameObject/Component ----
    static void QueueStart(Component& c);
    static void QueueDestroy(GameObject& o);
    static void QueueDestroy(Component& c);
    static void FreeNow(GameObject& o);
    static void FreeNow(Component& c);
    // Called on every change to the tree's shape or order and to the components on it (added or
    // removed). Not on changes of activity or a component's start: what is kept by treeVersion lists
    // objects and components whatever their state, and whoever uses it looks at that state.
    static void TreeChanged();
    // Changes with every TreeChanged: what was found by walking the tree holds while it is the same.
    static std::uint64_t treeVersion();
    // Called whenever an object becomes active or inactive in the hierarchy.
    static void ActivityChanged();
    // Changes with every ActivityChanged: what was found by looking at objects' activity holds while
    // it and treeVersion are the same.
    static std::uint64_t activityVersion();
    // Calls one hook of `c` (Awake, OnEnable, ...) guarded as the frame's own calls are.
    static void CallHook(Component& c, const char* hookName, void (Component::*hook)());
    static void OnDeactivated(Component& c);  // stops owned routines and named timers
    static void FlushDestroys();

private:
    struct Internal;
};

}  // namespace engine
