/*
 * Fills a quad's corner arrays and, in Draw, converts its colours to device form and passes
 * everything to EmitQuad. Index i of positions, uvs and colors describes the same corner, so both
 * rectangle setters must keep one corner order.
 */
#include "engine/render/QuadRenderer.hpp"

#include "engine/render/QuadEmitter.hpp"

namespace engine {

void QuadRenderer::SetRect(Rect r) {
    positions[0] = {r.xMin(), r.yMin(), 0};
    positions[1] = {r.xMin(), r.yMax(), 0};
    positions[2] = {r.xMax(), r.yMax(), 0};
    positions[3] = {r.xMax(), r.yMin(), 0};
}

// Follows the corner order of SetRect; another order would turn or mirror the image on the quad.
void QuadRenderer::SetUVRect(Rect r) {
    uvs[0] = {r.xMin(), r.yMin()};
    uvs[1] = {r.xMin(), r.yMax()};
    uvs[2] = {r.xMax(), r.yMax()};
    uvs[3] = {r.xMax(), r.yMin()};
}

void QuadRenderer::SetColor(Color c) {
    for (auto& k : colors)
        k = c;
}

void QuadRenderer::Draw(const CameraView& view) {
    DeviceVertex cols[4];
    for (int i = 0; i < 4; ++i)
        ToDeviceColor(colors[i], cols[i]);
    EmitQuad(texture ? texture.get() : Graphics::WhiteTexture(), transform().localToWorld(), view, positions,
             uvs, cols);
}

}  // namespace engine
