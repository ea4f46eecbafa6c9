/*
 * Keeps a cached mesh that is built on demand: a dirty flag, a new rectangle version or a
 * subclass's NeedsRebuild makes the next mesh() call repopulate it, multiply in the tint, run the
 * enabled modifiers and raise meshVersion_. Colour fades feed the same path, with Update moving
 * the tint and marking the mesh dirty.
 */
#include "engine/ui/graphics/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::Awake() {
    RectTransform& rt = RectTransform::Ensure(gameObject());
    // The first graphic to wake on an object keeps the slot, and OnDestroy empties it only for its
    // holder.
    if (rt.graphic == nullptr) rt.graphic = this;
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}

void Graphic::OnDestroy() {
    if (auto* rt = RectTransform::Of(gameObject()); rt && rt->graphic == this) rt->graphic = nullptr;
}

const Texture* Graphic::drawTexture() {
    const Texture* t = mainTexture();
    for (Component* c : gameObject().components())
        if (auto* m = dynamic_cast<IMeshModifier*>(c); m && c->enabled()) t = m->ModifyTexture(t);
    return t;
}

bool Graphic::NeedsMeshRebuild() const {
    return verticesDirty_ || rectTransform().rectVersion() != lastRectVersion_ || NeedsRebuild();
}

const UIMesh& Graphic::mesh() {
    RectTransform& rt = rectTransform();
    if (verticesDirty_ || rt.rectVersion() != lastRectVersion_ || NeedsRebuild()) {
        // Flag and version are settled before filling, so a change marked while the mesh is being
        // built still causes another rebuild.
        verticesDirty_ = false;
        lastRectVersion_ = rt.rectVersion();
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        // The tint goes in before the modifiers, so they work on tinted colours.
        if (!(tint_ == Color::white()))
            for (auto& v : mesh_.vertices)
                v.color = v.color * tint_;
        for (Component* c : gameObject().components())
            if (auto* m = dynamic_cast<IMeshModifier*>(c); m && c->enabled()) m->ModifyMesh(mesh_);
        ++meshVersion_;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(rectTransform().rect(), {0, 0, 1, 1}, color_);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale) {
    // Zero or negative durations apply at once, which also keeps Update from dividing by zero.
    if (duration <= 0) {
        fading_ = false;
        if (!(tint_ == target)) {
            tint_ = target;
            SetVerticesDirty();
        }
        return;
    }
    // Starting from the current tint lets a new fade take over a running one without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeTime_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float t = Mathf::Clamp01(fadeTime_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1) fading_ = false;
    SetVerticesDirty();
}

}  // namespace engine
