#pragma once
// Draws a canvas into the current render target.
//
// The canvas is walked in hierarchy order (parents before children, siblings in order); every active,
// enabled graphic contributes its mesh, mapped to the target's pixels, its alpha multiplied by the
// canvas groups above it. Consecutive graphics with the same texture and clip are submitted as one
// batch. An untextured part that is one screen-aligned rectangle of one colour (a plain panel, a
// bar, a dimmer) is filled by the device instead (Graphics::FillRect), opaque ones without blending.
// A subtree whose group alpha is 0 is skipped, as is a part none of whose vertices shows (a fully
// transparent raycast-only blocker), and one that a large opaque rectangle drawn later in the canvas
// covers entirely; a graphic entirely outside its clip (a row scrolled out of a mask) is culled.

#include <cstdint>

namespace engine {

class Canvas;

class CanvasRenderer {
public:
    struct Stats {
        int graphics = 0;   // graphics submitted
        int culled = 0;     // graphics outside their clip
        int invisible = 0;  // parts not drawn because fully transparent
        int hidden = 0;     // parts not drawn because a later opaque rectangle covers them
        int batches = 0;    // triangle draw calls
        int fills = 0;      // rectangles filled by the device
    };

    static void Draw(Canvas& canvas);
    // Totals of the Draw calls since the last ResetStats.
    static const Stats& stats();
    static void ResetStats();
};

}  // namespace engine
