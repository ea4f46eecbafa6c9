#pragma once
// Scenes: named builders that create a set of root objects. One scene is active at a time; objects
// marked with DontDestroyOnLoad live in a separate persistent scene and survive scene loads.
//
// A background load (LoadSceneAsync) prepares over a few frames, its progress rising to 0.9, and
// holds there while `allowSceneActivation` is false. Once allowed, at the start of a frame the old
// active scene's objects are destroyed, the new scene is built (creation hooks run inside the build),
// it becomes active, and the operation completes (its `completed` event fires after activation).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/PtrRange.hpp"
#include "engine/time/AsyncOperation.hpp"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    PtrRange<GameObject> rootObjects() const { return PtrRange<GameObject>(roots_); }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Frees every root object now (their OnDisable/OnDestroy hooks run).
    void DestroyAllImmediate();

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;
    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
    int RootIndex(const GameObject* object) const;

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneLoadOperation : public AsyncOperation {
public:
    std::string sceneName;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    static Scene& GetActiveScene();
    static Scene& PersistentScene();

    // Loads a scene in place of the active one at the start of the next frame.
    static std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name);
    // Background load; see the header comment. Unknown names log an error and return null.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Builds and activates a scene at once (start-up and tests), destroying the active scene's objects.
    static void LoadSceneImmediate(std::string_view name);

    // Marks a root object (or the root of the given object) to survive scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Advances pending loads; called by the frame loop at the start of a frame.
    static void ProcessLoads();
    // Destroys every scene and forgets pending loads (registered builders are kept).
    static void Reset();
};

}  // namespace engine
