#pragma once
// Runs the engine's frame loop at a fixed step for tests: a fresh engine state on construction and
// on destruction, both clocks advanced by the step each frame (game time by step * time scale, with
// no maximum frame delta), a settable time scale. Input state and render overlays are cleared too.
//
// Input: Inject* queue events that the next frame applies (so GetMouseButtonDown is true during
// that frame only). Positions are screen pixels with the origin at the bottom-left (see Input.hpp).
//
// Rendering: by default there is no render device (nothing is drawn, as pure logic tests want).
// EnableHeadlessRendering installs SDL's software renderer on a memory surface; every frame is
// then drawn (unless something in it holds the screen, see RenderDevice::SetScreenHeld), and
// CaptureFrame reads the last one back. EnableNullRendering installs a device that draws nothing but
// lets the whole render pipeline run.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/InputScript.hpp"

namespace engine {

class RenderDevice;

class TestHost {
public:
    // `step` is the real seconds each frame lasts (1/60 by default).
    explicit TestHost(float step = 1.0f / 60.0f);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    float step() const { return step_; }
    void SetStep(float seconds) { step_ = seconds; }
    void SetTimeScale(float scale);

    // Runs one frame (of `realDelta` seconds, or the step).
    void Frame();
    void Frame(float realDelta);
    void Frames(int count);
    // Runs frames until `seconds` of real time have passed (rounded up to whole frames).
    void RunFor(float seconds);
    // Runs frames until the predicate holds, at most `maxFrames`; true when it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10'000);

    // ---- Injected input (applied by the next frame) ----
    void InjectPointerDown(Vector2 screenPoint, int button = 0);
    void InjectPointerMove(Vector2 screenPoint);
    void InjectPointerUp(Vector2 screenPoint, int button = 0);
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPoint);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    void InjectText(std::string utf8);
    void InjectWheel(Vector2 delta);
    void Inject(InputEvent event);
    // Pointer down in one frame and up in the next (runs both frames).
    void Tap(Vector2 screenPoint);

    // ---- Rendering ----
    void EnableHeadlessRendering(int width = 1280, int height = 720);
    void EnableNullRendering(int width = 1280, int height = 720);
    void DisableRendering();
    RenderDevice* renderDevice() const { return device_.get(); }
    // The screen as last drawn (empty without a device that draws pixels).
    Image CaptureFrame() const;
    bool SaveScreenshot(const std::string& pngPath) const;

    // ---- Scripts ----
    // Plays the script from the next frame on, running frames until its last command has run (and
    // at least `minFrames` frames). Returns the number of failed commands (screenshots not taken).
    int RunScript(const InputScript& script, int minFrames = 0);

private:
    float step_;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
