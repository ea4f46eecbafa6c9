#pragma once
// The pictures of the lane (stage pieces, backdrop layers, the truck's placeholder) read from the
// streaming-assets folder, each file once: a sprite is kept in the sprite table under its path and
// rectangle, so every later look-up shares the texture. Pictures are drawn with point filtering.
//
// A file that is missing or does not decode gives one error line (per path) and null; the caller then
// draws nothing for it. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

class LaneArt {
public:
    // The whole picture at `relativePath` (below the streaming-assets folder) with the pivot given as
    // a fraction of its size.
    static std::shared_ptr<engine::Sprite> Picture(std::string_view relativePath, engine::Vector2 pivot);
    // A rectangle of it in pixels, x from the left and y from the TOP (as sheet descriptions give them),
    // with the pivot in pixels of the rectangle, also from its top-left.
    static std::shared_ptr<engine::Sprite> Frame(std::string_view relativePath, engine::Rect topLeftRect,
                                                 engine::Vector2 pivotFromTopLeft);
    // Frame `frame` of the unit sheet `sheetName` (sprites/units/<name>.json and its picture), standing
    // on the sheet's pivot; null (logged once) when the sheet or the frame is missing.
    static std::shared_ptr<engine::Sprite> SheetFrame(std::string_view sheetName, int frame);
};
