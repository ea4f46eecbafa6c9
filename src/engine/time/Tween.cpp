/*
 * Keeps tweens in one table and moves them forward once per Tick, writing to a target object or
 * handing a number to a callback. Handles hold just an id and look their entry up again on use, so
 * a handle can outlive its tween without dangling. Cancelling one tween or losing its owner only
 * sets a dead flag; Tick erases flagged entries after its loop, which keeps indices steady while
 * callbacks run. Callbacks may start, cancel or clear tweens, so Tick copies the function before
 * calling it and fetches its entry again after onUpdate.
 */
#include "engine/time/Tween.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

enum class Kind { Value, Move, MoveLocal, Scale };

struct TweenState {
    std::uint64_t id;
    Kind kind;
    float from = 0, to = 0;
    Vector3 fromV{}, toV{};
    // False until the first tick past the delay; fromV has no meaningful start before then.
    bool captured = false;
    float duration;
    // Leaves out the delay: only frame time remaining after it is added here.
    float elapsed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    bool hasOwner = false;
    Ref<GameObject> owner;
    std::uint32_t ownerDeactivations = 0;  // the owner's count when it was bound
    std::uint64_t frameAdded;
    CallSite where;
    bool dead = false;
};

// hasOwner separates a tween that never had an owner from one whose owner is gone, since the
// reference reads null in both cases.
void Bind(TweenState& t, GameObject* owner) {
    t.hasOwner = owner != nullptr;
    t.owner = Ref<GameObject>(owner);
    t.ownerDeactivations = owner ? owner->deactivationCount() : 0u;
}

// True once the owner is gone or has been deactivated since it was bound.
bool OwnerEnded(const TweenState& t) {
    if (!t.hasOwner) return false;
    const GameObject* owner = t.owner.get();
    // The count catches an owner switched off and on again between two ticks, which looks active
    // both times.
    return owner == nullptr || !owner->activeInHierarchy() ||
           owner->deactivationCount() != t.ownerDeactivations;
}

// What a log line calls a tween, taken before its callback runs (the callback may clear the table).
struct TweenName {
    std::uint64_t id;
    CallSite where;
    Ref<GameObject> owner;

    explicit TweenName(const TweenState& t) : id(t.id), where(t.where), owner(t.owner) {}
    std::string Describe(const char* callback) const {
        std::string text =
            std::string(callback) + " of tween #" + std::to_string(id) + " created in " + CallSiteName(where);
        if (const GameObject* o = owner.get()) text += " on '" + o->name() + "'";
        return text;
    }
};

struct TweenTable {
    std::vector<TweenState> tweens;
    std::uint64_t nextId = 1;
};

TweenTable& T() {
    static TweenTable table;
    return table;
}

// Marks a tween dead when its owner ended it; true while it still runs.
bool Running(TweenState& t) {
    if (!t.dead && OwnerEnded(t)) t.dead = true;
    return !t.dead;
}

// Ids start at 1 and are not reused, so an empty handle's 0 matches nothing. The lookup also flags
// an entry whose owner has ended, so setters stop reaching it even before the next Tick.
TweenState* Find(std::uint64_t id) {
    for (auto& t : T().tweens)
        if (t.id == id) return Running(t) ? &t : nullptr;
    return nullptr;
}

// The tween at `index` during a tick, if it is still the one with `id` and still running. During a tick
// the table only grows (callbacks start tweens) unless a callback clears it, so indices stay valid.
TweenState* At(std::size_t index, std::uint64_t id) {
    auto& tweens = T().tweens;
    if (index >= tweens.size() || tweens[index].id != id || tweens[index].dead) return nullptr;
    return &tweens[index];
}

TweenHandle Add(TweenState t, CallSite where) {
    t.id = T().nextId++;
    t.where = where;
    // Tick skips entries added in the current frame, so a tween created just before Tick does not
    // move until the next one.
    t.frameAdded = Time::frameCount();
    T().tweens.push_back(std::move(t));
    return TweenHandle(T().tweens.back().id);
}

Vector3 Read(Kind kind, GameObject& o) {
    switch (kind) {
        case Kind::Move:
            return o.transform().position();
        case Kind::MoveLocal:
            return o.transform().localPosition();
        case Kind::Scale:
            return o.transform().localScale();
        case Kind::Value:
            break;
    }
    return {};
}

void Write(Kind kind, GameObject& o, Vector3 v) {
    switch (kind) {
        case Kind::Move:
            o.transform().SetPosition(v);
            break;
        case Kind::MoveLocal:
            o.transform().SetLocalPosition(v);
            break;
        case Kind::Scale:
            o.transform().SetLocalScale(v);
            break;
        case Kind::Value:
            break;
    }
}

