#pragma once
// What a camera's view of the battle costs in blended pixels: the area of everything it draws that
// has to be blended (a sprite whose picture or colour is not fully opaque, every particle), in screens
// of its target. Opaque pictures are copied, blended ones cost several times more on the software
// renderer, so the backdrop and its weather keep this to at most two screens (two full-screen layers).
// Measured by the benchmarks and the tests; the game never calls it. Main thread only.

namespace engine {
class Camera;
}

class BackdropCost {
public:
    static float BlendedScreens(const engine::Camera& camera);
};
