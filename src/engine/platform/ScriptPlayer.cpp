/*
 * Drives a script of timed commands from two frame hooks and grabs the screen for its screenshots.
 * FeedInput counts the frame up and queues its input; RunPostRender then walks the same commands
 * and moves next_ past them, so the two hooks must run in that order in a frame. Commands must be
 * sorted by frame, because each scan stops at the first later one.
 */
#include "engine/platform/ScriptPlayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/time/Time.hpp"

namespace engine {

bool CaptureScreen(Image& out) {
    RenderDevice* device = RenderDevice::Current();
    out = Image{};
    if (!device || !device->drawsPixels()) return false;
    device->Flush();
    // ReadPixels reads the current target, so the screen is selected first.
    device->SetTarget(0);
    Image img;
    img.width = device->width();
    img.height = device->height();
    if (!device->ReadPixels(0, 0, img.width, img.height, img.pixels)) return false;
    // Alpha is the low byte: 0x11223300 becomes 0x112233FF.
    for (auto& p : img.pixels)
        p |= 0xFFu;
    out = std::move(img);
    return true;
}

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}
ScriptPlayer::~ScriptPlayer() {
    // The hooks capture `this`, so they must be gone before the object is.
    Stop();
}

void ScriptPlayer::Start() {
    // A second Start first removes the old hooks; otherwise each frame would be counted and fed
    // twice.
    Stop();
    frame_ = 0;
    next_ = 0;
    inputHook_ = Engine::AddHook(
        FramePhase::Input, [this] { FeedInput(); }, kInputOrder);
    postHook_ = Engine::AddHook(
        FramePhase::PostRender, [this] { RunPostRender(); }, kCaptureOrder);
}

void ScriptPlayer::Stop() {
    if (inputHook_) Engine::RemoveHook(inputHook_);
    if (postHook_) Engine::RemoveHook(postHook_);
    inputHook_ = postHook_ = 0;
}

bool ScriptPlayer::ScreenshotDue(long frame) const {
    for (std::size_t i = next_; i < script_.commands.size() && script_.commands[i].frame <= frame; ++i)
        if (script_.commands[i].frame == frame && script_.commands[i].kind == ScriptCommand::Kind::Screenshot)
            return true;
    return false;
}

void ScriptPlayer::FeedInput() {
    ++frame_;
    // Input commands of this frame; screenshots and quits wait for PostRender.
    for (std::size_t i = next_; i < script_.commands.size() && script_.commands[i].frame <= frame_; ++i) {
        const auto& c = script_.commands[i];
        if (c.kind == ScriptCommand::Kind::Input) Input::Enqueue(c.event);
    }
}

void ScriptPlayer::RunPostRender() {
    while (next_ < script_.commands.size() && script_.commands[next_].frame <= frame_) {
        // next_ moves on before the command runs, so a failed screenshot is counted once and not
        // tried again.
        const auto& c = script_.commands[next_++];
        if (c.kind == ScriptCommand::Kind::Screenshot) {
            Image img;
            if (!CaptureScreen(img)) {
                Debug::LogError("script screenshot at frame " + std::to_string(c.frame) +
                                ": no device that draws pixels");
                ++failures_;
            } else if (!ImageCodec::SavePng(img, c.path)) {
                Debug::LogError("script screenshot at frame " + std::to_string(c.frame) + ": cannot write '" +
                                c.path + "'");
                ++failures_;
            } else {
                written_.push_back(c.path);
            }
        } else if (c.kind == ScriptCommand::Kind::Quit) {
            Application::Quit();
        }
    }
}

}  // namespace engine
