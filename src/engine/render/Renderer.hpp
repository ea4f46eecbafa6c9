#pragma once
// Base of the scene renderers (sprites, quads, particles, world text). A renderer draws while it is
// enabled, its object is active in the hierarchy and the object's layer is in the camera's culling
// mask; it takes its place among the others by the rule in DrawOrder.hpp.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera;

// How one camera maps world points to its target's pixels (top-left origin, y down).
struct CameraView {
    float x = 0, y = 0, z = 0;  // camera position
    float scale = 1;            // pixels per world unit
    float halfWidth = 0, halfHeight = 0;
    int targetWidth = 0, targetHeight = 0;
    float nearZ = 0, farZ = 0;  // world z range drawn

    float ToTargetX(float wx) const { return (wx - x) * scale + halfWidth; }
    float ToTargetY(float wy) const { return halfHeight - (wy - y) * scale; }
    // True when the target-space box [x0,x1]x[y0,y1] touches the target.
    bool Overlaps(float x0, float y0, float x1, float y1) const {
        return x1 >= 0 && y1 >= 0 && x0 <= static_cast<float>(targetWidth) &&
               y0 <= static_cast<float>(targetHeight);
    }
};

class Renderer : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // Adds this renderer's triangles through Graphics (skipping itself when off the target).
    virtual void Draw(const CameraView& view) = 0;
};

}  // namespace engine
