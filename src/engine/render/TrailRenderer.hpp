#pragma once
// A trail behind a moving object: while `emitting`, the object's world position is recorded each frame
// (a new point once it has moved `minVertexDistance` from the last one); every point lives `time`
// seconds of game time. The trail is drawn as a band through the points, `startWidth` wide at the
// newest end and `endWidth` at the oldest, its colour running from `startColor` to `endColor` by age.
// Stopping emission leaves the points to fade; Clear() removes them at once.

#include <vector>

#include "engine/render/Renderer.hpp"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 0.1f;
    float endWidth = 0;
    float minVertexDistance = 0.05f;
    Color startColor = Color::white();
    Color endColor = Color(1, 1, 1, 0);
    bool emitting = true;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // World position of point `index`, the oldest first.
    Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }
    // Ages the points by `seconds`, drops the expired ones and, while emitting, records the object's
    // position (what LateUpdate does each frame).
    void Advance(float seconds);

    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    void Draw(const CameraView& view) override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_;
};

}  // namespace engine
