#pragma once
// The picture side of an armature: one image and the named rectangles in it that slots draw.
//
// Region rectangles are in image pixels with the origin at the image's BOTTOM-left, y up, as sprite
// rectangles are. A region's pivot (0..1 of its width and height, from its bottom-left corner) is the
// point placed on the slot's bone origin; `pixelsPerUnit` image pixels make one world unit.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Texture;
struct Sprite;

struct AtlasRegion {
    std::string name;
    Rect rect;                       // pixels, bottom-left origin
    Vector2 pivot{0.5f, 0.5f};       // 0..1 within the rect
    std::shared_ptr<Sprite> sprite;  // the region as a sprite of the atlas texture, once loaded
};

class ArmatureAtlas {
public:
    std::string image;          // file name of the image, relative to the armature's folder
    float pixelsPerUnit = 100;  // > 0
    int width = 0;              // image size in pixels, as the file states it
    int height = 0;
    std::vector<AtlasRegion> regions;
    std::shared_ptr<Texture> texture;  // null until the image is loaded (or when it is not drawn)

    // Index of the region with this name, or -1.
    int Find(std::string_view name) const;
    const AtlasRegion* Get(std::string_view name) const;

    // Loads `image` from `folder` into `texture` and makes each region's sprite. False, with `error`
    // set, when the image cannot be read or decoded or its size differs from `width` x `height`.
    bool LoadTexture(const std::string& folder, std::string& error);

    // Region size in world units.
    Vector2 SizeInUnits(const AtlasRegion& region) const {
        return {region.rect.width / pixelsPerUnit, region.rect.height / pixelsPerUnit};
    }
};

}  // namespace engine
