/*
 * Measures children and then places them, with one pair of methods serving both directions:
 * isVertical gives the group's direction and axis the one being worked on. CalcAlongAxis stores
 * the totals that SetChildrenAlongAxis later compares with the real rectangle, so it must run
 * first for the same axis and child list. Both get child sizes from GetChildSizes, which keeps
 * measuring and placing in agreement.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/layout/LayoutUtility.hpp"

namespace engine {

std::uint64_t HorizontalOrVerticalLayoutGroup::ComputeSignature() const {
    std::uint64_t h = LayoutGroup::ComputeSignature();
    h = Mix(h, Bits(spacing));
    h = Mix(h, (childForceExpandWidth ? 1u : 0u) | (childForceExpandHeight ? 2u : 0u) |
                   (childControlWidth ? 4u : 0u) | (childControlHeight ? 8u : 0u) |
                   (reverseArrangement ? 16u : 0u));
    return h;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their slot can grow while they keep their own
    // size and are aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis crosses the group's direction: a horizontal group on axis 1, or a
    // vertical one on axis 0. Sizes then combine by maximum instead of by sum.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after every child, but n children have n - 1 gaps. An empty group added
    // none and stays at its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Rect r = rectTransform().rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int count = static_cast<int>(rectChildren_.size());

    if (alongOtherAxis) {
        const float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner space; another stops at its preferred size. With
            // 180 inside, minimum 50 and preferred 100, the results are 180 and 100. The inner max
            // keeps the bounds ordered, as std::clamp requires, and the minimum wins even if the
            // child then overflows.
            const float hi = flexible > 0 ? size : preferred;
            const float requiredSpace = std::clamp(innerSize, min, std::max(min, hi));
            const float startOffset = GetStartOffset(axis, requiredSpace);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace);
            } else {
                const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
                SetChildAlongAxis(child, axis, startOffset + (requiredSpace - own) * alignmentOnAxis);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    const float surplusSpace = size - totalPreferred_[axis];
    if (surplusSpace > 0) {
        if (totalFlexible_[axis] == 0) {
            // Nothing can absorb the surplus, so the whole run is aligned. Padding is removed here
            // because GetStartOffset adds it again.
            pos = GetStartOffset(
                axis, totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // Space per unit of flexibility: a surplus of 60 over weights 1 and 2 gives 20 per
            // unit, so those children gain 20 and 40.
            itemFlexibleMultiplier = surplusSpace / totalFlexible_[axis];
        }
    }
    // Between the total minimum and preferred sizes, children grow by the same fraction of their
    // own range: totals 100 and 200 in a size of 150 give 0.5. Equal totals skip the division by
    // zero.
    float minMaxLerp = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));

    for (int k = 0; k < count; ++k) {
        const int i = reverseArrangement ? count - 1 - k : k;
        RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignmentOnAxis);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine
