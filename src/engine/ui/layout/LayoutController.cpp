/*
 * Registers enabled controllers with UISystem and hashes the inputs that decide whether their
 * layout must run again. Enabling also forces a run, whatever the stored signature says. The hash
 * here covers the object and its direct children only, and subclasses mix their settings into it.
 */
#include "engine/ui/layout/LayoutController.hpp"

#include <cstring>

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine {

RectTransform& LayoutController::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

void LayoutController::OnEnable() {
    RectTransform::Ensure(gameObject());
    UISystem::EnsureInstalled();
    UISystem::RegisterLayoutController(*this);
    registered_ = true;
    forced_ = true;
}

void LayoutController::OnDisable() {
    // OnDestroy makes the same check, so a controller disabled before destruction is unregistered
    // once.
    if (registered_) UISystem::UnregisterLayoutController(*this);
    registered_ = false;
}

void LayoutController::OnDestroy() {
    if (registered_) UISystem::UnregisterLayoutController(*this);
    registered_ = false;
}

// Copies the exact bit pattern, so fractional changes count; a cast to integer would drop them.
std::uint64_t LayoutController::Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

namespace {

// Mix and Bits are protected members, so this free function receives them as pointers.
std::uint64_t ElementState(std::uint64_t h, const RectTransform& rt,
                           std::uint64_t (*mix)(std::uint64_t, std::uint64_t), std::uint64_t (*bits)(float)) {
    const Rect r = rt.rect();
    h = mix(h, bits(r.width));
    h = mix(h, bits(r.height));
    h = mix(h, bits(rt.sizeDelta().x));
    h = mix(h, bits(rt.sizeDelta().y));
    if (rt.graphic) h = mix(h, rt.graphic->layoutVersion());
    if (rt.layoutElement) h = mix(h, rt.layoutElement->version());
    return h;
}

}  // namespace

std::uint64_t LayoutController::ComputeSignature() const {
    std::uint64_t h = 1469598103934665603ULL;
    const GameObject& o = gameObject();
    if (const RectTransform* rt = RectTransform::Of(o)) h = ElementState(h, *rt, &Mix, &Bits);
    for (const GameObject* child : o.children()) {
        // The address identifies the child, and mixing in sequence makes a reordering of siblings
        // change the hash too.
        h = Mix(h, reinterpret_cast<std::uintptr_t>(child));
        h = Mix(h, child->activeSelf() ? 1 : 2);
        if (const RectTransform* crt = RectTransform::Of(*child)) h = ElementState(h, *crt, &Mix, &Bits);
    }
    return h;
}

}  // namespace engine
