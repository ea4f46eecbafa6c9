#pragma once
// Plays an InputScript through the frame loop: the script's input events for frame N are queued in
// the Input phase of the N-th frame after Start (before Input applies its queue, so they take
// effect in that very frame); screenshots of frame N are taken in its PostRender phase, after the
// scene and the overlays are drawn; "quit" requests Application::Quit at the end of its frame.
//
// Screenshots need a device that draws pixels (the headless or window back end); without one the
// command fails with an error line. Failures are counted, and the rest of the script still runs.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/platform/Image.hpp"
#include "engine/platform/InputScript.hpp"

namespace engine {

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Installs the hooks; the next frame is the script's frame 1.
    void Start();
    void Stop();

    // Every command has run.
    bool finished() const { return next_ >= script_.commands.size(); }
    long lastFrame() const { return script_.lastFrame(); }
    int failures() const { return failures_; }
    // The script frame last started (0 before the first); the next frame is frame() + 1.
    long frame() const { return frame_; }
    // Whether a screenshot of script frame `frame` is still to be taken.
    bool ScreenshotDue(long frame) const;
    const std::vector<std::string>& screenshotsWritten() const { return written_; }

    // Hook order of the event feed: before Input::ProcessEvents.
    static constexpr int kInputOrder = -1100;
    // Hook order of screenshots in PostRender (early, before anything else there).
    static constexpr int kCaptureOrder = -1000;

private:
    void FeedInput();
    void RunPostRender();

    InputScript script_;
    std::size_t next_ = 0;
    long frame_ = 0;
    int failures_ = 0;
    std::vector<std::string> written_;
    Engine::HookId inputHook_ = 0, postHook_ = 0;
};

// Reads the current device's screen into `out` (alpha forced opaque, as a window shows it). False
// when there is no device or it draws no pixels.
bool CaptureScreen(Image& out);

}  // namespace engine
