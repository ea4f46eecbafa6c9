#pragma once
// One parallax layer of a backdrop. `relativeVelocity` 1 keeps the layer fixed in the world (it scrolls
// with the lane), 0 moves it fully with the camera (it stands still on the screen), and values between
// scroll it slower than the lane. The backdrop (StageItemBgPrefabCtrl) moves it on every camera pan.

#include "engine/core/Component.hpp"

class ParallaxLayerCtrl : public engine::Component {
public:
    float relativeVelocity = 1;
};
