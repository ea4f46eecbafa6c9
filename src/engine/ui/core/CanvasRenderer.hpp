#pragma once
// Draws a canvas into the current render target.
//
// The canvas is walked in hierarchy order (parents before children, siblings in order); every active,
// enabled graphic contributes its mesh, mapped to the target's pixels, its alpha multiplied by the
// canvas groups above it. Consecutive graphics with the same texture and clip are submitted as one
// batch. A subtree whose group alpha is 0 is skipped; a graphic entirely outside its clip (a row
// scrolled out of a mask) is culled.

#include <cstdint>

namespace engine {

class Canvas;

class CanvasRenderer {
public:
    struct Stats {
        int graphics = 0;  // graphics submitted
        int culled = 0;    // graphics outside their clip
        int batches = 0;   // draw calls
    };

    static void Draw(Canvas& canvas);
    // Totals of the Draw calls since the last ResetStats.
    static const Stats& stats();
    static void ResetStats();
};

}  // namespace engine
