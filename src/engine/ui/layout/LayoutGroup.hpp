#pragma once
// Base of the layout groups: arranges the ACTIVE children that have a RectTransform and do not ignore
// layout, in sibling order (inactive children leave no gap). A group also reports its own min,
// preferred and flexible sizes (padding plus its children), for a parent group or a content size
// fitter. Children are anchored to the group's top-left corner while the group places them.

#include <vector>

#include "engine/ui/core/UITypes.hpp"
#include "engine/ui/layout/LayoutController.hpp"

namespace engine {

class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The children the last layout input saw.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

protected:
    std::uint64_t ComputeSignature() const override;
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top (vertical) or left edge and places it `pos` from it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
