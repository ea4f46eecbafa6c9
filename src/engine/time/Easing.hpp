#pragma once
// Easing curves over t in [0, 1] (values outside are clamped).

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,  // InOutQuart: 8t^4 for t < 0.5, else 1 - 8(t - 1)^4
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
