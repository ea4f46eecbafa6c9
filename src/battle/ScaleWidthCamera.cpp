/*
 * Fits an orthographic camera to the screen's shape, so that the width of world shown stays fixed.
 * Awake and Update both end in Apply, which records the pixel size it worked from. Update compares
 * the camera with that record and recalculates only on a change.
 */
#include "battle/ScaleWidthCamera.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

float ScaleWidthCamera::OrthographicSizeFor(int targetWidth, float pixelsToUnits, int screenWidth,
                                            int screenHeight) {
    // The negated test also turns away a NaN. Zero means no usable size, and Apply then leaves the
    // camera as it is.
    if (screenWidth <= 0 || screenHeight <= 0 || !(pixelsToUnits > 0)) return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double n = std::nearbyint(static_cast<double>(targetWidth) / screenWidth * screenHeight);
    return static_cast<float>(n / pixelsToUnits * 0.5);
}

void ScaleWidthCamera::Awake() {
    instance = this;
    if (!MainCamera) MainCamera = gameObject().GetComponent<engine::Camera>();
    Refresh();
    if (const engine::Camera* camera = MainCamera.get()) defaultOrthographicSize = camera->orthographicSize;
}

void ScaleWidthCamera::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void ScaleWidthCamera::Refresh() {
    Apply(false);
}

void ScaleWidthCamera::Update() {
    const engine::Camera* camera = MainCamera.get();
    if (camera == nullptr) return;
    if (camera->pixelWidth() == screenWidth_ && camera->pixelHeight() == screenHeight_) return;
    Apply(true);
    defaultOrthographicSize = camera->orthographicSize;
}

void ScaleWidthCamera::Apply(bool keepPan) {
    engine::Camera* camera = MainCamera.get();
    if (camera == nullptr) return;
    // Recorded before the size is checked, so a window of zero height is not tried again each
    // frame, only once its pixel size changes.
    screenWidth_ = camera->pixelWidth();
    screenHeight_ = camera->pixelHeight();
    const float size = OrthographicSizeFor(targetWidth, pixelsToUnits, screenWidth_, screenHeight_);
    if (!(size > 0)) return;
    camera->orthographicSize = size;
    engine::Transform& object = camera->transform();
    object.SetLocalPosition({keepPan ? object.localPosition().x : 0.0f, size * 0.5f, -10});
}
