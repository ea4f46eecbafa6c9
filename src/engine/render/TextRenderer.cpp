#include "engine/render/TextRenderer.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace engine {

Font* TextRenderer::ResolvedFont() {
    if (font) return font.get();
    auto f = Font::Default(fontSize, bold);
    return f.get();  // the default fonts are kept alive by their cache
}

void TextRenderer::Draw(const CameraView& view) {
    if (text.empty() || color.a <= 0.0f) return;
    Font* f = ResolvedFont();
    if (!f) return;
    const int a = static_cast<int>(anchor);
    const int column = a % 3, row = a / 3;  // column: left, centre, right; row: upper, middle, lower
    const Vector2 size = f->MeasureText(text);
    // Lay out each line in font pixels (y down from the box top), aligned within the box.
    vertices_.clear();
    indices_.clear();
    float lineTop = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view line(text.data() + start,
                                    (nl == std::string::npos ? text.size() : nl) - start);
        const float w = f->MeasureLine(line);
        const float x = column == 0 ? 0.0f : column == 1 ? (size.x - w) * 0.5f : size.x - w;
        f->GlyphQuads(line, {x, lineTop}, color, vertices_, indices_);
        if (nl == std::string::npos) break;
        start = nl + 1;
        lineTop += f->LineHeight();
    }
    if (indices_.empty()) return;
    // Font pixels to local units: the anchor point at the origin, y up.
    const float ax = column == 0 ? 0.0f : column == 1 ? size.x * 0.5f : size.x;
    const float ay = row == 0 ? 0.0f : row == 1 ? size.y * 0.5f : size.y;
    const Affine& m = transform().localToWorld();
    device_.resize(vertices_.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        const Vector3 local{(v.position.x - ax) * characterSize, (ay - v.position.y) * characterSize, 0};
        const Vector3 w = m.MultiplyPoint(local);
        DeviceVertex& d = device_[i];
        d.x = view.ToTargetX(w.x);
        d.y = view.ToTargetY(w.y);
        ToDeviceColor(v.color, d);
        d.u = v.uv.x;
        d.v = 1.0f - v.uv.y;
        x0 = std::min(x0, d.x);
        x1 = std::max(x1, d.x);
        y0 = std::min(y0, d.y);
        y1 = std::max(y1, d.y);
    }
    if (!view.Overlaps(x0, y0, x1, y1)) return;
    Graphics::DrawDeviceGeometry(f->texture(), device_.data(), static_cast<int>(device_.size()),
                                 indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
