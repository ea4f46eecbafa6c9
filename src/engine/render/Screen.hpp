#pragma once
// The screen: pixel size of the window's drawable area or of the headless surface. Without a render
// device (logic tests) it answers a fallback size, 1280x720 unless set.

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The size answered while no render device is installed.
    static void SetFallbackSize(int width, int height);
};

}  // namespace engine
