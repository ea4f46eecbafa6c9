/*
 * Evaluates keyframe curves at a given time and works out how long a clip lasts. The constructor
 * sorts the keys and settles their tangents once, and the factory functions go through it, so
 * Evaluate can rely on ordered keys and just search for the surrounding pair.
 */
#include "engine/ui/animation/AnimationClip.hpp"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Mode mode) : keys_(std::move(keys)), mode_(mode) {
    // A stable sort keeps keys with equal times in the order given, so two keys at one time form a
    // step from the first value to the second.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Resolve automatic tangents.
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = keys_[i];
        float auto_ = 0;
        if (i > 0 && i + 1 < n) {
            const Keyframe& a = keys_[i - 1];
            const Keyframe& b = keys_[i + 1];
            const float dt = b.time - a.time;
            // The slope between the two neighbours: for keys (0, 0), (1, 2) and (4, 6), the middle
            // one gets 6 / 4 = 1.5. End keys keep 0.
            auto_ = dt > 0 ? (b.value - a.value) / dt : 0;
        }
        if (k.inTangent == Keyframe::Auto) k.inTangent = auto_;
        if (k.outTangent == Keyframe::Auto) k.outTangent = auto_;
    }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, Mode::Linear);
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Explicit zero tangents make the curve leave and arrive flat.
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}, Mode::Smooth);
}
AnimationCurve AnimationCurve::Constant(float t, float v) {
    return AnimationCurve({{t, v}}, Mode::Constant);
}
AnimationCurve AnimationCurve::Points(std::initializer_list<std::pair<float, float>> points, Mode mode) {
    std::vector<Keyframe> keys;
    for (auto& [t, v] : points)
        keys.push_back({t, v});
    return AnimationCurve(std::move(keys), mode);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Time lies strictly between the first and last key here, so the search finds a later key that
    // also has one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float u = (time - a.time) / dt;
    switch (mode_) {
        case Mode::Constant:
            return a.value;
        case Mode::Linear:
            return a.value + (b.value - a.value) * u;
        case Mode::Smooth: {
            const float u2 = u * u, u3 = u2 * u;
            const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
            const float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
            // Tangents are in value per second, so dt scales them to the segment. With flat
            // tangents from 0 to 1, u = 0.25 gives 0.15625 and u = 0.5 gives 0.5.
            return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
        }
    }
    return a.value;
}

float AnimationClip::Length() const {
    // An explicit length wins even when keys or events lie beyond it. Otherwise the latest one
    // counts: a curve ending at 0.5 and an event at 0.8 give 0.8.
    if (length > 0) return length;
    float l = 0;
    for (auto& c : curves)
        l = std::max(l, c.curve.duration());
    for (auto& e : events)
        l = std::max(l, e.time);
    return l;
}

}  // namespace engine
