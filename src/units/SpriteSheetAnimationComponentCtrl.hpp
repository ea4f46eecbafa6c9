#pragma once
// A flipbook on a unit quad: a texture of tilesX x tilesY equal tiles played in reading order from the
// top-left tile, `framesCount` of them at `fps`, on game time (it stands still while the battle is
// paused). Template objects carry it (effects, backdrop pieces); no code creates it.
//
// The quad's texture coordinates are kept in the unit quad's vertex order (-0.5,-0.5), (0.5,0.5),
// (0.5,-0.5), (-0.5,0.5). A flipbook of one frame or less never changes them.
//
// Main thread only.

#include <array>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class QuadRenderer;
class Texture;
}  // namespace engine

class SpriteSheetAnimationComponentCtrl : public engine::Component {
public:
    std::shared_ptr<engine::Texture> material;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> renderPlane;
    engine::Ref<engine::QuadRenderer> meshFilter;
    int tilesX = 1;
    int tilesY = 1;
    int framesCount = 1;
    float fps = 10;
    float _currentFrame = -1;
    float _playStartTime = 0;
    std::array<engine::Vector2, 4> uv{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}};

    // The play clock starts when the component is made.
    void Awake() override;
    void Update() override;
    void SetFrame(int frame);
    // Stores the four values and shows frame 0.
    void SetTextureSheetData(int tilesX, int tilesY, int frames, float fps);
    // Builds the render plane under `container` when there is none, with `material`.
    void _CreateRenderPlane();
};
