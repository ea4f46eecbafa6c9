#include "engine/core/Engine.hpp"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/time/Time.hpp"
#include "engine/time/Timer.hpp"
#include "engine/time/Tween.hpp"

namespace engine {
namespace {

struct Hook {
    Engine::HookId id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct EngineState {
    std::vector<Hook> hooks;
    Engine::HookId nextHook = 1;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    // The components that have an Update (a LateUpdate) of their own, on active and inactive objects
    // alike, in hierarchy order: walked again only once the tree's shape, order or components changed
    // (not its activity, which each pass looks at when it starts).
    std::vector<Ref<Component>> updaters;
    std::vector<Ref<Component>> lateUpdaters;
    std::uint64_t treeVersion = 1;
    std::uint64_t updatersVersion = 0;
    std::uint64_t updatersFreeCount = 0;
    const Scene* updatersScene = nullptr;
    std::uint64_t activityVersion = 1;
    std::uint64_t starts = 0;  // components started so far
    // What an Update (a LateUpdate) pass visits, taken from the lists above when it starts, and what it
    // was taken from: kept for the next pass while none of that changed.
    struct Pass {
        std::vector<Ref<Component>> list;
        std::uint64_t treeVersion = 0, activityVersion = 0, starts = 0, freeCount = 0;
        const Scene* scene = nullptr;

        bool Holds() const;
        void Stamp();
    };
    Pass passes[2];
    bool inFrame = false;
};

EngineState& E() {
    static EngineState state;
    return state;
}

// Runs a hook of a component; what it throws is logged with the hook, the component's type and its
// object's name, and ends that hook only.
template <class F>
void Guarded(Component& c, const char* hook, F&& f) {
    RunGuarded(
        [&] {
            return std::string(hook) + " of " + TypeName(typeid(c)) + " on '" + c.gameObject().name() + "'";
        },
        std::forward<F>(f));
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input:
            return "Input";
        case FramePhase::UI:
            return "UI";
        case FramePhase::Render:
            return "Render";
        case FramePhase::PostRender:
            return "PostRender";
    }
    return "?";
}

// Clears the "in frame" flag however the frame ends.
struct FrameScope {
    FrameScope() { E().inFrame = true; }
    ~FrameScope() { E().inFrame = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

void RunHooks(FramePhase phase) {
    // Copy the ids first: a hook may add or remove hooks.
    std::vector<Engine::HookId> ids;
    for (auto& h : E().hooks)
        if (h.phase == phase) ids.push_back(h.id);
    for (auto id : ids) {
        auto it = std::find_if(E().hooks.begin(), E().hooks.end(), [&](const Hook& h) { return h.id == id; });
        if (it == E().hooks.end()) continue;
        auto fn = it->fn;
        RunGuarded([&] { return std::string(PhaseName(phase)) + " frame hook #" + std::to_string(id); }, fn);
    }
}

}  // namespace

struct Engine::Internal {
    static void StartPass() {
        while (!E().startQueue.empty()) {
            std::vector<Ref<Component>> queue;
            queue.swap(E().startQueue);
            for (auto& ref : queue) {
                Component* c = ref.get();
                if (c == nullptr) continue;
                c->startQueued_ = false;
                if (c->started_ || !c->isActiveAndEnabled()) continue;
                c->started_ = true;
                ++E().starts;
                Guarded(*c, "Start", [&] { c->Start(); });
            }
        }
    }

    static void CollectUpdaters(GameObject& o) {
        for (Component* c : o.components()) {
            if (c->hasUpdate_) E().updaters.emplace_back(c);
            if (c->hasLateUpdate_) E().lateUpdaters.emplace_back(c);
        }
        for (GameObject* child : o.children())
            CollectUpdaters(*child);
    }

