#pragma once
// Helpers over the object tree: a search for a named descendant, and the snapping of a vertical scroll
// view to one of its items. Main thread only.

#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

class Extensions {
public:
    // The parent's own child look-up first (a name, or a "/"-separated path of child names); when that
    // finds nothing, each child in sibling order is searched the same way, recursively, and the first
    // hit wins. A direct child of the name therefore wins over a deeper one. Null when nothing matches.
    // Inactive objects count.
    static engine::GameObject* FindDeepChild(const engine::GameObject& aParent, std::string_view aName);

    // Sets the scroll view's vertical normalised position (1 = top, 0 = bottom) to 1 - (the child's
    // index among its siblings) / (the number of children of the scroll view's content). Nothing when
    // the scroll view has no content or the content no children.
    static void SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child);
};
