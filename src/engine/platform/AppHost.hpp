#pragma once
// The host loop: opens the back end (a window, or the headless software surface), installs input,
// optionally plays a script, and runs frames until the window is closed, Application::Quit is
// called, the frame limit is reached or, headless with a script and no limit, the script is over.
//
// Host keys: F11 toggles desktop fullscreen in a window. The host reads its keys from Input after
// the frame's events are applied, so a key a script injects works like one the player presses.
//
// Determinism: with a seed, the shared random generator is seeded before `setup` runs. A headless
// run with a script plays the same way every time: fixed steps, the same input on the same frames.
//
// Drawing only what a script looks at: with `drawOnlyScreenshots`, a headless run with a script
// draws only the frames whose screenshots the script takes, and the frame before each (a frame that
// holds the screen shows the one before, see RenderDevice::SetScreenHeld). Every frame still runs
// its logic, so the screenshots are the same as when every frame is drawn.
//
// Pacing: headless frames run back to back with a fixed step of 1 / Application::targetFrameRate
// (1/60 when it is not positive), so a headless run is the same every time. A window measures real
// time; with a positive target frame rate it sleeps to keep that rate, otherwise it waits for the
// display's refresh (and never runs faster than 60 frames a second when the display does not wait).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct HostConfig {
    std::string title = "engine";
    bool headless = false;
    long frames = -1;        // frame limit, -1 for none
    std::string scriptPath;  // InputScript file, empty for none
    int width = 1280;        // window or surface size in pixels
    int height = 720;
    std::optional<std::uint32_t> seed;  // seeds the shared random generator when set
    bool drawOnlyScreenshots = false;   // headless with a script: see above
};

class AppHost {
public:
    // Opens the back end, calls `setup` (build the first scene there: the screen size is known),
    // then runs the loop. Headless, the last line logged tells how many frames ran, how many were
    // drawn and how long they took. Returns the process exit code: 0, or 1 when the back end does not
    // open (a window that cannot open, there being no display, included: that is said with how to
    // run headless), the script does not load or a script command failed.
    static int Run(const HostConfig& config, const std::function<void()>& setup);

    // Hook order of the host keys in the Input phase: after Input applies the frame's events.
    static constexpr int kHostKeysOrder = -900;
};

}  // namespace engine
