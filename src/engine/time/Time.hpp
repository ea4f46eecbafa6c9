#pragma once
// The two clocks. Game time advances by the frame's real delta times `timeScale` (0 while paused);
// real time since start-up advances by the real delta alone. Both are stepped by the frame loop only;
// game code never reads the wall clock for battle timing.

#include <cstdint>

namespace engine {

class Time {
public:
    static float time();  // game seconds since start-up
    static double timeAsDouble();
    static float deltaTime();             // game seconds of this frame
    static float unscaledDeltaTime();     // real seconds of this frame
    static float realtimeSinceStartup();  // real seconds since start-up
    static double realtimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static std::uint64_t frameCount();

    // Longest game delta one frame may take (a stall does not teleport the battle).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Used by the frame loop and tests.
    static void Advance(float realDelta);
    static void Reset();
};

// Application-wide settings the host honours.
class Application {
public:
    static int targetFrameRate;  // -1: the display's rate
    static bool runInBackground;
    static bool neverSleep;  // keep the screen awake
    static bool isPlaying();
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

}  // namespace engine
