#pragma once
// A scene object: a name, an own active flag, a parent, ordered children, a transform and owned
// components. The scene owns root objects; an object owns its children and components.
//
// Active in the hierarchy = own flag set and every ancestor active. Deactivating an object ends the
// step routines and named timers of every component beneath it, and the one-shot timers and tweens
// bound to it or to an object beneath it (unless a timer was bound to end on destruction only).
//
// Structure changes:
// - Destroy() marks the object; it is freed in the frame's deferred-destroy pass (it still counts as
//   a child, and its Refs stay valid, until then). DestroyImmediate() frees at once: use it for pools
//   and tests, never on an object whose hooks are running.
// - SetParent appends the object as the parent's last child.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/PtrRange.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene when parent is null.
    static GameObject& Create(std::string name, GameObject* parent = nullptr, bool active = true);
    // Finds an object by "/" path from the roots of the loaded scenes ("UIRoot/Overlay"); only objects
    // active in the hierarchy are found. Null when absent.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // How many times the object has stopped being active in the hierarchy (its own flag or an
    // ancestor's). Work bound to the object that must end on deactivation (one-shot timers, tweens)
    // remembers it and ends once it has moved, even if the object was activated again since.
    std::uint32_t deactivationCount() const { return deactivations_; }

    int layer = 0;
    std::string tag;

    Transform& transform() const { return *transform_; }
    // Replaces the transform with a subclass (a RectTransform), keeping the local placement.
    template <class T, class... Args>
    T& ReplaceTransform(Args&&... args) {
        auto t = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *t;
        AdoptTransform(std::move(t));
        return ref;
    }

    // ---- Hierarchy ----
    GameObject* parent() const { return parent_; }
    PtrRange<GameObject> children() const { return PtrRange<GameObject>(children_); }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Moves under `newParent` (null: a root of this object's scene) as its last child. With
    // `worldPositionStays` the world position is kept, else the local placement is.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const GameObject& ancestor) const;
    GameObject& root();
    Scene* scene() const { return scene_; }

    // Direct child by name; a "/"-separated path walks down several levels. Inactive objects count.
    GameObject* FindChild(std::string_view nameOrPath) const;
    // Depth-first search of the whole subtree (this object excluded) for a name or path.
    GameObject* FindDeepChild(std::string_view nameOrPath) const;

    // ---- Components ----
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Component& base = *c;
        base.hasUpdate_ = DeclaresUpdate<T>();
        base.hasLateUpdate_ = DeclaresLateUpdate<T>();
        AttachComponent(std::move(c));
        return ref;
    }
    // Whether T or a base between it and Component declares Update (LateUpdate): a type that only
    // inherits Component's empty one names it as a member of Component. When the name cannot be
    // looked at from here (not public, overloaded), it counts as declared.
    template <class T>
    static constexpr bool DeclaresUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool DeclaresLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isPendingDestroy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto* child : children())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then each ancestor.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    PtrRange<Component> components() const { return PtrRange<Component>(components_); }

    // Calls the action `name` on every component of this object that registered it (see
    // Component::RegisterAction). Logs an error when none did and `requireReceiver` is set. What an
    // action throws is logged with the message and the component, and ends that action only.
    bool SendMessage(std::string_view name, bool requireReceiver = false);

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    GameObject(std::string name, Scene* scene);

    void AdoptTransform(std::unique_ptr<Transform> t);
    void AttachComponent(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children())
            child->CollectInChildren<T>(out, includeInactive);
    }
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    std::uint32_t deactivations_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Transform> transform_;
};

// Marks for destruction at the end of the frame (null is ignored).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Frees at once; see the header comment.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

}  // namespace engine
