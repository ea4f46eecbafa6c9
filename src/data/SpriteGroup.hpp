#pragma once
// A unit's packed sprite group: one sprite set (a grid sheet of one animation's frames) per animation,
// all sheets packed into one atlas picture. The group travels as two files in a folder named after it:
// "Texture.png" (the atlas) and "TextureData.json" (this document):
//
//   {"name": <group>, "spriteGroup": {"name": <group>, "spriteSets": [<set>, ...]},
//    "packedRects": [x, y, width, height, ...]}           one rectangle per set, in set order, in
//                                                         texture coordinates (0..1, origin bottom-left)
//   <set> = {"name", "originalWidth", "originalHeight", "posX", "posY", "width", "height", "frames",
//            "rows", "columns", "fps", "parameters"}
//
// Naming trap kept from the format: "rows" is the number of frames on one line of the sheet (the grid's
// column count) and "columns" the number of lines, ceiling(frames / rows). "posX"/"posY" are the crop's
// lower-left corner inside the captured frame ("originalWidth" x "originalHeight"), counted from the left
// and from the bottom; "width"/"height" the crop's size. The nine sizes and counts are written as whole
// numbers, "fps" and the parameters as fractional numbers (always with a decimal point). "parameters"
// holds seven numbers per frame, frame 0 first, in captured-frame pixels from the bottom-left: the gas
// mask's anchor x, y and its rotation in degrees, the gun point's x, y and the head point's x, y.
//
// Reading: numbers may arrive in either form; every whole-number field and "fps" take the value truncated
// toward zero. ReadTextureData refuses a document that is not of this shape (a missing key or one of the
// wrong type, a set with no frames, a grid that does not hold its frames, parameters that are not seven a
// frame, a name used twice, a rectangle count that is not one per set, a rectangle outside the atlas) with
// a reason that names the place, and fills nothing then.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonValue.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Vectors.hpp"

namespace engine {
class Texture;
}

class SpriteSet {
public:
    // Transparent margin around each cell of a sheet; never written, a reader keeps this default.
    static constexpr int kDefaultSpacing = 5;
    // Seven frame parameters per frame.
    static constexpr int kParametersPerFrame = 7;

    std::string name;
    // The captured frames, all of one size; only while composing (a missing frame is null).
    std::vector<std::shared_ptr<engine::Texture>> textures;
    int originalWidth = 0;
    int originalHeight = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int rows = 2;
    int columns = 2;
    int frames = 0;
    int spacing = kDefaultSpacing;
    float fps = 12;
    std::vector<float> parameters;
    // Derived from the parameters (world units of 100 pixels, from the captured frame's centre).
    std::vector<engine::Vector3> maskPositions;
    std::vector<engine::Vector3> maskRotations;
    std::vector<engine::Vector3> gunPointPositions;
    std::vector<engine::Vector3> headPositions;
    // The set's sheet in the atlas, in texture coordinates; filled from "packedRects".
    engine::Rect rect;
    // The set's sheet; only while composing (see Pack).
    std::shared_ptr<engine::Texture> packedTexture;

    SpriteSet() = default;
    // A set from captured frames: `numberOfRows` frames a sheet line, columns = ceiling(frames / rows).
    SpriteSet(std::string name, std::vector<std::shared_ptr<engine::Texture>> textures, int numberOfRows,
              int fps, std::vector<float> parameters);
    // Reads a sprite-set object as it stands (see the header comment for the number rules); a missing key
    // leaves its default. CheckJson tells whether the object is well formed first.
    explicit SpriteSet(const JsonValue& data);

    JsonValue GetJsonData() const;
    // Empty when `data` is a well-formed sprite-set object, else what is wrong with it.
    static std::string CheckJson(const JsonValue& data);

    // Fills the four derived arrays from the parameters, one entry per frame.
    void _InitPositions();

    // The smallest pixel rectangle (bottom-left origin) holding every pixel whose alpha is not 0 in any
    // frame: x, y of its lower-left pixel and its width and height in pixels, the last visible column
    // and line included. A set with no visible pixel gives width and height 0 (or less).
    engine::RectInt _CalculateContainingRect() const;
    // Cuts every frame to the containing rectangle and lays the cuts out on a transparent grid sheet
    // (`packedTexture`): `rows` cells a line, lines from the top, each cell the cut plus `spacing` on every
    // side. Sets originalWidth/Height, posX/Y, width and height. False (nothing changed) when there is no
    // first frame, frames differ in size, or no frame has a visible pixel; `error` then says which.
    bool Pack(std::string* error = nullptr);
};

class SpriteGroup {
public:
    std::string name;
    std::vector<SpriteSet> spriteSets;

    SpriteGroup() = default;
    explicit SpriteGroup(std::string name) : name(std::move(name)) {}
    // Reads "name" and one SpriteSet per element of "spriteSets", in order.
    explicit SpriteGroup(const JsonValue& data);

    // Builds a set from the frames, packs its sheet and appends it. False (nothing appended) when the
    // frames cannot be packed (see SpriteSet::Pack).
    bool AddSpriteSet(std::string setName, std::vector<std::shared_ptr<engine::Texture>> textures,
                      int numberOfRows, int fps, std::vector<float> parameters, std::string* error = nullptr);
    JsonValue GetJsonData() const;
    // The index of the set of that name; -1 when there is none.
    int IndexOf(std::string_view setName) const;
};

// The whole "TextureData.json" document.
struct SpriteGroupTextureData {
    std::string name;
    SpriteGroup spriteGroup;
    // x, y, width, height of every set's sheet in the atlas, in set order.
    std::vector<float> packedRects;

    JsonValue GetJsonData() const;
    // Gives set k the k-th rectangle of packedRects.
    void AssignRects();
};

// A fractional number written with a decimal point even when it is whole (12 is written 12.0), so a
// reader sees the field's kind.
JsonValue NewFractionalNumber(float value);

// Reads a texture-data document (see the header comment). False, with `error` naming the fault and `out`
// untouched, when the text is not such a document. The sets' rectangles are assigned.
bool ReadTextureData(std::string_view text, SpriteGroupTextureData& out, std::string& error);
bool ReadTextureData(const JsonValue& document, SpriteGroupTextureData& out, std::string& error);
