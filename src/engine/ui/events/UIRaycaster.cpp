/*
 * Finds the graphic under a screen point by walking each raycast-enabled root canvas depth first,
 * parents before children and siblings in order. Visit passes the group setting down as an
 * argument and overwrites Walk's best with each hit, so the last hit of the walk is the result.
 * Nothing stops at the first hit, as a later element may cover it.
 */
#include "engine/ui/events/UIRaycaster.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/graphics/CanvasGroup.hpp"
#include "engine/ui/graphics/Graphic.hpp"
#include "engine/ui/graphics/RectMask.hpp"

namespace engine {

namespace {

struct Walk {
    const Canvas* canvas;
    Vector2 point;
    RaycastResult best;
};

// Edges count as inside, and on success `local` holds the point in rt's own coordinates for the
// caller.
bool Inside(const RectTransform& rt, const Canvas& canvas, Vector2 point, Vector2& local) {
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, point, canvas.eventCamera(), local))
        return false;
    const Rect r = rt.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Visit(Walk& w, GameObject& o, bool blocks) {
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Of(o);
    if (rt != nullptr) {
        if (CanvasGroup* group = rt->canvasGroup; group && group->enabled()) {
            // A group with blocksRaycasts off turns hits off beneath it, and a nested group with
            // both ignoreParentGroups and blocksRaycasts on turns them on again. The walk
            // therefore goes on into the children even while blocks is false.
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        }
        if (RectMask* mask = rt->rectMask; mask && mask->enabled()) {
            Vector2 local;
            if (!Inside(*rt, *w.canvas, w.point, local)) {
                // Outside the mask: neither the mask's own graphic nor anything beneath takes the hit.
                return;
            }
        }
        Graphic* g = rt->graphic;
        if (blocks && g && g->enabled() && g->raycastTarget) {
            Vector2 local;
            if (Inside(*rt, *w.canvas, w.point, local) && g->IsRaycastLocationValid(local)) {
                w.best.gameObject = &o;
                w.best.graphic = g;
                w.best.canvas = const_cast<Canvas*>(w.canvas);
                w.best.worldPosition = rt->TransformPoint({local.x, local.y, 0});
            }
        }
    }
    const auto children = o.children();
    for (std::size_t i = 0; i < children.size(); ++i)
        Visit(w, *children[i], blocks);
}

}  // namespace

RaycastResult UIRaycaster::Raycast(Vector2 screenPoint) {
    RaycastResult result;
    for (Canvas* canvas : UISystem::RootCanvases()) {
        if (!canvas->raycastEnabled) continue;
        Walk w{canvas, screenPoint, {}};
        Visit(w, canvas->gameObject(), true);
        if (w.best.isValid()) result = w.best;  // later canvases draw on top
    }
    return result;
}

}  // namespace engine
