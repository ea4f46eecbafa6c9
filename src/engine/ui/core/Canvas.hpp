#pragma once
// The root of a UI tree.
//
// Render modes:
// - ScreenSpaceOverlay: the canvas covers the screen; its world space is screen pixels with the
//   origin at the bottom-left and y up (the coordinates of Input::mousePosition). It draws after the
//   scene cameras.
// - ScreenSpaceCamera: the canvas covers the view of `worldCamera` at `planeDistance` in front of it;
//   its world space is the camera's. Without a camera it behaves as an overlay.
// - WorldSpace: the canvas is an ordinary object of the scene (health bars above units); its
//   RectTransform is set by the game and it is seen through `worldCamera` (the main camera when null).
//   A canvas is placed on the screen when enabled (as an overlay, the default mode); switching it to
//   WorldSpace gives its rectangle back the placement it had before (anchors, pivot, position, size,
//   rotation and scale), so a canvas made and then switched behaves as one made in world space.
//
// Scaling (screen-space modes): with ScaleWithScreenSize the canvas is laid out at
// `referenceResolution` (1920x1080 by default) and scaled to the screen: the scale follows the width
// (`matchWidthOrHeight` = 0), the height (1), or a blend of the two (logarithmic). With
// ConstantPixelSize the scale is `constantScaleFactor`. The root rectangle is the screen size divided
// by the scale.
//
// Root canvases draw in order of `sortingOrder`, then of creation; a canvas nested in another one
// draws in its parent's hierarchy order.

#include <cstdint>
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Ray.hpp"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance = 100;
    int sortingOrder = 0;
    // False leaves this canvas out of pointer routing (decorations, world-space bars).
    bool raycastEnabled = true;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0: match the width, 1: the height
    float constantScaleFactor = 1;

    // Canvas units to screen pixels.
    float scaleFactor() const { return scaleFactor_; }
    // Pixel size of the area the canvas covers (the screen, for screen-space canvases).
    Vector2 pixelSize() const;
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    RectTransform& rectTransform() const;

    // The camera through which this canvas is seen (null for an overlay).
    Camera* eventCamera() const;

    // World point of this canvas to screen pixels (origin bottom-left, y up).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The ray through a screen point into this canvas's world.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Changes whenever the world-to-screen mapping may have changed (screen size, scale, camera).
    std::uint64_t mappingVersion() const { return mappingVersion_; }
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Brings every canvas up to date now: root sizes, then dirty layouts.
    static void ForceUpdateCanvases();

    // Sizes and places the root rectangle from the screen (called each UI pass).
    void UpdateRootPlacement();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1;
    Vector2 lastScreen_{-1, -1};
    float lastScale_ = -1;
    std::uint64_t mappingVersion_ = 1;
    std::uint64_t creationIndex_ = 0;
    bool cameraPlaced_ = false;
    // The rectangle's own placement, kept from the first screen placement until WorldSpace restores it.
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 localEulerAngles, localScale;
    };
    std::optional<Placement> unplaced_;
};

}  // namespace engine
