/*
 * Owns the scenes and switches between them: one active scene, replaced by each load, and one
 * persistent scene that loads leave alone. A queued load waits in the pending list until
 * ProcessLoads, meant to run once a frame, has brought it to readiness and activates it.
 * Activation frees the old scene's objects and runs the builder registered under the new name. A
 * scene owns its root objects, and moving a root between scenes goes through RemoveRoot and
 * AddRoot.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <map>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoadOperation> op;
    bool ready = false;  // progress reached 0.9 in an earlier frame
};

struct SceneState {
    // std::less<> lets HasScene search with a string_view without building a std::string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<PendingLoad> pending;
};

SceneState& SS() {
    static SceneState state;
    return state;
}

void Activate(const std::string& name) {
    SceneState& s = SS();
    std::unique_ptr<Scene> old = std::move(s.active);
    // The new scene is in place before the old one is torn down, so teardown code that asks for
    // the active scene gets the new one. The old scene stays allocated until this function
    // returns.
    s.active = std::make_unique<Scene>(name);
    if (old) old->DestroyAllImmediate();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) return;
    // A builder that throws leaves what it built so far; the frame goes on.
    const SceneManager::Builder builder = it->second;
    // The builder was copied above, so registering the same name again while it runs does not
    // destroy the function being executed.
    Scene& scene = *s.active;
    RunGuarded([&] { return "building scene '" + name + "'"; }, [&] { builder(scene); });
}

}  // namespace

Scene::~Scene() {
    DestroyAllImmediate();
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    Engine::TreeChanged();
    object->parent_ = nullptr;
    object->SetSceneRecursive(this);
    // A negative index or one past the last root appends. With three roots, 1 inserts in second
    // place, while -1 and 3 both append.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(object));
    } else {
        roots_.insert(roots_.begin() + index, std::move(object));
    }
}

// Hands ownership to the caller, or returns null when the object is not a root here. The object's
// scene pointer is left as it was; AddRoot sets it on the next scene.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    Engine::TreeChanged();
    return owned;
}

int Scene::RootIndex(const GameObject* object) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == object) return static_cast<int>(i);
    return -1;
}

// Relies on Engine::FreeNow taking the object out of roots_; otherwise the loop would not end.
void Scene::DestroyAllImmediate() {
    // Hooks may create new roots while we tear down; keep going until none is left.
    while (!roots_.empty())
        Engine::FreeNow(*roots_.back());
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    SS().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return SS().builders.find(name) != SS().builders.end();
}

// Creates an unnamed empty scene when there is none, so the reference is valid even before the
// first load. It must not be kept across an activation or Reset, which free the scene.
Scene& SceneManager::GetActiveScene() {
    if (!SS().active) SS().active = std::make_unique<Scene>("");
    return *SS().active;
}

Scene& SceneManager::PersistentScene() {
    if (!SS().persistent) SS().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *SS().persistent;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogError("LoadSceneAsync: no scene named '" + std::string(name) + "'");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    // The caller and the queue share the operation, so the caller can hold activation back through
    // allowSceneActivation.
    SS().pending.push_back({op});
    return op;
}

// Queued like the asynchronous call: the active scene does not change before a later ProcessLoads.
// Only LoadSceneImmediate switches before it returns.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view name) {
    return LoadSceneAsync(name);
}

void SceneManager::LoadSceneImmediate(std::string_view name) {
    if (!HasScene(name)) {
        Debug::LogError("LoadSceneImmediate: no scene named '" + std::string(name) + "'");
        return;
    }
    Activate(std::string(name));
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Scenes own roots only, so the whole tree the object belongs to moves with it.
    GameObject& root = object.root();
    Scene& persistent = PersistentScene();
    if (root.scene_ == &persistent) return;
    // A root that no scene owns yields null here and stays where it is.
    std::unique_ptr<GameObject> owned = root.scene_ ? root.scene_->RemoveRoot(&root) : nullptr;
    if (owned) persistent.AddRoot(std::move(owned));
}

void SceneManager::ProcessLoads() {
    auto& pending = SS().pending;
    for (std::size_t i = 0; i < pending.size();) {
        PendingLoad& load = pending[i];
        if (!load.ready) {
            // Preparation takes three frames: 0.3, 0.6, 0.9.
            const float next = std::min(0.9f, load.op->progress() + 0.3f);
            load.op->SetProgress(next);
            // Even when this turns true, activation waits for the next call, so a caller can see
            // 0.9 for a frame.
            load.ready = next >= 0.9f;
            ++i;
            continue;
        }
        // A load held back keeps its place in the queue but does not block the ones behind it.
        if (!load.op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Keeps the operation alive past the erase, which also invalidates the load reference.
        std::shared_ptr<SceneLoadOperation> op = load.op;
        // Taken off the queue before any outside code runs, because a builder or completion
        // listener may queue further loads and so change the vector.
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        Activate(op->sceneName);
        RunGuarded([&] { return "a completion listener of the load of scene '" + op->sceneName + "'"; },
                   [&] { op->Complete(); });
        return;  // one activation per frame
    }
}

// Drops queued loads without completing them and frees both scenes; registered builders stay. The
// objects go while both scenes are still reachable, so teardown code can ask for either. A root
// added to the active scene while the persistent one empties is freed by the Scene destructor.
void SceneManager::Reset() {
    SS().pending.clear();
    if (SS().active) SS().active->DestroyAllImmediate();
    if (SS().persistent) SS().persistent->DestroyAllImmediate();
    SS().active.reset();
    SS().persistent.reset();
}

}  // namespace engine
