/*
 * Multiplies a graphic's vertex colours by a tint in ModifyMesh, and marks the vertices dirty when
 * the tint is set, enabled or disabled.
 */
#include "engine/ui/graphics/ColorEffect.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

void ColorEffect::Dirty() {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void ColorEffect::SetEffectColor(Color c) {
    color_ = c;
    Dirty();
}

void ColorEffect::OnEnable() {
    Dirty();
}
void ColorEffect::OnDisable() {
    // The mesh must be rebuilt to lose the tint already multiplied into it.
    Dirty();
}

void ColorEffect::ModifyMesh(UIMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    for (UIVertex& v : mesh.vertices)
        v.color = v.color * color_;
}

}  // namespace engine
