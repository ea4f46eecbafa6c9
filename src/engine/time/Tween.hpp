#pragma once
// Tweens: a float value or an object's position animated from a start to an end over a duration.
//
// A tween starts progressing from the frame after it was created; each frame it evaluates its easing
// curve and reports the value (onUpdate) or moves its target; at the end it reports the exact end
// value, then calls onComplete. Several tweens may drive the same property (the last one updated in a
// frame wins). A tween bound to an owner ends (without completing) when the owner is destroyed or
// stops being active in the hierarchy, even if it is active again before the tween would tick.
// Move and scale tweens are bound to their target.
//
// What an update or completion callback throws is logged with the tween's name (where it was
// created, and its owner) and ends that callback only.

#include <cstdint>
#include <functional>

#include "engine/core/CallSite.hpp"
#include "engine/core/Math.hpp"
#include "engine/time/Easing.hpp"

namespace engine {

class GameObject;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }

    // Setters apply to a pending tween and return the handle for chaining.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    TweenHandle& SetOnUpdate(std::function<void(float)> onUpdate);
    TweenHandle& SetUseRealTime(bool unscaled = true);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetOwner(GameObject* owner);

    bool IsActive() const;
    void Cancel();

private:
    std::uint64_t id_ = 0;
};

class Tween {
public:
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                             CallSite where = CallSite::Current());
    // World position of `target` from where it is when the tween starts to `to`.
    static TweenHandle Move(GameObject& target, Vector3 to, float duration,
                            CallSite where = CallSite::Current());
    static TweenHandle MoveLocal(GameObject& target, Vector3 to, float duration,
                                 CallSite where = CallSite::Current());
    static TweenHandle Scale(GameObject& target, Vector3 to, float duration,
                             CallSite where = CallSite::Current());

    static void Cancel(TweenHandle& handle);
    // Cancels every tween bound to (or moving) this object.
    static void CancelAll(GameObject& owner);
    static bool IsTweening(const GameObject& owner);
    static void CancelAll();
    static std::size_t ActiveCount();

    // Frame-loop entry.
    static void Tick();
};

}  // namespace engine
