/*
 * Registers the mask on its object's RectTransform; the first to wake keeps the slot, and only
 * that holder clears it on destruction.
 */
#include "engine/ui/graphics/RectMask.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

void RectMask::Awake() {
    RectTransform& rt = RectTransform::Ensure(gameObject());
    if (rt.rectMask == nullptr) rt.rectMask = this;
}

void RectMask::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->rectMask == this) rt->rectMask = nullptr;
}

}  // namespace engine
