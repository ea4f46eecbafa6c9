/*
 * Builds the triangles for an image in one of three ways, picked by OnPopulateMesh from the type
 * and the sprite's border. Simple and Filled draw into DrawingRect, which honours the aspect
 * setting, while Sliced uses the full rectangle. They take their texture coordinates from
 * SpriteUV, which falls back to the whole 0..1 range. Setters skip unchanged values and mark the
 * vertices dirty, and the layout too when the preferred size reads the value.
 */
#include "engine/ui/graphics/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

void UIImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
    SetLayoutDirty();
}
void UIImage::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
    SetLayoutDirty();
}
void UIImage::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    SetVerticesDirty();
}
void UIImage::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void UIImage::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    // Stored as given: the linear fills treat anything but 1 as the left or bottom side, and the
    // radial fill clamps to 0..3.
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void UIImage::SetFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}
void UIImage::SetPreserveAspect(bool preserve) {
    if (preserve == preserveAspect_) return;
    preserveAspect_ = preserve;
    SetVerticesDirty();
}
void UIImage::SetFillCenter(bool fill) {
    if (fill == fillCenter_) return;
    fillCenter_ = fill;
    SetVerticesDirty();
}
void UIImage::SetPixelsPerUnitMultiplier(float m) {
    // Kept above 0 because pixel sizes and borders are divided by it.
    m = std::max(0.01f, m);
    if (m == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = m;
    SetVerticesDirty();
    SetLayoutDirty();
}

const Texture* UIImage::mainTexture() const {
    return sprite_ ? sprite_->texture.get() : nullptr;
}

void UIImage::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the size delta is the full size, independent of the parent's.
    // A 64 pixel wide sprite with a multiplier of 2 becomes 32 units wide.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(
        {sprite_->rect.width / pixelsPerUnitMultiplier_, sprite_->rect.height / pixelsPerUnitMultiplier_});
}

float UIImage::preferredWidth() const {
    if (!sprite_) return 0;
    // A sliced image can shrink until only its borders remain, so it asks for left plus right: 12
    // + 12 pixels at a multiplier of 2 give 12.
    if (type_ == Type::Sliced) return (sprite_->border.x + sprite_->border.z) / pixelsPerUnitMultiplier_;
    return sprite_->rect.width / pixelsPerUnitMultiplier_;
}
float UIImage::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced) return (sprite_->border.y + sprite_->border.w) / pixelsPerUnitMultiplier_;
    return sprite_->rect.height / pixelsPerUnitMultiplier_;
}

Rect UIImage::SpriteUV() const {
    return sprite_ && sprite_->texture ? sprite_->uvRect() : Rect{0, 0, 1, 1};
}

Rect UIImage::DrawingRect() const {
    Rect r = rectTransform().rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect.width <= 0 || sprite_->rect.height <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    const float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform().pivot();
    // A sprite wider in shape than the rectangle is limited by the width, any other by the height,
    // and the pivot shares out the spare room. A square sprite in a 200 x 100 rectangle gets width
    // 100, and a pivot of 0.5 moves x by 50.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void UIImage::OnPopulateMesh(UIMesh& mesh) {
    // Without a border there is nothing to slice, so the sprite is drawn as Simple. The test also
    // guarantees Sliced a non-null sprite.
    if (type_ == Type::Sliced && sprite_ &&
        (sprite_->border.x > 0 || sprite_->border.y > 0 || sprite_->border.z > 0 || sprite_->border.w > 0)) {
        Sliced(mesh);
    } else if (type_ == Type::Filled) {
        Filled(mesh);
    } else {
        Simple(mesh);
    }
}

void UIImage::Simple(UIMesh& mesh) {
    mesh.AddQuad(DrawingRect(), SpriteUV(), color_);
}

void UIImage::Sliced(UIMesh& mesh) {
    const Rect r = rectTransform().rect();
    const Rect uv = SpriteUV();
    const Sprite& s = *sprite_;
    // Border in canvas units, shrunk together when the rectangle is too small for it.
    float bl = s.border.x / pixelsPerUnitMultiplier_, bb = s.border.y / pixelsPerUnitMultiplier_;
    float br = s.border.z / pixelsPerUnitMultiplier_, bt = s.border.w / pixelsPerUnitMultiplier_;
    // One factor for both sides keeps their proportion: 30 + 10 in a width of 20 become 15 + 5.
    // The middle column then has no width and its cells are skipped below.
    if (bl + br > r.width && bl + br > 0) {
        const float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        const float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    const float tw = s.texture ? static_cast<float>(s.texture->width()) : 1;
    const float th = s.texture ? static_cast<float>(s.texture->height()) : 1;
    // Texture coordinates use the unshrunk border, so a squeezed corner still shows all of its
    // art. An 8 pixel border in a 64 pixel texture spans 0.125.
    const float us[4] = {uv.xMin(), uv.xMin() + s.border.x / tw, uv.xMax() - s.border.z / tw, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + s.border.y / th, uv.yMax() - s.border.w / th, uv.yMax()};
    // A 4x4 grid of shared vertices, nine cells.
    const int base = static_cast<int>(mesh.vertices.size());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            mesh.AddVertex({xs[x], ys[y]}, color_, {us[x], vs[y]});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            // Rows hold four vertices, so a + 4 lies above a and a + 1 to its right. The base
            // skips vertices already in the mesh.
            const int a = base + y * 4 + x;
            mesh.AddTriangle(a, a + 4, a + 5);
            mesh.AddTriangle(a + 5, a + 1, a);
        }
    }
}

