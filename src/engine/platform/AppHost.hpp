#pragma once
// The host loop: opens the back end (a window, or the headless software surface), installs input,
// optionally plays a script, and runs frames until the window is closed, Application::Quit is
// called, the frame limit is reached or, headless with a script and no limit, the script is over.
//
// Pacing: headless frames run back to back with a fixed step of 1 / Application::targetFrameRate
// (1/60 when it is not positive), so a headless run is the same every time. A window measures real
// time; with a positive target frame rate it sleeps to keep that rate, otherwise it waits for the
// display's refresh (and never runs faster than 60 frames a second when the display does not wait).

#include <functional>
#include <string>

namespace engine {

struct HostConfig {
    std::string title = "engine";
    bool headless = false;
    long frames = -1;         // frame limit, -1 for none
    std::string scriptPath;   // InputScript file, empty for none
    int width = 1280;         // window or surface size in pixels
    int height = 720;
};

class AppHost {
public:
    // Opens the back end, calls `setup` (build the first scene there: the screen size is known),
    // then runs the loop. Returns the process exit code: 0, or 1 when the back end does not open, the
    // script does not load or a script command failed.
    static int Run(const HostConfig& config, const std::function<void()>& setup);
};

}  // namespace engine
