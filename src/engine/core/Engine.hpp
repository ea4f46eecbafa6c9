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
// Structure changes made during a pass (new objects, destroys) never invalidate the pass: objects
// created during Update get their Start in the next frame; destroys wait for step 12.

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
    static void OnDeactivated(Component& c);  // stops owned routines and named timers
    static void FlushDestroys();

private:
    struct Internal;
};

}  // namespace engine
