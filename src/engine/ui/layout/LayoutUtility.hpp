#pragma once
// Reads the layout sizes of an object from its ILayoutElement components: for each size the element
// with the highest priority that has an opinion (>= 0) wins; none gives 0. The preferred size is at
// least the minimum size.

#include "engine/ui/core/RectTransform.hpp"

namespace engine {

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    // True when the object takes no part in its parent's layout group.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