namespace {

// The point where the ray from the centre at `angle` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    // The ray ends at whichever side it meets first, hence the smaller t. At 45 degrees in a 200 x
    // 100 rectangle the limits are about 141 and 71, so it leaves through the top, 50 right of the
    // centre. Near-zero components are skipped to avoid dividing by them.
    const Vector2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float hx = r.width / 2, hy = r.height / 2;
    float t = 1e30f;
    if (std::fabs(dx) > 1e-7f) t = std::min(t, hx / std::fabs(dx));
    if (std::fabs(dy) > 1e-7f) t = std::min(t, hy / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void UIImage::Filled(UIMesh& mesh) {
    if (fillAmount_ <= 0) return;
    const Rect r = DrawingRect();
    const Rect uv = SpriteUV();
    // Maps a point to the matching place in the sprite, so a partial fill crops the picture
    // instead of squeezing it.
    auto uvAt = [&](Vector2 p) {
        const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv.x + uv.width * fx, uv.y + uv.height * fy};
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            // Origin 1 holds the part against the far edge: 0.25 of a width of 200 covers the last
            // 50 units and the last quarter of the sprite.
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        const Vector2 a = uvAt({part.xMin(), part.yMin()}), b = uvAt({part.xMax(), part.yMax()});
        mesh.AddQuad(part, {a.x, a.y, b.x - a.x, b.y - a.y}, color_);
        return;
    }
    if (fillAmount_ >= 1) {
        mesh.AddQuad(r, uv, color_);
        return;
    }
    // Radial 360: a fan about the centre from the origin edge, through the corners it passes.
    constexpr float kTau = 2 * Mathf::PI;
    static constexpr float kStart[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = kStart[std::clamp(fillOrigin_, 0, 3)];
    const float sweep = fillAmount_ * kTau;
    // Angles grow anticlockwise with y up, so a clockwise sweep runs negative.
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const Vector2 c = r.center();
    // Corners by their distance from the start along the sweep direction.
    std::vector<std::pair<float, Vector2>> points;
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    for (const Vector2& k : corners) {
        float a = std::atan2(k.y - c.y, k.x - c.x);
        float d = (a - start) * dir;
        // fmod keeps the sign, so negative distances are moved up by one turn. For a square filled
        // 0.5 clockwise from the bottom, the bottom-left corner is at 45 degrees and the top-left
        // at 135, while the others, at 225 and 315, lie beyond the sweep of 180.
        d = std::fmod(d, kTau);
        if (d < 0) d += kTau;
        // The bounds are strict because EdgePoint already supplies a corner that falls exactly on
        // the start or the end.
        if (d > 0 && d < sweep) points.emplace_back(d, k);
    }
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vector2> rim;
    rim.push_back(EdgePoint(r, start));
    for (auto& p : points)
        rim.push_back(p.second);
    rim.push_back(EdgePoint(r, start + dir * sweep));
    const int center = mesh.AddVertex(c, color_, uvAt(c));
    int prev = mesh.AddVertex(rim[0], color_, uvAt(rim[0]));
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const int cur = mesh.AddVertex(rim[i], color_, uvAt(rim[i]));
        mesh.AddTriangle(center, prev, cur);
        prev = cur;
    }
}

bool UIImage::IsRaycastLocationValid(Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0 || !sprite_ || !sprite_->texture) return true;
    const Rect r = rectTransform().rect();
    if (r.width <= 0 || r.height <= 0) return false;
    const Rect uv = SpriteUV();
    // Goes from the rectangle to the sprite's part of the texture, then to pixels. For a sprite
    // spanning u 0.5 to 0.75 of a 256 pixel texture, the middle gives u 0.625 and pixel 160.
    const float u = uv.x + uv.width * (local.x - r.x) / r.width;
    const float v = uv.y + uv.height * (local.y - r.y) / r.height;
    const Texture& t = *sprite_->texture;
    const int px = static_cast<int>(u * t.width()), py = static_cast<int>(v * t.height());
    return t.GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
