#pragma once
// The moving part of a shot's trail effect ("Trail01", the aircraft's strafing shots): from each show it
// flies along its effect's +x (the show turns the effect towards the shot point) at `speed` world units a
// second, its glowing head shown and its trail drawn behind it, until it has covered its distance; then
// the head goes out and the trail fades. Whoever shows the effect gives the distance to the shot point
// (Launch); a show without one flies `defaultDistance`.
//
// Main thread only.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
class TrailRenderer;
}  // namespace engine

class ShotTracerCtrl : public engine::Component {
public:
    float speed = 14;
    float defaultDistance = 3;
    engine::Ref<engine::GameObject> Head;
    engine::Ref<engine::TrailRenderer> Trail;

    // The flight of the current show.
    float distance = 3;
    float travelled = 0;
    bool flying = false;

    // Flies `to` world units from the effect's origin (a negative distance counts as none).
    void Launch(float to);

    // Each show starts at the effect's origin, flying, with a fresh trail.
    void OnEnable() override;
    void Update() override;

private:
    void Land();
};
