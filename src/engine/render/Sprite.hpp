#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale to world units, and the table of
// sprites by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Vectors.hpp"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                  // pixels of the texture, y up from the bottom row
    Vector2 pivot{0.5f, 0.5f};  // 0..1 across the rect, (0,0) its bottom-left
    float pixelsPerUnit = 100;  // texture pixels per world unit
    Vector4 border;             // 9-slice insets in pixels: x left, y bottom, z right, w top
    std::string name;

    // A sprite over `rect` of the texture; a rect of zero size means the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vector4 border = {});
    // The rect in texture coordinates (0..1, bottom-left origin).
    Rect uvRect() const;
    // Size in world units.
    Vector2 worldSize() const;
};

// The sprite table by name: one table for the whole program.
class Sprites {
public:
    // Adds or replaces; the sprite's name is set to `name`.
    static void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
    // Null when no sprite has that name.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    static void Remove(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace engine
