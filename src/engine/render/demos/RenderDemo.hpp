#pragma once
// A small scene for looking at the renderer (host option "--demo render"): a lane scrolling under a
// sky with a per-vertex gradient, marching quads that bob and turn, overlapping sprites whose
// sorting orders and layers decide what covers what, a smoke emitter, world text, and an overlay
// line of text. A click or tap moves a marker to the pointer.

namespace engine {

class RenderDemo {
public:
    static constexpr const char* kSceneName = "RenderDemo";
    // Registers the scene builder under kSceneName.
    static void Register();
};

}  // namespace engine
