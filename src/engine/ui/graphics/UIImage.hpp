#pragma once
// Shows a sprite (or a plain colour without one) over the rectangle.
//
// Types:
// - Simple: the sprite stretched over the rectangle (fitted inside it, about the pivot, with
//   `preserveAspect`).
// - Sliced: nine-slice on the sprite's border; the corners keep their size (border pixels divided
//   by `pixelsPerUnitMultiplier`, shrunk together when the rectangle is smaller), the edges and
//   the centre (unless `fillCenter` is off) stretch.
// - Filled: only the `fillAmount` (0..1) part shows: Horizontal from the left or right, Vertical
//   from the bottom or top, Radial360 a pie swept from the `fillOrigin` edge (clockwise by default)
//   about the centre.
// With `alphaHitTestMinimumThreshold` above 0, pointer hits on sprite pixels less opaque than it
// pass through.

#include <memory>

#include "engine/ui/graphics/Graphic.hpp"

namespace engine {

struct Sprite;

class UIImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial360 Bottom 0,
    // Right 1, Top 2, Left 3.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m);
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    const Texture* mainTexture() const override;
    bool IsRaycastLocationValid(Vector2 localPoint) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    Rect DrawingRect() const;
    Rect SpriteUV() const;
    void Simple(UIMesh& mesh);
    void Sliced(UIMesh& mesh);
    void Filled(UIMesh& mesh);

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
