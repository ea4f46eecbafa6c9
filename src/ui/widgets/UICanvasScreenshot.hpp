#pragma once
// A picture of one canvas at a fifth of its size (the battle's shared screenshot).
//
// CaptureScreenshot draws CanvasToCapture alone, at its full pixel size, into a render texture of
// its own, reads it back and shrinks it by 5 (each pixel the average of a 5 x 5 block; integer
// division of the canvas's pixel size), opaque. Without a canvas it writes "Canvas to capture is not
// assigned." as an error and returns null; without a render device the picture is transparent black
// made opaque, as the device gave it. SaveScreenshot writes the same picture as a PNG file.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

class UICanvasScreenshot : public engine::Component {
public:
    static constexpr int kScale = 5;

    engine::Ref<engine::Canvas> CanvasToCapture;

    std::shared_ptr<engine::Texture> CaptureScreenshot() const;
    // False (with one error line) when there is no canvas or the file cannot be written.
    bool SaveScreenshot(const std::string& path) const;
};
