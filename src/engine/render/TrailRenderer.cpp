/*
 * Records where an object has been and draws the path as a chain of quads. LateUpdate() feeds the
 * frame time to Advance(), which ages the points, drops expired ones from the front and may append
 * the current position at the back. Draw() then joins neighbouring points, deriving width and
 * colour from age alone.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/QuadEmitter.hpp"
#include "engine/time/Time.hpp"

namespace engine {

void TrailRenderer::Advance(float seconds) {
    for (Point& p : points_)
        p.age += seconds;
    // Points are kept oldest first, so the expired ones sit at the front.
    const auto alive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
    points_.erase(points_.begin(), alive);
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (!points_.empty()) {
        const Vector3 last = points_.back().position;
        const float dx = here.x - last.x, dy = here.y - last.y;
        // Distance is measured in x and y only, so movement along z adds no point.
        if (std::sqrt(dx * dx + dy * dy) < minVertexDistance) return;
    }
    points_.push_back({here, 0});
}

void TrailRenderer::LateUpdate() {
    Advance(Time::deltaTime());
}

void TrailRenderer::Draw(const CameraView& view) {
    // Besides hiding the trail, the test on `time` protects the divisions by it below.
    if (points_.size() < 2 || !(time > 0)) return;
    // The points are already in world space, so no object transform may be applied again.
    const Affine identity;
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const auto halfWidth = [&](const Point& p) {
        // With the default widths and `time` 0.5, a point aged 0.25 is halfway: width 0.05, half
        // width 0.025.
        return 0.5f * Mathf::Lerp(startWidth, endWidth, std::clamp(p.age / time, 0.0f, 1.0f));
    };
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Points that coincide in x and y have no normal, and dividing by the length would fail.
        if (length <= 0) continue;
        // The band's sides lie along the segment's normal.
        const float nx = -dy / length, ny = dx / length;
        const float wa = halfWidth(a), wb = halfWidth(b);
        const Vector3 corners[4] = {
            {a.position.x - nx * wa, a.position.y - ny * wa, a.position.z},
            {a.position.x + nx * wa, a.position.y + ny * wa, a.position.z},
            {b.position.x + nx * wb, b.position.y + ny * wb, b.position.z},
            {b.position.x - nx * wb, b.position.y - ny * wb, b.position.z},
        };
        DeviceVertex colors[4];
        // Neighbouring quads compute the same colour and width at their shared point, so both run
        // on without a step.
        const Color ca = Color::Lerp(startColor, endColor, std::clamp(a.age / time, 0.0f, 1.0f));
        const Color cb = Color::Lerp(startColor, endColor, std::clamp(b.age / time, 0.0f, 1.0f));
        ToDeviceColor(ca, colors[0]);
        ToDeviceColor(ca, colors[1]);
        ToDeviceColor(cb, colors[2]);
        ToDeviceColor(cb, colors[3]);
        EmitQuad(Graphics::WhiteTexture(), identity, view, corners, uv, colors);
    }
}

}  // namespace engine
