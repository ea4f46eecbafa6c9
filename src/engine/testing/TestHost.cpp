/*
 * Drives the engine's static state from a test, one frame at a time. The frame helpers, Tap and
 * RunScript all end in Frame(float), which releases the screen hold on the host's own device and
 * then steps the engine. Injected events only go into the Input queue, so they have no effect
 * until a frame runs. Engine, Input, Time and RenderPipeline are reached through static calls, so
 * two hosts alive at once share them, and destroying one resets the state under the other.
 */
#include "engine/testing/TestHost.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/time/Time.hpp"

namespace engine {

TestHost::TestHost(float step) : step_(step) {
    Engine::Reset();
    Input::Reset();
    Input::Install();
    RenderPipeline::Install();
    RenderPipeline::ClearOverlays();
    // Tests choose their step; no stall protection between it and game time.
    Time::SetMaximumDeltaTime(1e6f);
}

TestHost::~TestHost() {
    Engine::Reset();
    Input::Reset();
    RenderPipeline::ClearOverlays();
    // Comes last, so the device is still current while the engine state is reset.
    DisableRendering();
}

void TestHost::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}
void TestHost::Frame() {
    Frame(step_);
}
void TestHost::Frame(float realDelta) {
    // As the host does: each frame is drawn unless something in it holds the screen.
    if (device_) device_->SetScreenHeld(false);
    Engine::Step(realDelta);
}
void TestHost::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}
void TestHost::RunFor(float seconds) {
    // The small subtraction absorbs float error: a quotient that lands just above 30 gives 30
    // frames, not 31. A real remainder still rounds up, so 0.55 s at a step of 0.1 runs 6 frames.
    // The time scale plays no part.
    const int frames = static_cast<int>(std::ceil(seconds / step_ - 1e-4f));
    Frames(frames);
}
bool TestHost::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Frame();
    }
    // Checks the state left by the last frame; with maxFrames 0 this is the sole check and no
    // frame runs.
    return predicate();
}

void TestHost::InjectPointerDown(Vector2 p, int button) {
    Input::Enqueue(InputEvent::MouseDown(p, button));
}
void TestHost::InjectPointerMove(Vector2 p) {
    Input::Enqueue(InputEvent::MouseMove(p));
}
void TestHost::InjectPointerUp(Vector2 p, int button) {
    Input::Enqueue(InputEvent::MouseUp(p, button));
}
void TestHost::InjectTouch(int finger, TouchPhase phase, Vector2 p) {
    switch (phase) {
        case TouchPhase::Began:
            Input::Enqueue(InputEvent::TouchDown(finger, p));
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Input::Enqueue(InputEvent::TouchMove(finger, p));
            break;
        case TouchPhase::Ended:
            Input::Enqueue(InputEvent::TouchUp(finger, p));
            break;
        case TouchPhase::Canceled: {
            InputEvent e = InputEvent::TouchUp(finger, p);
            // Reuses the finger and position set by TouchUp and changes just the type.
            e.type = InputEvent::Type::TouchCancel;
            Input::Enqueue(e);
            break;
        }
    }
}
void TestHost::InjectKeyDown(Key key) {
    Input::Enqueue(InputEvent::KeyDown(key));
}
void TestHost::InjectKeyUp(Key key) {
    Input::Enqueue(InputEvent::KeyUp(key));
}
void TestHost::InjectText(std::string utf8) {
    Input::Enqueue(InputEvent::Text(std::move(utf8)));
}
void TestHost::InjectWheel(Vector2 d) {
    Input::Enqueue(InputEvent::Wheel(d));
}
void TestHost::Inject(InputEvent event) {
    Input::Enqueue(std::move(event));
}
void TestHost::Tap(Vector2 p) {
    InjectPointerDown(p);
    Frame();
    InjectPointerUp(p);
    Frame();
}

void TestHost::EnableHeadlessRendering(int width, int height) {
    // Clears the current-device pointer before the assignment below destroys the old device.
    DisableRendering();
    device_ = SdlRenderDevice::CreateHeadless(width, height);
    RenderDevice::SetCurrent(device_.get());
}

void TestHost::EnableNullRendering(int width, int height) {
    DisableRendering();
    device_ = std::make_unique<NullRenderDevice>(width, height);
    RenderDevice::SetCurrent(device_.get());
}

void TestHost::DisableRendering() {
    // A device that someone else made current stays installed. Ours is unregistered before it is
    // destroyed, so the pointer never dangles.
    if (device_ && RenderDevice::Current() == device_.get()) RenderDevice::SetCurrent(nullptr);
    device_.reset();
}

Image TestHost::CaptureFrame() const {
    Image img;
    CaptureScreen(img);
    return img;
}

bool TestHost::SaveScreenshot(const std::string& path) const {
    Image img;
    // When the capture fails, no file is written.
    return CaptureScreen(img) && ImageCodec::SavePng(img, path);
}

int TestHost::RunScript(const InputScript& script, int minFrames) {
    ScriptPlayer player(script);
    player.Start();
    int frames = 0;
    while (!player.finished() || frames < minFrames) {
        Frame();
        ++frames;
        // Ends a script that never finishes, after 1,000,001 frames.
        if (frames > 1'000'000) break;
    }
    return player.failures();
}

}  // namespace engine
