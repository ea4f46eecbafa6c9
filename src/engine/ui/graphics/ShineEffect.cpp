/*
 * Adds a slanted band of colour to the graphic's mesh while a sweep is running. Update turns
 * elapsed unscaled time into a phase and marks the graphic dirty; the rebuild then calls
 * ModifyMesh, which places the band by that phase, clips it to the graphic's face and appends it
 * as an untextured section. A negative phase means no band.
 */
#include "engine/ui/graphics/ShineEffect.hpp"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"

namespace engine {

void ShineEffect::Dirty() {
    if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void ShineEffect::OnEnable() {
    // Restarting the clock makes a sweep begin as soon as the effect is enabled.
    time_ = 0;
    Dirty();
}

void ShineEffect::OnDisable() {
    phase_ = -1;
    Dirty();
}

void ShineEffect::Update() {
    time_ += Time::unscaledDeltaTime();
    // A cycle is never shorter than a sweep, so a small interval can't cut one off. With the
    // defaults, time 2.8 gives t = 0.3 and phase 0.5.
    const float cycle = std::max(interval, duration);
    const float t = cycle > 0 ? std::fmod(time_, cycle) : 0;
    const float phase = duration > 0 && t < duration ? t / duration : -1;
    // Each frame of a sweep needs a rebuild, and so does the first frame after it, to remove the
    // band. Between sweeps the phase stays at -1 and the cached mesh is left alone.
    if (phase != phase_ || phase >= 0) {
        phase_ = phase;
        Dirty();
    }
}

namespace {

// Clips a convex polygon to an axis-aligned rectangle (Sutherland-Hodgman).
std::vector<Vector2> Clip(std::vector<Vector2> poly, const Rect& r) {
    // One pass handles one side of the rectangle: inside corners are kept and a point is added
    // where an edge crosses the side. An empty polygon skips the loop, so the modulo never sees
    // zero.
    auto clipEdge = [&](auto inside, auto intersect) {
        std::vector<Vector2> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            // The ends lie on different sides here, so their coordinates differ and the division
            // in atX or atY is not by zero.
            if (ia != ib) out.push_back(intersect(a, b));
        }
        poly = std::move(out);
    };
    auto atX = [](Vector2 a, Vector2 b, float x) {
        const float t = (x - a.x) / (b.x - a.x);
        return Vector2{x, a.y + (b.y - a.y) * t};
    };
    auto atY = [](Vector2 a, Vector2 b, float y) {
        const float t = (y - a.y) / (b.y - a.y);
        return Vector2{a.x + (b.x - a.x) * t, y};
    };
    clipEdge([&](Vector2 p) { return p.x >= r.xMin(); },
             [&](Vector2 a, Vector2 b) { return atX(a, b, r.xMin()); });
    clipEdge([&](Vector2 p) { return p.x <= r.xMax(); },
             [&](Vector2 a, Vector2 b) { return atX(a, b, r.xMax()); });
    clipEdge([&](Vector2 p) { return p.y >= r.yMin(); },
             [&](Vector2 a, Vector2 b) { return atY(a, b, r.yMin()); });
    clipEdge([&](Vector2 p) { return p.y <= r.yMax(); },
             [&](Vector2 a, Vector2 b) { return atY(a, b, r.yMax()); });
    return poly;
}

}  // namespace

void ShineEffect::ModifyMesh(UIMesh& mesh) {
    if (phase_ < 0 || !isActiveAndEnabled()) return;
    auto* graphic = gameObject().GetComponent<Graphic>();
    if (!graphic || mesh.vertices.empty()) return;
    Rect r = graphic->rectTransform().rect();
    if (auto* img = dynamic_cast<UIImage*>(graphic);
        img && img->sprite() && img->type() == UIImage::Type::Sliced) {
        const Vector4 b = img->sprite()->border;
        const float m = img->pixelsPerUnitMultiplier();
        // The border is left, bottom, right, top, divided by the multiplier: a width of 100 with
        // 10 on both sides and m = 2 leaves 90.
        r = {r.x + b.x / m, r.y + b.y / m, r.width - (b.x + b.z) / m, r.height - (b.y + b.w) / m};
    }
    if (r.width <= 0 || r.height <= 0) return;
    const float lean = std::tan(angle * Mathf::Deg2Rad) * r.height;
    const float bandW = width * r.width;
    const float travel = r.width + bandW + std::fabs(lean);
    // The band starts just outside the left edge and ends just outside the right. For width 200,
    // band 50 and lean 20, travel is 270 and x runs from -70 to 200 relative to xMin. A negative
    // lean needs no extra room at the start, hence the max.
    const float x = r.xMin() - bandW - std::max(lean, 0.0f) + travel * phase_;
    const std::vector<Vector2> band =
        Clip({{x, r.yMin()}, {x + bandW, r.yMin()}, {x + bandW + lean, r.yMax()}, {x + lean, r.yMax()}}, r);
    if (band.size() < 3) return;
    // The mesh so far keeps the graphic's texture; the band draws untextured after it.
    if (mesh.sections.empty())
        mesh.sections.push_back({graphic->drawTexture(), 0, static_cast<int>(mesh.vertices.size()), 0,
                                 static_cast<int>(mesh.indices.size())});
    // Both counts are read before the band is added, so its section covers exactly its own
    // vertices and indices.
    const int firstVertex = static_cast<int>(mesh.vertices.size());
    const int firstIndex = static_cast<int>(mesh.indices.size());
    Color c = color;
    // The band fades with the graphic's own alpha; the tint is not applied to it.
    c.a *= graphic->color().a;
    for (const Vector2& p : band)
        mesh.AddVertex(p, c, {0.5f, 0.5f});
    // The clipped shape is convex, so a fan from its first corner fills it: five corners give
    // three triangles.
    for (std::size_t i = 1; i + 1 < band.size(); ++i)
        mesh.AddTriangle(firstVertex, firstVertex + static_cast<int>(i),
                         firstVertex + static_cast<int>(i) + 1);
    mesh.sections.push_back({nullptr, firstVertex, static_cast<int>(band.size()), firstIndex,
                             static_cast<int>(mesh.indices.size()) - firstIndex});
}

}  // namespace engine
