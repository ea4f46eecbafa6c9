#pragma once
// A backdrop item that keeps to the view as the camera pans: Init remembers the object's world x and
// listens to the battle camera's OnUpdateScenePan; on each pan (UpdatePosition) x = remembered x +
// followFactor x the main camera's world x, y and z unchanged; Init places it so at once, for the view
// the battle starts with. The listener goes with the object.
// Rain and leaves follow fully (factor 1), mist a little slower (0.8), so it drifts against the lane.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class CameraController;

class PanFollowerCtrl : public engine::Component {
public:
    float initialPositionX = 0;

    virtual void Init();
    void OnUpdateScenePan() { UpdatePosition(); }
    void UpdatePosition();
    void OnDestroy() override;

    // The main camera's world x (0 without one).
    static float CameraX();

protected:
    virtual float FollowFactor() const { return 1; }

private:
    engine::Ref<CameraController> _listened;
};
