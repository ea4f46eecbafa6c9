/*
 * Resizes the object's own rectangle, one axis at a time, to the size LayoutUtility resolves from
 * its layout elements, which must be calculated first.
 */
#include "engine/ui/layout/ContentSizeFitter.hpp"

#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine {

std::uint64_t ContentSizeFitter::ComputeSignature() const {
    std::uint64_t h = LayoutController::ComputeSignature();
    // Packs both modes without overlap, vertical four bits higher: MinSize (1) across with
    // PreferredSize (2) down mixes in 0x21.
    return Mix(h, static_cast<std::uint64_t>(horizontalFit) | static_cast<std::uint64_t>(verticalFit) << 4);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = rectTransform();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                 size);
}

}  // namespace engine
