#pragma once
// The Dear ImGui side of the developer GUI (DevGui.hpp is the tools' side): one ImGui context for
// the process, bound to the current SdlRenderDevice through ImGui's SDL_Renderer back end (the
// window's hardware renderer, or the headless software renderer), and input for it.
//
// Input reaches ImGui in one of two ways:
//   - with a window, SdlRenderDevice::PumpEvents offers every SDL event to HandleSdlEvent first,
//     which forwards it to ImGui's SDL2 back end. A press, a wheel turn or a key press that the GUI
//     takes is not passed on to Input, so the game never sees it. Releases always reach Input, so
//     a button the game saw go down is never left held.
//   - headless (tests, scripted runs) there is no SDL window: each GUI frame reads the engine's
//     Input state, where the test host and the script player put their events. The game sees those
//     events too and asks DevGui::WantsPointer() to leave them alone.
//
// ImGui coordinates are the window's points (the window) or the surface's pixels (headless), with
// the origin at the top-left; Input's are screen pixels from the bottom-left.
//
// The context lives for the process. The back ends are bound to one device at a time and released
// when that device is destroyed (ReleaseDevice, called by ~SdlRenderDevice while its renderer still
// exists) or when another device becomes current. With no SdlRenderDevice current (none at all, or
// the null device), BeginFrame answers false and nothing is created or drawn.

#include "engine/core/Math.hpp"

union SDL_Event;

namespace engine {

class SdlRenderDevice;

class ImGuiHost {
public:
    // Starts a GUI frame on the current device (binding the back ends to it when needed), with this
    // frame's input. False when there is no SDL device to draw on: then do not call EndFrame.
    static bool BeginFrame();
    // Renders the frame's GUI onto the screen target, over what is drawn there, and notes where its
    // windows are for the pointer tests.
    static void EndFrame();
    // No GUI this frame (nothing visible): events are not forwarded, nothing captures the pointer.
    static void Idle();

    // The GUI ran last frame and takes a pointer at `screenPoint` (Input coordinates): the point is
    // over one of its windows, or a press that began in the GUI is still held.
    static bool CapturesPointer(Vector2 screenPoint);

    // For SdlRenderDevice::PumpEvents: forwards `event` to ImGui while the GUI runs; true when the
    // GUI takes it and Input must not see it.
    static bool HandleSdlEvent(const SDL_Event& event);
    // For ~SdlRenderDevice: releases what the GUI holds on that device's renderer (its font texture)
    // and window while they still exist.
    static void ReleaseDevice(const SdlRenderDevice& device);
};

}  // namespace engine
