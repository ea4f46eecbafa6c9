/*
 * Pure arithmetic that turns world positions and ranges into sizes and places on the overlay's
 * middle layer. TargetWidth reads the camera's zoom, and its result is the targetWidth that the
 * two diameter formulas take. WorldToLayer supplies positions in the same canvas units. Nothing is
 * stored between calls.
 */
#include "ui/overlay/OverlayPlacement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/RectTransformUtility.hpp"

float OverlayPlacement::TrenchButtonScale(float x) {
    // At x = -2 the scale is about 0.9, from x = -5 down it stays at 0.75, and from x = 0 up it
    // stays at 1.
    return std::clamp(x / 20.0f + 1.0f, 0.75f, 1.0f);
}

float OverlayPlacement::TrenchButtonX(float x, float layerWidth) {
    // The upper bound is applied last, so a layer narrower than 15 wins: width 10 gives 10.
    // std::clamp would be undefined there, its low bound being above the high one.
    return std::min(std::max(x, 15.0f), layerWidth);
}

float OverlayPlacement::DragRangeDiameter(float radius, bool tutorialPlaying, int targetWidth) {
    const float k = tutorialPlaying ? 1.5f : 1.0f;
    // The division is done on integers: a width of 1087 counts as 108, so radius 2 gives 2 x 108 x
    // 2.25 = 486, or 729 in a tutorial. A width below 10 gives a diameter of 0.
    return radius * k * static_cast<float>(targetWidth / 10) * 2.25f;
}

float OverlayPlacement::ArtilleryRangeDiameter(float artilleryRadius, int targetWidth) {
    return artilleryRadius * static_cast<float>(targetWidth / 10) * 2.0f;
}

float OverlayPlacement::ClampTargetY(float y, float groundY) {
    return std::clamp(y, groundY - 0.5f, groundY);
}

engine::Color OverlayPlacement::TargetTint(bool allowed) {
    return allowed ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}

int OverlayPlacement::TargetWidth(const engine::Camera* camera, float layerWidth) {
    float width = layerWidth;
    if (camera) {
        const float worldAcross = 2.0f * camera->orthographicSize * camera->aspect();
        // Layer width 1920, orthographic size 5 and aspect 16:9 show about 17.78 world units,
        // which gives 1080. A zero or non-finite span keeps the layer's width instead of dividing
        // by it.
        if (worldAcross > 0 && std::isfinite(worldAcross)) width = layerWidth * 10.0f / worldAcross;
    }
    if (!std::isfinite(width)) return 1;
    return std::max(1, static_cast<int>(std::lround(width)));
}

bool OverlayPlacement::WorldToLayer(const engine::Camera* camera, const engine::RectTransform& layer,
                                    engine::Vector3 world, engine::Vector2& local) {
    if (!camera) return false;
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    engine::Vector2 point;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(layer, screen, nullptr, point))
        return false;
    // The local point is measured from the pivot; the markers measure from the bottom-left corner.
    const engine::Rect r = layer.rect();
    // In a layer 1920 wide with a centred pivot r.x is -960, so a point on the pivot becomes x =
    // 960. The output is written only on success; on false the caller's value is untouched.
    local = {point.x - r.x, point.y - r.y};
    return true;
}
