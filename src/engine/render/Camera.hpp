#pragma once
// An orthographic camera. It sits at its object's position and looks along +z (its rotation is not
// used); it shows `orthographicSize` world units above and below its centre, and as many across as
// the target's aspect gives. It draws the renderers whose object layer is in `cullingMask` and
// whose z lies between `nearClipPlane` and `farClipPlane` in front of it, into `targetTexture` when
// set, else onto the screen, every frame while it is enabled and active (see RenderPipeline).
//
// Screen points are pixels of the camera's target with the origin at the BOTTOM-left and y up
// (the same convention as Input); their z is the distance in front of the camera.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/input/Ray.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class RenderTexture;

enum class CameraClearFlags {
    SolidColor,  // fill the target with backgroundColor first
    Depth,       // no fill (there is no depth buffer; kept for cameras drawn over others)
    Nothing,     // no fill
};

class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = 0;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    std::shared_ptr<RenderTexture> targetTexture;

    // Pixel size of the target (the render texture, else the screen).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport points: (0,0) bottom-left to (1,1) top-right of the target.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // A ray from the near plane through the screen point, along +z.
    Ray ScreenPointToRay(Vector2 screen) const;
    // The world rectangle the camera shows.
    Rect worldRect() const;

    // Renders this camera into its target now (outside the frame's own pass).
    void Render();

    // The mapping to a target of the given pixel size (the own target's when omitted).
    CameraView View() const;
    CameraView View(int targetWidth, int targetHeight) const;

    // The first enabled camera tagged "MainCamera" (in the order they were enabled); null if none.
    static Camera* main();
    // Enabled cameras in draw order.
    static std::vector<Camera*> allCameras();

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t enableSequence() const { return enableSequence_; }

private:
    std::uint64_t enableSequence_ = 0;
};

}  // namespace engine
