/*
 * Gathers the children a group arranges, stores the totals it reports and turns alignment and
 * padding into child positions. The horizontal input pass rebuilds the child list, and the passes
 * after it work from that same list, so overrides must call the base version first.
 */
#include "engine/ui/layout/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine {

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        RectTransform* rt = RectTransform::Of(*child);
        if (rt == nullptr || LayoutUtility::IgnoresLayout(*rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

std::uint64_t LayoutGroup::ComputeSignature() const {
    std::uint64_t h = LayoutController::ComputeSignature();
    h = Mix(h, Bits(padding.left));
    h = Mix(h, Bits(padding.right));
    h = Mix(h, Bits(padding.top));
    h = Mix(h, Bits(padding.bottom));
    h = Mix(h, static_cast<std::uint64_t>(childAlignment));
    return h;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorX(childAlignment) : AnchorFromTop(childAlignment);
}

// Splits the spare space by the alignment fraction, then adds the leading padding. With 400
// available, 300 required, padding of 10 on each side and a fraction of 0.5, the surplus is 80 and
// the offset 10 + 40 = 50. When content is too large the surplus is negative, and a positive
// fraction moves the start back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const Rect r = rectTransform().rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    const float size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

}  // namespace engine
