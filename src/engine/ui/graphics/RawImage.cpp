/*
 * Draws one quad showing the chosen part of a texture and reports that part's pixel size as the
 * preferred size, which is why both setters mark mesh and layout dirty.
 */
#include "engine/ui/graphics/RawImage.hpp"

#include <cmath>

#include "engine/render/Texture.hpp"
#include "engine/ui/core/RectTransform.hpp"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetLayoutDirty();
}

void RawImage::SetUVRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
    SetLayoutDirty();
}

float RawImage::preferredWidth() const {
    // The absolute value allows for mirrored UVs: 200 pixels at a UV width of -0.5 still prefer
    // 100.
    return texture_ ? texture_->width() * std::fabs(uvRect_.width) : 0;
}
float RawImage::preferredHeight() const {
    return texture_ ? texture_->height() * std::fabs(uvRect_.height) : 0;
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::OnPopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(rectTransform().rect(), uvRect_, color_);
}

}  // namespace engine
