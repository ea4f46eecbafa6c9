#pragma once
// The arithmetic of the battle overlay's lane markers, apart from any object so it can be checked
// alone. Positions are in the overlay's middle layer: canvas units (the canvas is laid out 1920 wide
// whatever the window's size) with the origin at the layer's bottom-left corner.

#include "engine/core/Math.hpp"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class OverlayPlacement {
public:
    // A trench button's inner scale at local x: clamp(x / 20 + 1, 0.75, 1). Its hold label shows from
    // 0.9 up.
    static float TrenchButtonScale(float x);
    // A trench button's x, kept between 15 and the layer's width.
    static float TrenchButtonX(float x, float layerWidth);

    // The drag-and-drop range circle's diameter: radius x k x (W div 10) x 2.25, k = 1.5 while a
    // tutorial plays, else 1.
    static float DragRangeDiameter(float radius, bool tutorialPlaying, int targetWidth);
    // The artillery range circle's diameter: radius of the artillery x (W div 10) x 2.
    static float ArtilleryRangeDiameter(float artilleryRadius, int targetWidth);

    // A drop target's y is kept on the ground band: between ground - 0.5 and ground.
    static float ClampTargetY(float y, float groundY);
    // Green where the drop is allowed, red where it is not.
    static engine::Color TargetTint(bool allowed);

    // W of the circle formulas: the canvas units that ten world units span at the camera's present
    // zoom (W div 10 canvas units then make one world unit), at least 1. Without a camera, the width of
    // the layer.
    static int TargetWidth(const engine::Camera* camera, float layerWidth);

    // A world position projected by the camera to the screen and from there into `layer`'s local
    // coordinates, measured from its bottom-left corner. False without a camera.
    static bool WorldToLayer(const engine::Camera* camera, const engine::RectTransform& layer,
                             engine::Vector3 world, engine::Vector2& local);
};
