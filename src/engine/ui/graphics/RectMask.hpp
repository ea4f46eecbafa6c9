#pragma once
// Clips everything beneath it (drawing and pointer hits) to its own rectangle. The clip is the
// screen-aligned bounds of the rectangle; nested masks intersect.

#include "engine/core/Component.hpp"

namespace engine {

class RectMask : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