    static const std::vector<Ref<Component>>& Updaters(bool late) {
        EngineState& e = E();
        const Scene* active = &SceneManager::GetActiveScene();
        // Also walked again once any object was freed, so that every entry is alive when a pass starts.
        if (e.updatersVersion != e.treeVersion || e.updatersScene != active ||
            e.updatersFreeCount != Object::FreeCount()) {
            e.updaters.clear();
            e.lateUpdaters.clear();
            for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()})
                for (GameObject* root : scene->rootObjects())
                    CollectUpdaters(*root);
            e.updatersVersion = e.treeVersion;
            e.updatersScene = active;
            e.updatersFreeCount = Object::FreeCount();
        }
        return late ? e.lateUpdaters : e.updaters;
    }

    // One Update or LateUpdate pass over the components that have started on objects active in the
    // hierarchy, as they are when the pass starts (in hierarchy order), so that no change to the tree
    // made by a component (reparenting, reordering, deactivating, destroying, creating, activating)
    // can make another component miss its call or get two. Each is called when its turn comes if it
    // is still alive, enabled and active in the hierarchy.
    static void UpdatePass(bool late) {
        EngineState::Pass& pass = E().passes[late ? 1 : 0];
        EngineState::Pass taken;
        taken.list.swap(pass.list);  // a pass started from inside this one would find no list
        if (!pass.Holds() || taken.list.empty()) {
            taken.list.clear();
            for (const Ref<Component>& ref : Updaters(late)) {
                const Component* c = ref.uncheckedGet();
                if (c->started_ && c->gameObject_->activeInHierarchy()) taken.list.push_back(ref);
            }
        }
        taken.Stamp();
        // Until a component frees an object, every listed one is alive; until one changes an
        // object's activity, every listed one is active.
        for (const Ref<Component>& ref : taken.list) {
            const bool asTaken =
                Object::FreeCount() == taken.freeCount && E().activityVersion == taken.activityVersion;
            Component* c = asTaken ? ref.uncheckedGet() : ref.get();
            if (c == nullptr || !c->enabled_ || (!asTaken && !c->gameObject_->activeInHierarchy())) continue;
            if (late) {
                Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
            } else {
                Guarded(*c, "Update", [c] { c->Update(); });
            }
        }
        pass = std::move(taken);
    }

    // Delivers OnDisable and stops owned work across a subtree that is about to be freed.
    static void Teardown(GameObject& o) {
        const auto comps = o.components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            Engine::OnDeactivated(*c);
        }
        const auto children = o.children();
        for (std::size_t i = 0; i < children.size(); ++i)
            Teardown(*children[i]);
    }

    static void DeliverOnDestroy(GameObject& o) {
        const auto comps = o.components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
        const auto children = o.children();
        for (std::size_t i = 0; i < children.size(); ++i)
            DeliverOnDestroy(*children[i]);
    }

    static void MarkPending(GameObject& o) {
        o.pendingDestroy_ = true;
        for (GameObject* child : o.children())
            MarkPending(*child);
    }
};

void Engine::Step(float realDelta) {
    const FrameScope scope;
    Time::Advance(realDelta);
    RunHooks(FramePhase::Input);
    SceneManager::ProcessLoads();
    Internal::StartPass();
    Internal::UpdatePass(false);
    Scheduler::RunRoutinePass();
    Invoker::RunPass();
    Timer::Tick();
    Tween::Tick();
    Internal::UpdatePass(true);
    RunHooks(FramePhase::UI);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::PostRender);
    Scheduler::RunEndOfFramePass();
    FlushDestroys();
}

std::uint64_t Engine::frameCount() {
    return Time::frameCount();
}
bool Engine::inFrame() {
    return E().inFrame;
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    Hook h{E().nextHook++, phase, order, std::move(hook)};
    auto& hooks = E().hooks;
    auto pos = std::upper_bound(hooks.begin(), hooks.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    const HookId id = h.id;
    hooks.insert(pos, std::move(h));
    return id;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(E().hooks, [id](const Hook& h) { return h.id == id; });
}

bool Engine::HasHook(HookId id) {
    return id != 0 &&
           std::any_of(E().hooks.begin(), E().hooks.end(), [id](const Hook& h) { return h.id == id; });
}

std::size_t Engine::HookCount(FramePhase phase) {
    return static_cast<std::size_t>(std::count_if(E().hooks.begin(), E().hooks.end(),
                                                  [phase](const Hook& h) { return h.phase == phase; }));
}

void Engine::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    E().startQueue.emplace_back(&c);
}

