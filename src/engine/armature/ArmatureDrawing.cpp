// The render side of armatures: loading the atlas image, drawing the posed slots, rendering a pose
// into a texture.
#include <cmath>

#include "engine/armature/Armature.hpp"
#include "engine/armature/ArmatureAtlas.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QuadEmitter.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

// Nothing is stored until every check has passed, so a failed load leaves the atlas's previous
// texture and sprites as they were.
bool ArmatureAtlas::LoadTexture(const std::string& folder, std::string& error) {
    const std::string path = Files::Combine(folder, image);
    std::vector<std::uint8_t> bytes;
    if (!Files::ReadAllBytes(path, bytes)) {
        error = "cannot read " + path;
        return false;
    }
    std::shared_ptr<Texture> loaded = Texture::Decode(bytes);
    if (!loaded) {
        error = path + ": not a PNG or JPEG image";
        return false;
    }
    // The size declared in the atlas must match the decoded image exactly, because the region
    // rectangles below are applied to this image without rescaling.
    if (loaded->width() != width || loaded->height() != height) {
        error = path + ": the image is " + std::to_string(loaded->width()) + "x" +
                std::to_string(loaded->height()) + ", the atlas says " + std::to_string(width) + "x" +
                std::to_string(height);
        return false;
    }
    loaded->name = path;
    texture = std::move(loaded);
    // The texture member has to be set before this loop, since each region's sprite is created on
    // that one shared texture.
    for (AtlasRegion& region : regions) {
        region.sprite = Sprite::Create(texture, region.rect, region.pivot, pixelsPerUnit);
        region.sprite->name = region.name;
    }
    return true;
}

namespace {

// A bone's armature-space matrix, mirrored when flipped, as the engine's 3D affine.
Affine ToAffine(const Affine2D& m, bool flipX) {
    // Negating the whole first row mirrors the output x after the bone's own transform, so the
    // armature flips about its own origin rather than each bone in place: a bone at tx = 0.5 lands
    // at -0.5.
    const float s = flipX ? -1.0f : 1.0f;
    Affine a;
    a.m[0][0] = s * m.a;
    a.m[0][1] = s * m.c;
    a.m[0][3] = s * m.tx;
    a.m[1][0] = m.b;
    a.m[1][1] = m.d;
    a.m[1][3] = m.ty;
    return a;
}

}  // namespace

// Uses the bone matrices as they stand in the pose, so they must have been recomputed after the
// last change to the local transforms.
void Armature::Draw(const CameraView& view) {
    if (!data_) return;
    const ArmatureAtlas& atlas = data_->atlas();
    if (!atlas.texture) return;
    const Affine& objectToWorld = transform().localToWorld();
    const auto& slots = data_->slots();
    // Quads are emitted in slot order. The pose's slots share their indices with the data's slots,
    // so i selects the same slot in both.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string& attachment = pose_.slots()[i].attachment;
        if (attachment.empty()) continue;
        const AtlasRegion* region = atlas.Get(attachment);
        if (region == nullptr || !region->sprite) continue;
        const Color color = SlotColorAt(i);
        if (color.a <= 0.0f) continue;

        const Sprite& sprite = *region->sprite;
        const Vector2 size = sprite.worldSize();
        // The pivot is a fraction of the sprite's size and becomes the quad's origin: pivot 0.5
        // with width 2 gives x0 = -1 and x1 = 1.
        const float x0 = -sprite.pivot.x * size.x, x1 = x0 + size.x;
        const float y0 = -sprite.pivot.y * size.y, y1 = y0 + size.y;
        const Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
        const Rect uv = sprite.uvRect();
        // Listed in the same order as the corners (min-min, min-max, max-max, max-min); changing
        // one order without the other would turn or mirror the image.
        const Vector2 uvs[4] = {
            {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
        DeviceVertex vertex{};
        ToDeviceColor(color, vertex);
        const DeviceVertex colors[4] = {vertex, vertex, vertex, vertex};
        // Read right to left: the bone places the quad in armature space, the flip mirrors it,
        // then the object's transform takes it into the world.
        const Affine m =
            objectToWorld * ToAffine(pose_.matrices()[static_cast<std::size_t>(slots[i].bone)], flipX_);
        EmitQuad(atlas.texture.get(), m, view, corners, uvs, colors);
    }
}

bool Armature::RenderSample(std::string_view animation, float time, Camera& camera, RenderTexture& target) {
    // When sampling fails the target is not rendered to at all.
    if (!Sample(animation, time)) return false;
    RenderPipeline::RenderCameraToTexture(camera, target);
    return true;
}

}  // namespace engine
