#include "engine/time/Tween.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

enum class Kind { Value, Move, MoveLocal, Scale };

struct TweenState {
    std::uint64_t id;
    Kind kind;
    float from = 0, to = 0;
    Vector3 fromV{}, toV{};
    bool captured = false;
    float duration;
    float elapsed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    bool hasOwner = false;
    Ref<GameObject> owner;
    std::uint64_t frameAdded;
    bool dead = false;
};

struct TweenTable {
    std::vector<TweenState> tweens;
    std::uint64_t nextId = 1;
};

TweenTable& T() {
    static TweenTable table;
    return table;
}

TweenState* Find(std::uint64_t id) {
    for (auto& t : T().tweens)
        if (t.id == id && !t.dead) return &t;
    return nullptr;
}

// The tween at `index` during a tick, if it is still the one with `id` and still running. During a tick
// the table only grows (callbacks start tweens) unless a callback clears it, so indices stay valid.
TweenState* At(std::size_t index, std::uint64_t id) {
    auto& tweens = T().tweens;
    if (index >= tweens.size() || tweens[index].id != id || tweens[index].dead) return nullptr;
    return &tweens[index];
}

TweenHandle Add(TweenState t) {
    t.id = T().nextId++;
    t.frameAdded = Time::frameCount();
    T().tweens.push_back(std::move(t));
    return TweenHandle(T().tweens.back().id);
}

Vector3 Read(Kind kind, GameObject& o) {
    switch (kind) {
        case Kind::Move: return o.transform().position();
        case Kind::MoveLocal: return o.transform().localPosition();
        case Kind::Scale: return o.transform().localScale();
        case Kind::Value: break;
    }
    return {};
}

void Write(Kind kind, GameObject& o, Vector3 v) {
    switch (kind) {
        case Kind::Move: o.transform().SetPosition(v); break;
        case Kind::MoveLocal: o.transform().SetLocalPosition(v); break;
        case Kind::Scale: o.transform().SetLocalScale(v); break;
        case Kind::Value: break;
    }
}

TweenHandle Vec(Kind kind, GameObject& target, Vector3 to, float duration) {
    TweenState t{};
    t.kind = kind;
    t.toV = to;
    t.duration = duration;
    t.hasOwner = true;
    t.owner = Ref<GameObject>(&target);
    return Add(std::move(t));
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
    if (auto* t = Find(id_)) t->delay = std::max(0.0f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetOwner(GameObject* owner) {
    if (auto* t = Find(id_)) {
        t->hasOwner = owner != nullptr;
        t->owner = Ref<GameObject>(owner);
    }
    return *this;
}
bool TweenHandle::IsActive() const { return Find(id_) != nullptr; }
void TweenHandle::Cancel() {
    if (auto* t = Find(id_)) t->dead = true;
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenState t{};
    t.kind = Kind::Value;
    t.from = from;
    t.to = to;
    t.duration = duration;
    t.onUpdate = std::move(onUpdate);
    return Add(std::move(t));
}
TweenHandle Tween::Move(GameObject& target, Vector3 to, float duration) { return Vec(Kind::Move, target, to, duration); }
TweenHandle Tween::MoveLocal(GameObject& target, Vector3 to, float duration) {
    return Vec(Kind::MoveLocal, target, to, duration);
}
TweenHandle Tween::Scale(GameObject& target, Vector3 to, float duration) {
    return Vec(Kind::Scale, target, to, duration);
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
                       [&](const TweenState& t) { return !t.dead && t.hasOwner && t.owner.get() == &owner; });
}
void Tween::CancelAll() { T().tweens.clear(); }
std::size_t Tween::ActiveCount() {
    return static_cast<std::size_t>(std::count_if(T().tweens.begin(), T().tweens.end(), [](auto& t) { return !t.dead; }));
}

void Tween::Tick() {
    const std::uint64_t frame = Time::frameCount();
    const std::size_t count = T().tweens.size();
    for (std::size_t i = 0; i < count && i < T().tweens.size(); ++i) {
        TweenState* t = &T().tweens[i];
        if (t->dead || t->frameAdded >= frame) continue;
        GameObject* owner = t->owner.get();
        if (t->hasOwner && (owner == nullptr || !owner->activeInHierarchy())) {
            t->dead = true;
            continue;
        }
        float dt = t->realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t->delay > 0) {
            const float used = std::min(dt, t->delay);
            t->delay -= used;
            dt -= used;
            if (t->delay > 0) continue;
        }
        if (t->kind != Kind::Value && !t->captured) {
            t->fromV = Read(t->kind, *owner);
            t->captured = true;
        }
        t->elapsed += dt;
        const bool done = t->duration <= 0 || t->elapsed >= t->duration;
        const float k = done ? 1.0f : Evaluate(t->ease, t->elapsed / t->duration);
        const std::uint64_t id = t->id;
        if (t->kind == Kind::Value) {
            const float v = done ? t->to : t->from + (t->to - t->from) * k;
            if (t->onUpdate) {
                auto update = t->onUpdate;
                update(v);
            }
        } else {
            const Vector3 v = done ? t->toV : t->fromV + (t->toV - t->fromV) * k;
            Write(t->kind, *owner, v);
            if (t->onUpdate) {
                auto update = t->onUpdate;
                update(k);
            }
        }
        t = At(i, id);
        if (t == nullptr) continue;
        if (done) {
            t->dead = true;
            if (t->onComplete) {
                auto complete = t->onComplete;
                complete();
            }
        }
    }
    std::erase_if(T().tweens, [](const TweenState& t) { return t.dead; });
}

}  // namespace engine
