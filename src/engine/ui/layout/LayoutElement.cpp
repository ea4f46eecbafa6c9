/*
 * Hashes the override settings for change detection and manages the RectTransform's pointer to one
 * such element.
 */
#include "engine/ui/layout/LayoutElement.hpp"

#include <cstring>

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

std::uint64_t LayoutElement::version() const {
    // The enabled flag is included because a disabled element no longer affects layout, though its
    // values stay the same.
    const float values[] = {
        minWidthValue,          minHeightValue,      preferredWidthValue,        preferredHeightValue,
        flexibleWidthValue,     flexibleHeightValue, ignoreLayout ? 1.0f : 0.0f, static_cast<float>(priority),
        enabled() ? 1.0f : 0.0f};
    std::uint64_t h = 1469598103934665603ULL;
    for (float f : values) {
        std::uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        h = (h ^ u) * 1099511628211ULL;
    }
    return h;
}

void LayoutElement::Awake() {
    RectTransform& rt = RectTransform::Ensure(gameObject());
    // The first element to wake keeps the slot; OnDestroy clears it only for that owner.
    if (rt.layoutElement == nullptr) rt.layoutElement = this;
}

void LayoutElement::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->layoutElement == this)
        rt->layoutElement = nullptr;
}

}  // namespace engine
