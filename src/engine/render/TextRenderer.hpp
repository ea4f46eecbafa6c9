#pragma once
// Text in the world: a line (or lines) of text drawn at its object, moving, scaling and rotating with
// it. One font pixel is `characterSize` world units; the anchor says which point of the text's box
// sits at the object's position (and how lines are aligned: left, centre or right).

#include <memory>
#include <string>

#include "engine/render/Font.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextRenderer : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    // Null: the default font at fontSize (bold when `bold`).
    std::shared_ptr<Font> font;
    int fontSize = 32;
    bool bold = false;
    float characterSize = 0.01f;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // The font this renderer draws with.
    Font* ResolvedFont();
    void Draw(const CameraView& view) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DeviceVertex> device_;
};

}  // namespace engine
