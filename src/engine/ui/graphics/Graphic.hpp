#pragma once
// Base of everything a canvas draws (images, raw images, labels).
//
// A graphic builds its mesh in local coordinates (OnPopulateMesh), then the mesh modifiers on the same
// object (shine, tint, grey, gradient) change it, in component order. The mesh is rebuilt only when
// marked dirty (colour, sprite, text, ...) or when the rectangle's size changes; moving the element
// only re-transforms the cached vertices. Graphics draw in hierarchy order within their canvas: a
// later sibling draws on top of an earlier one, a child on top of its parent.
//
// A graphic with `raycastTarget` set takes pointer hits inside its rectangle (see EventSystem).

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/graphics/UIMesh.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"

namespace engine {

class Canvas;
class RectTransform;
class Texture;

// A component on the graphic's object that changes its mesh (and optionally its texture).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    virtual const Texture* ModifyTexture(const Texture* texture) { return texture; }
};

class Graphic : public Component, public ILayoutElement {
public:
    Graphic() = default;

    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas among the ancestors (null when the graphic is not under one).
    Canvas* canvas() const;

    // The texture the mesh samples; null draws untextured (white).
    virtual const Texture* mainTexture() const { return nullptr; }
    // The texture after the mesh modifiers (a grey copy, ...).
    const Texture* drawTexture();

    // Marks the mesh for rebuilding before the next draw.
    void SetVerticesDirty() { verticesDirty_ = true; }
    // Tells the layout system that the preferred sizes changed.
    void SetLayoutDirty() { ++layoutVersion_; }
    std::uint64_t layoutVersion() const { return layoutVersion_; }

    // The mesh in local coordinates, rebuilt when needed.
    const UIMesh& mesh();
    bool NeedsMeshRebuild() const;
    std::uint64_t meshVersion() const { return meshVersion_; }

    // True when the local point (in the rectangle's coordinates) takes a hit; the rectangle test is
    // done by the caller.
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }

    // A tint multiplied into the colour, faded to `target` over `duration` seconds (real seconds
    // when `ignoreTimeScale`). Selectable colour transitions use it; `color` itself is untouched.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    // The scale of the root canvas this graphic was last drawn on (0: not drawn yet); saves labels
    // the walk up to their canvas.
    float canvasScaleHint = 0;

    // Screen-space cache kept by the canvas renderer.
    struct ScreenCache {
        std::uint64_t meshVersion = 0, transformVersion = 0, mappingVersion = 0;
        std::vector<UIVertex> vertices;
        Rect bounds;
    };
    ScreenCache screenCache;

protected:
    // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(UIMesh& mesh);
    // Subclasses that depend on more than the rectangle size (the canvas scale for text) say so.
    virtual bool NeedsRebuild() const { return false; }

    Color color_ = Color::white();
    Color tint_ = Color::white();

private:
    bool verticesDirty_ = true;
    std::uint64_t lastRectVersion_ = 0;
    std::uint64_t meshVersion_ = 0;
    std::uint64_t layoutVersion_ = 1;
    UIMesh mesh_;
    // Colour cross-fade.
    Color fadeFrom_, fadeTo_;
    float fadeTime_ = 0, fadeDuration_ = 0;
    bool fadeUnscaled_ = true, fading_ = false;
};

}  // namespace engine
