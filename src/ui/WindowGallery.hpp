#pragma once
// A development run that opens every window once and keeps a picture of each (lanewar
// --window-gallery DIR): once the main menu is up, each window template of UIController's table is
// opened over it by its opener (a window no opener shows, through the host with plain options), then
// the widget gallery (WidgetGalleryWindowCtrl); each is drawn for half a second, written to
// DIR/<template name>.png, and closed; then the game quits. Every error
// line logged meanwhile is counted: the run fails when there is one. A folder that cannot be made
// stops the run at its first frame.
//
// It runs from a frame hook of its own (post-render), so it lives across the start-up's scene load.
// One at a time; main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

class WindowGallery {
public:
    explicit WindowGallery(std::string folder);
    ~WindowGallery();
    WindowGallery(const WindowGallery&) = delete;
    WindowGallery& operator=(const WindowGallery&) = delete;

    // Error lines logged since it was made.
    int errors() const { return errors_; }
    // The pictures written, in order.
    const std::vector<std::string>& written() const { return written_; }
    bool finished() const { return finished_; }

    // Frames a window is shown before its picture (half a second at 60 frames a second), and the
    // frames its "hide" gets before the next one opens.
    static constexpr int kShowFrames = 30;
    static constexpr int kCloseFrames = 24;

private:
    void Step();
    void OpenCurrent();
    void CaptureCurrent();

    std::string folder_;
    std::vector<std::string> templates_;
    std::size_t next_ = 0;
    int wait_ = 0;
    enum class Phase { WaitForMenu, Showing, Closing, Done } phase_ = Phase::WaitForMenu;
    int errors_ = 0;
    bool finished_ = false;
    std::vector<std::string> written_;
    engine::Engine::HookId hook_ = 0;
    engine::ListenerId listener_ = 0;
};
