/*
 * Turns game time into a frame number and shows that frame by moving a raw image's UV rectangle.
 * Awake has to come first, as it finds the image and sets the start time; Update then works out
 * the frame, and SetFrame gets the tile's corner from a sheet component that it adds on first use.
 */
#include "ui/widgets/UISpriteAnimationCtrl.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "units/SpriteSheetAnimationComponentCtrl.hpp"

void UISpriteAnimationCtrl::Awake() {
    image = gameObject().GetComponent<engine::RawImage>();
    playStartTime = engine::Time::time() - (randomStartFrame ? engine::Random::Range(0.1f, 10.0f) : 0.0f);
}

void UISpriteAnimationCtrl::Update() {
    engine::RawImage* raw = image.get();
    if (raw == nullptr || !raw->texture() || framesCount <= 1) return;
    const float elapsed = (engine::Time::time() - playStartTime) * fps;
    // With 8 frames at 10 fps, 1.25 s gives 12.5, cut to 12, and so frame 4.
    const int n = std::isfinite(elapsed) && elapsed > 0 ? static_cast<int>(elapsed) : 0;
    SetFrame(n % framesCount);
}

void UISpriteAnimationCtrl::SetFrame(int frame) {
    // currentFrame starts at -1, so frame 0 is still drawn the first time.
    if (static_cast<float>(frame) == currentFrame || tilesX <= 0 || tilesY <= 0) return;
    SpriteSheetAnimationComponentCtrl* sheet = sheet_.get();
    if (sheet == nullptr) {
        // The sheet has no quad of its own, so it never plays by itself; it only picks tiles.
        sheet = &gameObject().AddComponent<SpriteSheetAnimationComponentCtrl>();
        sheet_ = sheet;
    }
    sheet->tilesX = tilesX;
    sheet->tilesY = tilesY;
    sheet->SetFrame(frame);
    const engine::Vector2 corner = sheet->uv[0];
    if (engine::RawImage* raw = image.get())
        raw->SetUVRect(
            {corner.x, corner.y, 1.0f / static_cast<float>(tilesX), 1.0f / static_cast<float>(tilesY)});
    currentFrame = static_cast<float>(frame);
}
