#pragma once
// The mist of a misty mission ("MistItem"): a band of mist pictures low over the lane that follows the
// camera's pans at 0.8 of their way (x = remembered x + 0.8 x camera x), so it drifts slowly against
// the lane. The band is wide enough for the view anywhere along the longest lane.

#include "battle/PanFollowerCtrl.hpp"

class MistItemCtrl : public PanFollowerCtrl {
public:
    static constexpr float kFollowFactor = 0.8f;

protected:
    float FollowFactor() const override { return kFollowFactor; }
};
