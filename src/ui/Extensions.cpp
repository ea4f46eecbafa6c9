/*
 * Searches the object tree by name, depth first, and turns an item's sibling index into a scroll
 * position.
 */
#include "ui/Extensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"

engine::GameObject* Extensions::FindDeepChild(const engine::GameObject& aParent, std::string_view aName) {
    if (engine::GameObject* direct = aParent.FindChild(aName)) return direct;
    for (const engine::GameObject* child : aParent.children())
        if (engine::GameObject* found = FindDeepChild(*child, aName)) return found;
    return nullptr;
}

void Extensions::SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child) {
    const engine::RectTransform* content = scroller.content();
    if (content == nullptr) return;
    const int count = content->gameObject().childCount();
    // Also keeps the division below from having a zero divisor.
    if (count == 0) return;
    const int index = child.gameObject().GetSiblingIndex();
    // With 5 items, index 0 gives 1 (the top) and index 4 gives 0.2, so an item of the content
    // never yields 0.
    scroller.SetVerticalNormalizedPosition(1.0f - static_cast<float>(index) / static_cast<float>(count));
}
