#pragma once
// A flip-book on a raw image: its texture is a sheet of tilesX x tilesY equal frames, played in
// reading order from the top-left tile, `framesCount` of them at `fps` on game time. With
// randomStartFrame the play clock starts between 0.1 and 10 seconds early, so that copies side by
// side do not move in step.
//
// The tile of a frame comes from the units' sprite-sheet flip-book (SpriteSheetAnimationComponentCtrl),
// which this component adds to its object as its sheet; the chosen tile becomes the image's UV
// rectangle. Nothing moves without an image, a texture or more than one frame.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class RawImage;
}
class SpriteSheetAnimationComponentCtrl;

class UISpriteAnimationCtrl : public engine::Component {
public:
    int tilesX = 1;
    int tilesY = 1;
    int framesCount = 1;
    float fps = 10;
    bool randomStartFrame = false;

    engine::Ref<engine::RawImage> image;
    float currentFrame = -1;
    float playStartTime = 0;

    // Takes the raw image and starts the play clock.
    void Awake() override;
    void Update() override;
    // Shows the frame's tile; nothing when it is the frame shown.
    void SetFrame(int frame);

private:
    engine::Ref<SpriteSheetAnimationComponentCtrl> sheet_;
};
