#pragma once
// Fixes the camera's orthographic size so that the same width of world shows on every screen: the
// visible width is always `targetWidth` / `pixelsToUnits` world units (6.4 with the defaults).
//
// Refresh: n = targetWidth / screen width x screen height, rounded to the nearest whole number (halves
// to the even one); size = n / pixelsToUnits x 0.5; the camera object's local position becomes
// (0, size x 0.5, -10). On a 1920 x 1080 or 1280 x 720 screen the size is 1.8, on 2400 x 1080 it is 1.44.
//
// When created: `instance`, Refresh, and the size is kept as `defaultOrthographicSize` (the battle
// camera's unzoomed size). When the window changes size later, Refresh runs again (keeping the camera's
// pan, its local x) and the default follows, so a resized window still shows the same lane span.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Camera;
}

class ScaleWidthCamera : public engine::Component {
public:
    static inline engine::Ref<ScaleWidthCamera> instance;

    engine::Ref<engine::Camera> MainCamera;
    int targetWidth = 640;
    float pixelsToUnits = 100;
    float defaultOrthographicSize = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    // The size Refresh gives for a screen of that many pixels.
    static float OrthographicSizeFor(int targetWidth, float pixelsToUnits, int screenWidth, int screenHeight);

private:
    void Apply(bool keepPan);
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};
