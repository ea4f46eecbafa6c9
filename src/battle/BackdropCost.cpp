/*
 * Adds up, in target pixels, what blending the camera's draw list costs, then divides by the
 * target's size. Sprites count with the part of their bounds inside the target; particles count by
 * number and size, wherever they are. Overlapping layers add up, so two translucent sprites that
 * each fill the target give 2.0. The pixel scan behind the sprite test is remembered between
 * calls.
 */
#include "battle/BackdropCost.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"

namespace {

// Whether any pixel of the sprite's rectangle is not fully opaque (read once per rectangle).
bool Translucent(const engine::Sprite& sprite) {
    static std::map<std::tuple<const engine::Texture*, int, int, int, int>, bool> known;
    const engine::Texture* texture = sprite.texture.get();
    if (texture == nullptr) return false;
    const int x0 = static_cast<int>(sprite.rect.x), y0 = static_cast<int>(sprite.rect.y);
    const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
    const auto key = std::make_tuple(texture, x0, y0, w, h);
    if (auto found = known.find(key); found != known.end()) return found->second;
    bool translucent = false;
    // Both loops stop at the first pixel whose low byte, the alpha, is below 255, so an opaque
    // picture is the slowest to scan. An empty rectangle reads nothing and counts as opaque.
    for (int y = y0; y < y0 + h && !translucent; ++y)
        for (int x = x0; x < x0 + w && !translucent; ++x)
            translucent = (texture->GetPixel32(x, y) & 0xFFu) != 0xFFu;
    known.emplace(key, translucent);
    return translucent;
}

}  // namespace

float BackdropCost::BlendedScreens(const engine::Camera& camera) {
    const engine::CameraView view = camera.View();
    const float screen = static_cast<float>(view.targetWidth) * static_cast<float>(view.targetHeight);
    if (screen <= 0) return 0;
    float blended = 0;
    for (engine::Renderer* renderer : engine::RenderPipeline::CollectDrawList(camera)) {
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            // The colour is tested first, so a sprite with alpha below 1 never needs the pixel
            // scan.
            if (!sprite->sprite || (sprite->color.a >= 1 && !Translucent(*sprite->sprite))) continue;
            const engine::Rect b = sprite->bounds();
            const float x0 = std::max(0.0f, view.ToTargetX(b.x));
            const float x1 = std::min(static_cast<float>(view.targetWidth), view.ToTargetX(b.x + b.width));
            const float y0 = std::max(0.0f, view.ToTargetY(b.y + b.height));
            const float y1 = std::min(static_cast<float>(view.targetHeight), view.ToTargetY(b.y));
            // Out of view both differences can be negative, and their product would count as a
            // positive area.
            if (x1 > x0 && y1 > y0) blended += (x1 - x0) * (y1 - y0);
        } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(renderer)) {
            const float side = particles->startSize * view.scale;
            const float length =
                particles->particleShape == engine::ParticleSystem::ParticleShape::Streak
                    ? std::max(side, particles->startSpeed * particles->streakSeconds * view.scale)
                    : side;
            // Thin particles count as at least one pixel wide: 100 streaks 0.5 wide and 8 long add
            // 100 x 1 x 8 = 800.
            blended += static_cast<float>(particles->particleCount()) * std::max(1.0f, side) * length;
        }
    }
    return blended / screen;
}
