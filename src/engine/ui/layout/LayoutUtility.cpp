/*
 * Scans an object's components afresh for each size asked for and picks one winner, so nothing is
 * cached here and the elements' calculated values must already be current.
 */
#include "engine/ui/layout/LayoutUtility.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/layout/LayoutElement.hpp"

namespace engine {
namespace {

template <class Getter>
float Resolve(const RectTransform& rect, Getter get) {
    float best = -1;
    // Starts far below ordinary priorities, so an element with a negative priority can still win.
    int bestPriority = -1 << 30;
    for (Component* c : rect.gameObject().components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (e == nullptr || !c->enabled()) continue;
        // An element that ignores layout also loses its say over its own object's sizes.
        if (auto* le = dynamic_cast<LayoutElement*>(c); le && le->ignoreLayout) continue;
        const float v = get(*e);
        // Skipped before the priority check, so a high-priority element without an opinion doesn't
        // hide a lower one.
        if (v < 0) continue;
        const int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            // On a tie the larger size wins, whatever the component order.
            best = std::max(best, v);
        }
    }
    return std::max(best, 0.0f);
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Resolve(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float pref = axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                 : Resolve(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // A minimum of 80 with a preferred size of 50 gives 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Resolve(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Resolve(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    return rect.layoutElement && rect.layoutElement->enabled() && rect.layoutElement->ignoreLayout;
}

}  // namespace engine
