/*
 * Links a group to its RectTransform, where the raycaster looks it up, and answers what the
 * enabled groups from an object upward add up to.
 */
#include "engine/ui/graphics/CanvasGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

void CanvasGroup::Awake() {
    RectTransform& rt = RectTransform::Ensure(gameObject());
    // With several groups on one object the first to wake holds the slot, and OnDestroy clears it
    // just for that one.
    if (rt.canvasGroup == nullptr) rt.canvasGroup = this;
}

void CanvasGroup::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->canvasGroup == this) rt->canvasGroup = nullptr;
}

namespace {

template <class F>
void ForGroups(const GameObject& object, F f) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (Component* c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c);
            if (g == nullptr || !g->enabled()) continue;
            if (!f(*g)) return;
            // Tested after f, so the ignoring group itself still counts: an alpha of 0.5 under a
            // parent group at 0.8 gives 0.4, or 0.5 when the inner group ignores its parents.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForGroups(object, [&](CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool ok = true;
    ForGroups(object, [&](CanvasGroup& g) {
        if (!g.interactable) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool ok = true;
    ForGroups(object, [&](CanvasGroup& g) {
        if (!g.blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

}  // namespace engine