// The target doubles as the owner: Tick reads and writes the property through that reference. The
// start is left unread here, because the object may still move before the tween begins.
TweenHandle Vec(Kind kind, GameObject& target, Vector3 to, float duration, CallSite where) {
    TweenState t{};
    t.kind = kind;
    t.toV = to;
    t.duration = duration;
    Bind(t, &target);
    return Add(std::move(t), where);
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = Find(id_)) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetOnComplete(std::function<void()> f) {
    if (auto* t = Find(id_)) t->onComplete = std::move(f);
    return *this;
}
TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> f) {
    if (auto* t = Find(id_)) t->onUpdate = std::move(f);
    return *this;
}
TweenHandle& TweenHandle::SetUseRealTime(bool unscaled) {
    if (auto* t = Find(id_)) t->realTime = unscaled;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Replaces whatever delay is left. Elapsed time is kept, so a delay set midway holds the tween
    // where it is and then lets it continue.
    if (auto* t = Find(id_)) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetOwner(GameObject* owner) {
    if (auto* t = Find(id_)) Bind(*t, owner);
    return *this;
}
bool TweenHandle::IsActive() const {
    return Find(id_) != nullptr;
}
void TweenHandle::Cancel() {
    // The entry stays in place until Tick erases it, so cancelling from a callback does not shift
    // the indices of the running loop.
    if (auto* t = Find(id_)) t->dead = true;
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                         CallSite where) {
    TweenState t{};
    t.kind = Kind::Value;
    t.from = from;
    t.to = to;
    t.duration = duration;
    t.onUpdate = std::move(onUpdate);
    return Add(std::move(t), where);
}
TweenHandle Tween::Move(GameObject& target, Vector3 to, float duration, CallSite where) {
    return Vec(Kind::Move, target, to, duration, where);
}
TweenHandle Tween::MoveLocal(GameObject& target, Vector3 to, float duration, CallSite where) {
    return Vec(Kind::MoveLocal, target, to, duration, where);
}
TweenHandle Tween::Scale(GameObject& target, Vector3 to, float duration, CallSite where) {
    return Vec(Kind::Scale, target, to, duration, where);
}

void Tween::Cancel(TweenHandle& handle) {
    handle.Cancel();
    handle = TweenHandle();
}
void Tween::CancelAll(GameObject& owner) {
    for (auto& t : T().tweens)
        if (t.hasOwner && t.owner.get() == &owner) t.dead = true;
}
bool Tween::IsTweening(const GameObject& owner) {
    return std::any_of(T().tweens.begin(), T().tweens.end(),
                       [&](TweenState& t) { return t.hasOwner && t.owner.get() == &owner && Running(t); });
}
// Empties the table at once, even from inside a callback. nextId carries on, so old handles cannot
// match tweens created later.
void Tween::CancelAll() {
    T().tweens.clear();
}
std::size_t Tween::ActiveCount() {
    return static_cast<std::size_t>(std::count_if(T().tweens.begin(), T().tweens.end(), Running));
}

void Tween::Tick() {
    const std::uint64_t frame = Time::frameCount();
    const std::size_t count = T().tweens.size();
    // Tweens started by callbacks land beyond count. After a clear they can take lower indices,
    // where the frameAdded test holds them back; the size test stops the loop if the table shrank.
    for (std::size_t i = 0; i < count && i < T().tweens.size(); ++i) {
        TweenState* t = &T().tweens[i];
        if (!Running(*t) || t->frameAdded >= frame) continue;
        GameObject* owner = t->owner.get();
        float dt = t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Time beyond the delay goes to the animation in the same frame: with 0.02 s of delay left
        // and a dt of 0.05, the tween advances by 0.03.
        if (t->delay > 0) {
            const float used = std::min(dt, t->delay);
            t->delay -= used;
            dt -= used;
            if (t->delay > 0) continue;
        }
        // Read once, after the delay, so the motion starts from where the object is now.
        if (t->kind != Kind::Value && !t->captured) {
            t->fromV = Read(t->kind, *owner);
            t->captured = true;
        }
        t->elapsed += dt;
        // A duration of zero or less finishes on its first tick, which also keeps it out of the
        // division below.
        const bool done = t->duration <= 0 || t->elapsed >= t->duration;
        const float k = done ? 1.0f : Evaluate(t->ease, t->elapsed / t->duration);
        const std::uint64_t id = t->id;
        if (t->kind == Kind::Value) {
            // The end value is used directly, because interpolating to it could miss by a rounding
            // error. From 2 to 10 with k at 0.25 gives 2 + 8 * 0.25 = 4.
            const float v = done ? t->to : t->from + (t->to - t->from) * k;
            if (t->onUpdate) {
                // Called through a copy: the callback may grow or clear the table, destroying the
                // stored function while it runs.
                auto update = t->onUpdate;
                const TweenName name(*t);
                RunGuarded([&] { return name.Describe("onUpdate"); }, [&] { update(v); });
            }
        } else {
            const Vector3 v = done ? t->toV : t->fromV + (t->toV - t->fromV) * k;
            Write(t->kind, *owner, v);
            // For object tweens the callback gets the eased progress k, not the property's value,
            // and runs after the write.
            if (t->onUpdate) {
                auto update = t->onUpdate;
                const TweenName name(*t);
                RunGuarded([&] { return name.Describe("onUpdate"); }, [&] { update(k); });
            }
        }
        // The old pointer may dangle once a callback has run. A tween cancelled by its own
        // onUpdate stops here, without onComplete.
        t = At(i, id);
        if (t == nullptr || !Running(*t)) continue;
        if (done) {
            // Set before the callback, so the tween already reads as inactive inside onComplete.
            t->dead = true;
            if (t->onComplete) {
                auto complete = t->onComplete;
                const TweenName name(*t);
                RunGuarded([&] { return name.Describe("onComplete"); }, complete);
            }
        }
    }
    std::erase_if(T().tweens, [](const TweenState& t) { return t.dead; });
}

}  // namespace engine
