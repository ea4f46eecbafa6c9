#pragma once
// Rain, snow or blowing leaves in front of the lane ("RainItem", "SnowItem", "LeafItem"): particle
// emitters under this object that keep to the view as the camera pans (x = remembered x + camera x).
//
// Init (after the object is placed) also fits the emitters to the main camera's view: rain and snow
// (`fromAbove`) start in a band just above the top edge, as wide as the view plus what they drift
// sideways in a life, and live long enough to fall past the bottom edge; leaves start anywhere in the
// view's height, in a band that reaches back as far as they drift in a life. Each emitter then emits
// `perUnitWidth` particles a second for each world unit of its band, and is run ahead by one lifetime, so the
// view is full from the first frame.

#include "battle/PanFollowerCtrl.hpp"

class RainItemCtrl : public PanFollowerCtrl {
public:
    bool fromAbove = true;
    float perUnitWidth = 10;

    void Init() override;
};