void Engine::QueueDestroy(GameObject& o) {
    if (o.pendingDestroy_) return;
    Internal::MarkPending(o);
    E().destroyObjects.emplace_back(&o);
}

void Engine::QueueDestroy(Component& c) {
    if (c.pendingDestroy_) return;
    c.pendingDestroy_ = true;
    E().destroyComponents.emplace_back(&c);
}

void Engine::TreeChanged() {
    ++E().treeVersion;
}

void Engine::ActivityChanged() {
    ++E().activityVersion;
}

std::uint64_t Engine::activityVersion() {
    return E().activityVersion;
}

bool EngineState::Pass::Holds() const {
    const EngineState& e = E();
    return treeVersion == e.treeVersion && activityVersion == e.activityVersion && starts == e.starts &&
           freeCount == Object::FreeCount() && scene == &SceneManager::GetActiveScene();
}

void EngineState::Pass::Stamp() {
    const EngineState& e = E();
    treeVersion = e.treeVersion;
    activityVersion = e.activityVersion;
    starts = e.starts;
    freeCount = Object::FreeCount();
    scene = &SceneManager::GetActiveScene();
}

std::uint64_t Engine::treeVersion() {
    return E().treeVersion;
}

void Engine::CallHook(Component& c, const char* hookName, void (Component::*hook)()) {
    Guarded(c, hookName, [&] { (c.*hook)(); });
}

void Engine::OnDeactivated(Component& c) {
    if (c.routineCount > 0) Scheduler::StopOwnedBy(c);
    if (c.invokeCount > 0) Invoker::Cancel(c, {});
}

void Engine::FreeNow(GameObject& o) {
    Ref<GameObject> ref(&o);
    Internal::MarkPending(o);
    Internal::Teardown(o);
    if (!ref) return;
    Internal::DeliverOnDestroy(o);
    if (!ref) return;
    std::unique_ptr<GameObject> owned;
    if (o.parent_) {
        owned = o.parent_->DetachChild(&o);
    } else if (o.scene_) {
        owned = o.scene_->RemoveRoot(&o);
    }
    owned.reset();
}

void Engine::FreeNow(Component& c) {
    Ref<Component> ref(&c);
    c.pendingDestroy_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    OnDeactivated(c);
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    if (!ref) return;
    GameObject& o = c.gameObject();
    auto it =
        std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) o.components_.erase(it);
    TreeChanged();
}

void Engine::FlushDestroys() {
    // Destroy hooks may queue more destroys; keep flushing until both queues are empty.
    while (!E().destroyComponents.empty() || !E().destroyObjects.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(E().destroyComponents);
        for (auto& r : comps)
            if (Component* c = r.get()) FreeNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(E().destroyObjects);
        for (auto& r : objects)
            if (GameObject* o = r.get()) FreeNow(*o);
    }
}

void Engine::Reset() {
    SceneManager::Reset();
    Scheduler::Reset();
    Invoker::Reset();
    Timer::CancelAll();
    Tween::CancelAll();
    E().startQueue.clear();
    E().destroyObjects.clear();
    E().destroyComponents.clear();
    for (EngineState::Pass& pass : E().passes)
        pass = {};
    E().updaters.clear();
    E().lateUpdaters.clear();
    TreeChanged();
    E().inFrame = false;
    Time::Reset();
    Application::ResetQuit();
}

void Engine::ResetAll() {
    Reset();
    E().hooks.clear();
    Templates::Clear();
}

}  // namespace engine
