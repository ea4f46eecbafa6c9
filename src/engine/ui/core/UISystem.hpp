#pragma once
// The UI toolkit's place in the frame loop.
//
// Installed by the first canvas, animator, layout or scroll view to be enabled; it registers, once:
// - an Input-phase hook (after the platform's input) that runs the EventSystem: pointer routing and
//   keyboard text for the selected field, on real time, so the UI works at time scale 0;
// - a UI-phase hook that, in this order: places the root canvases on the screen, advances the
//   animators (each on game or real time), runs the dirty layouts, then the per-frame UI updaters
//   (scroll views' inertia and elasticity, page scrollers);
// - a render overlay that draws the root canvases after the scene cameras.
// Later calls of EnsureInstalled leave what is installed alone (the hooks keep their place among the
// other hooks) and only put back a piece that was dropped: the hooks after Engine::ResetAll, the
// overlay after RenderPipeline::ClearOverlays.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Animator;
class Canvas;
class Component;
class LayoutController;

// Something that runs once a frame after the layout pass, while it is enabled.
class IUILateUpdater {
public:
    virtual ~IUILateUpdater() = default;
    virtual void UILateUpdate() = 0;
};

class UISystem {
public:
    static void EnsureInstalled();

    static void RegisterCanvas(Canvas& canvas);
    static void UnregisterCanvas(Canvas& canvas);
    // Enabled root canvases in draw order (sorting order, then creation).
    static std::vector<Canvas*> RootCanvases();
    static std::uint64_t NextCanvasIndex();

    static void RegisterAnimator(Animator& animator);
    static void UnregisterAnimator(Animator& animator);

    static void RegisterLayoutController(LayoutController& controller);
    static void UnregisterLayoutController(LayoutController& controller);

    static void RegisterLateUpdater(IUILateUpdater& updater);
    static void UnregisterLateUpdater(IUILateUpdater& updater);

    // Pixel size of the screen (the window or the headless surface).
    static Vector2 ScreenSize();

    // Runs the layout controllers whose inputs changed since their last run. Cheap when nothing did.
    static void UpdateLayout();
    // The whole UI phase (canvas placement, animators, layout, late updaters).
    static void RunUIPhase();
    // Draws every root canvas into the current render target.
    static void DrawCanvases();
};

}  // namespace engine
