/*
 * Turns elapsed game time into a frame number and writes that tile's texture coordinates to a
 * quad. Update and SetTextureSheetData both go through SetFrame, while _CreateRenderPlane supplies
 * the quad when there is none.
 */
#include "units/SpriteSheetAnimationComponentCtrl.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/time/Time.hpp"

namespace {
// Vertex i of the unit quad is the QuadRenderer's corner kQuadCorner[i].
constexpr int kQuadCorner[4] = {0, 2, 3, 1};
}  // namespace

void SpriteSheetAnimationComponentCtrl::Awake() {
    _playStartTime = engine::Time::time();
}

void SpriteSheetAnimationComponentCtrl::Update() {
    if (!meshFilter || framesCount <= 1) return;
    const float elapsed = (engine::Time::time() - _playStartTime) * fps;
    // A negative or non-finite time counts as frame 0, as casting NaN to int is undefined. At 10
    // fps, 0.75 s gives 7, which is frame 3 of 4.
    const int n = std::isfinite(elapsed) && elapsed > 0 ? static_cast<int>(elapsed) : 0;
    SetFrame(n % framesCount);
}

void SpriteSheetAnimationComponentCtrl::SetFrame(int frame) {
    if (static_cast<float>(frame) == _currentFrame || tilesX <= 0 || tilesY <= 0) return;
    const int column = frame % tilesX;
    const int line = frame / tilesX;
    const float du = 1.0f / static_cast<float>(tilesX);
    const float dv = 1.0f / static_cast<float>(tilesY);
    const float u = static_cast<float>(column) * du;
    const float v = static_cast<float>(tilesY - 1 - line) * dv;
    uv = {{{u, v}, {u + du, v + dv}, {u + du, v}, {u, v + dv}}};
    if (engine::QuadRenderer* quad = meshFilter.get())
        for (int i = 0; i < 4; ++i)
            quad->uvs[kQuadCorner[i]] = uv[static_cast<std::size_t>(i)];
    _currentFrame = static_cast<float>(frame);
}

void SpriteSheetAnimationComponentCtrl::SetTextureSheetData(int x, int y, int frames, float rate) {
    tilesX = x;
    tilesY = y;
    framesCount = frames;
    fps = rate;
    SetFrame(0);
}

void SpriteSheetAnimationComponentCtrl::_CreateRenderPlane() {
    if (!renderPlane) {
        renderPlane = &engine::GameObject::Create("RenderPlane", container ? container.get() : &gameObject());
        meshFilter = &renderPlane->AddComponent<engine::QuadRenderer>();
    }
    if (meshFilter) meshFilter->texture = material;
}
