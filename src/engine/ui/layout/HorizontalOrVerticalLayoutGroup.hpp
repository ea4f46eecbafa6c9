#pragma once
// Shared body of the horizontal and vertical layout groups: children one after another along the main
// axis with `spacing` between them, aligned across it by `childAlignment`.
//
// - childControlWidth/Height: the group sets the children's sizes from their layout sizes (min and
//   preferred, then flexible space); otherwise each child keeps its own size.
// - childForceExpandWidth/Height: spare space is shared out as if every child were flexible.
// - reverseArrangement: the last child comes first.

#include "engine/ui/layout/LayoutGroup.hpp"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    std::uint64_t ComputeSignature() const override;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
