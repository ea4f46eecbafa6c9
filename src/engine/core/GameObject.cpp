/*
 * Keeps an object tree consistent while it is built, reshaped and switched on or off. Create and
 * SetParent first put the owning pointer in its new list and link the transforms, and only then
 * call UpdateActiveInHierarchy, which walks down the subtree and fires Awake, OnEnable and
 * OnDisable where activity really changed. Those hooks can re-enter this code, so flags are set
 * before each call and checked again after it. Changes of shape and of activity are reported to
 * Engine separately, because its update lists are cached against those two versions.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Engine.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"

namespace engine {
namespace {

// Splits "UIRoot/Overlay" into "UIRoot" and a rest of "Overlay". With no slash the rest is empty,
// which callers read as the last step. Both views point into the caller's path, so nothing is
// copied.
std::string_view FirstSegment(std::string_view path, std::string_view& rest) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    transform_ = std::make_unique<Transform>(*this);
}

// Fires no OnDisable or OnDestroy; Engine::FreeNow delivers those before it drops the owning
// pointer. The name and transform outlive this body, so they still exist while children and
// components are destroyed.
GameObject::~GameObject() {
    // Children and components go first, deepest first, so their destructors still see a parent.
    while (!children_.empty())
        children_.pop_back();
    while (!components_.empty())
        components_.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent, bool active) {
    Scene* scene = parent ? parent->scene_ : &SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    // Written directly, not through SetActive, which would treat the still unlinked object as a
    // root and could run activation too early.
    ref.activeSelf_ = active;
    Engine::TreeChanged();
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(std::move(object));
        ref.transform_->LinkUnder(*parent->transform_);
        // activeInHierarchy_ starts false, so this is a real transition only if both the parent
        // and the own flag are active.
        ref.UpdateActiveInHierarchy(parent->activeInHierarchy_);
    } else {
        scene->AddRoot(std::move(object));
        ref.UpdateActiveInHierarchy(true);
    }
    return ref;
}

// "/UIRoot/Overlay" and "UIRoot/Overlay" are the same path. The active scene is searched before
// the persistent one, and a root that matches by name but lacks the rest does not end the search.
GameObject* GameObject::Find(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::string_view rest;
    const std::string_view first = FirstSegment(path, rest);
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()}) {
        for (GameObject* root : scene->rootObjects()) {
            if (root->name_ != first || !root->activeInHierarchy_) continue;
            GameObject* found = rest.empty() ? root : root->FindChild(rest);
            // FindChild ignores activity, so its result has to be checked here.
            if (found && found->activeInHierarchy_) return found;
        }
    }
    return nullptr;
}

// The old transform must live until the last line, since the placement is read from it; the final
// assignment destroys it.
void GameObject::AdoptTransform(std::unique_ptr<Transform> t) {
    // In its place first, so that whatever the setters work out sees the parent.
    t->TakePlaceOf(*transform_);
    t->SetLocalPosition(transform_->localPosition());
    t->SetLocalEulerAngles(transform_->localEulerAngles());
    t->SetLocalScale(transform_->localScale());
    transform_ = std::move(t);
}

// On an inactive object no hook runs here; UpdateActiveInHierarchy delivers Awake and OnEnable at
// the first activation.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::TreeChanged();
    if (activeInHierarchy_) {
        ref.awoken_ = true;
        Engine::CallHook(ref, "Awake", &Component::Awake);
        // Awake may have disabled the component, deactivated the object, or toggled it so that
        // OnEnable already ran; each condition covers one of these.
        if (ref.enabled_ && !ref.enabledCalled_ && activeInHierarchy_) {
            ref.enabledCalled_ = true;
            Engine::CallHook(ref, "OnEnable", &Component::OnEnable);
            if (!ref.started_) Engine::QueueStart(ref);
        }
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Does nothing unless the effective state flips: clearing the own flag of an object under an
// inactive parent fires no hooks and leaves the deactivation count alone.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so hooks see the new state and a nested call can be noticed by
    // the loop below.
    activeInHierarchy_ = now;
    if (!now) ++deactivations_;
    Engine::ActivityChanged();
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            if (!activeInHierarchy_) break;  // a hook deactivated us again
            if (!c.awoken_) {
                c.awoken_ = true;
                Engine::CallHook(c, "Awake", &Component::Awake);
            }
            if (c.enabled_ && !c.enabledCalled_ && activeInHierarchy_) {
                c.enabledCalled_ = true;
                Engine::CallHook(c, "OnEnable", &Component::OnEnable);
                // started_ stays set across later toggles, so Start is not queued again on
                // reactivation.
                if (!c.started_) Engine::QueueStart(c);
            }
        } else {
            if (activeInHierarchy_) break;  // a hook activated us again
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                Engine::CallHook(c, "OnDisable", &Component::OnDisable);
            }
            // Outside the enabledCalled_ test, so routines and named timers of disabled components
            // are stopped too.
            Engine::OnDeactivated(c);
        }
    }
    // Passes the member rather than `now`, because a hook may have reversed the state; children
    // already in that state return at once.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// The caller becomes the owner, and dropping the result frees the subtree. The child's parent_ is
// left as it was, so a caller that keeps the object must set it.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->transform_->Unlink();
    Engine::TreeChanged();
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

// Passing the current parent is allowed and moves the object to the end of its siblings.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Debug::LogError("SetParent: '" + name_ + "' cannot become a child of itself or its descendant");
        return;
    }
    // Read before detaching, while the old parent still determines the world values.
    const Vector3 worldPos = transform_->position();
    const Vector3 worldEuler = transform_->eulerAngles();
    const Vector3 worldScale = transform_->lossyScale();

    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(this) : scene_->RemoveRoot(this);
    if (!self) return;
    parent_ = newParent;
    Engine::TreeChanged();
    if (newParent) {
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
        transform_->LinkUnder(*newParent->transform_);
    } else {
        scene_->AddRoot(std::move(self));
    }
    transform_->MarkDirty();
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetEulerAngles(worldEuler);
        Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent scale is 0, the world value is used undivided.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                   div(worldScale.z, parentScale.z)});
    }
    // Last, so hooks see the final parent, scene and placement. Moving between two active parents
    // fires none.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

int GameObject::GetSiblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return scene_ ? scene_->RootIndex(this) : -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Clamped after removal, so the index is the final position: with A, B, C, D, moving A to 2
    // gives B, C, A, D, and an index of 9 clamps to 3, the end.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), std::move(self));
    if (parent_) parent_->transform_->RelinkChildren(parent_->children());
    Engine::TreeChanged();
    transform_->OnTransformChanged();
}

// Strict: an object is not its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    std::string_view rest;
    const std::string_view first = FirstSegment(path, rest);
    for (auto& c : children_) {
        if (c->name_ != first) continue;
        if (rest.empty()) return c.get();
        // Sibling names may repeat, so a failed descent goes on to the next match: for "A/B", a
        // second A is tried when the first has no B.
        if (GameObject* found = c->FindChild(rest)) return found;
    }
    return nullptr;
}

// The whole path is tried from this level before going deeper, so a direct child wins over a
// deeper match inside an earlier sibling. "Panel/Icon" can thus begin at any depth.
GameObject* GameObject::FindDeepChild(std::string_view nameOrPath) const {
    if (GameObject* direct = FindChild(nameOrPath)) return direct;
    for (auto& c : children_)
        if (GameObject* found = c->FindDeepChild(nameOrPath)) return found;
    return nullptr;
}

bool GameObject::SendMessage(std::string_view name, bool requireReceiver) {
    bool any = false;
    // Index loop: an action may add components. What one throws ends that action only.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        RunGuarded(
            [&] {
                return "message '" + std::string(name) + "' to " + TypeName(typeid(c)) + " on '" + name_ +
                       "'";
            },
            [&] { any = c.CallAction(name) || any; });
    }
    if (!any && requireReceiver)
        Debug::LogError("SendMessage '" + std::string(name) + "' has no receiver on '" + name_ + "'");
    return any;
}

}  // namespace engine
