#pragma once
// The frame's drawing, run by the Render phase hook that Install() adds:
//   1. cameras with a target texture, in camera order (DrawOrder.hpp), each into its texture;
//   2. cameras on the screen, in camera order (the screen is cleared to black first when the first
//      of them does not fill it);
//   3. overlays (the UI's canvases, debugging views) in (order, registration) order, on the
//      screen, after every camera;
//   4. the last batch is flushed.
// Each camera clears its target as its clearFlags say, then draws its renderers in the order of
// DrawOrder.hpp. With no render device, nothing runs.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class RenderTexture;

class RenderPipeline {
public:
    using OverlayId = std::uint64_t;

    // Adds the Render phase hook (order 0); calling it again replaces the hook.
    static void Install();
    static void Uninstall();

    // `draw` runs in step 3 each frame; Graphics targets the screen with no clip when it starts.
    static OverlayId AddOverlay(int order, std::function<void()> draw);
    static void RemoveOverlay(OverlayId id);
    static bool HasOverlay(OverlayId id);
    // Removes every overlay (the test host does, between tests).
    static void ClearOverlays();

    // Runs steps 1 to 4 now (what the hook does).
    static void RenderFrame();
    // Renders one camera into its own target now; the current Graphics target is restored after.
    static void RenderCamera(Camera& camera);
    // Renders one camera into `target` now, whatever its own target.
    static void RenderCameraToTexture(Camera& camera, RenderTexture& target);

    // The renderers `camera` draws, in draw order (for tests and tools; no drawing happens).
    static std::vector<Renderer*> CollectDrawList(const Camera& camera);

    struct Stats {
        int cameras = 0;
        int renderers = 0;
        int batches = 0;
        int fills = 0;   // plain rectangles filled by the device
        int copies = 0;  // quads drawn as rectangle copies
        std::uint64_t vertices = 0;
    };
    // Counts of the last RenderFrame.
    static const Stats& lastFrameStats();
};

}  // namespace engine
