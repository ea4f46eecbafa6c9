#pragma once
// A textured quad with its own four vertices: positions in the object's local space, texture
// coordinates (engine convention, v up) and colours per vertex, all rewritable at any time (a
// scrolling backdrop rewrites its UVs every frame). Vertices go around the quad: by default
// bottom-left, top-left, top-right, bottom-right of a unit square centred on the object. The
// texture is shared (several quads may use one); null draws untextured.

#include <memory>

#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class QuadRenderer : public Renderer {
public:
    std::shared_ptr<Texture> texture;
    Vector3 positions[4] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Color colors[4] = {Color::white(), Color::white(), Color::white(), Color::white()};

    // Places the corners on a local rectangle.
    void SetRect(Rect local);
    // Sets the texture coordinates to a rectangle of the texture (0..1).
    void SetUVRect(Rect uv);
    void SetColor(Color color);

    void Draw(const CameraView& view) override;
};

}  // namespace engine
