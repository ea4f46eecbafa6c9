/*
 * Maps a progress value to an eased value with closed-form curves picked by a switch. It keeps no
 * state, so equal arguments give equal results, and each named curve runs from 0 at t = 0 to 1 at
 * t = 1, up to float rounding.
 */
#include "engine/time/Easing.hpp"

#include <cmath>

#include "engine/core/Math.hpp"

namespace engine {

float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            // u is negative here and so is its cube, which is why the term is added: t = 0.75
            // gives u = -0.25 and 1 + 4 * -0.015625 = 0.9375.
            const float u = t - 1;
            return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            const float u = t - 1;
            return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
        case Ease::InBack: {
            const float c = 1.70158f;
            // Dips below 0 before it rises: t = 0.5 gives about -0.088, so callers must accept
            // results outside [0, 1].
            return (c + 1) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            const float c = 1.70158f, u = t - 1;
            // Overshoots 1 before settling: t = 0.5 gives about 1.088.
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Ease::OutBounce: {
            // Four parabolas joined end to end. For t = 0.5 the second applies: t becomes about
            // -0.04545 and the result is 0.015625 + 0.75 = 0.765625.
            const float n = 7.5625f, d = 2.75f;
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

}  // namespace engine
