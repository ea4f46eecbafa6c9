/*
 * Recolours the finished mesh of the graphic on the same object. Set and the enable hooks only
 * mark that graphic dirty; the blend runs when its mesh is next rebuilt.
 */
#include "engine/ui/graphics/GradientEffect.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace engine {

void GradientEffect::Dirty() {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void GradientEffect::Set(Color from, Color to, Direction direction) {
    from_ = from;
    to_ = to;
    direction_ = direction;
    Dirty();
}

void GradientEffect::OnEnable() {
    Dirty();
}
void GradientEffect::OnDisable() {
    Dirty();
}

void GradientEffect::ModifyMesh(UIMesh& mesh) {
    if (!isActiveAndEnabled() || mesh.vertices.empty()) return;
    const bool vertical = direction_ == Direction::Vertical;
    float lo = 1e30f, hi = -1e30f;
    for (const UIVertex& v : mesh.vertices) {
        const float p = vertical ? v.position.y : v.position.x;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    // The ends come from the vertices, not the rectangle: with y running from 10 to 30, a vertex
    // at 15 gets t = 0.25. A zero span gives t = 0, so `from_` applies throughout.
    const float span = hi - lo;
    for (UIVertex& v : mesh.vertices) {
        const float p = vertical ? v.position.y : v.position.x;
        const float t = span > 0 ? (p - lo) / span : 0;
        v.color = v.color * Color::Lerp(from_, to_, t);
    }
}

}  // namespace engine
