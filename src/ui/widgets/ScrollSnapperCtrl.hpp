#pragma once
// Snaps a horizontal page scroller onto its pages. It sits on the scroller's content object, whose
// children are the pages; with n pages they lie at scroll values d x i, d = 1 / (n - 1).
//
// Every frame (nothing with fewer than two pages):
// - while isSnapping (a caller asked for page itemIndex), the scroll bar moves toward that page by
//   the frame's share (deltaTime) of the distance left, for one second;
// - while the primary pointer is held, the snapper notes where the bar is; once it is let go, the bar
//   eases 10 per cent of the way a frame onto the page nearest to where it was let go;
// - that page grows toward scale 1 and every other one shrinks toward 0.8, 10 per cent a frame.
// The page it settles on is written to the log ("Current Selected Level" and its index) when it
// changes.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Scrollbar;
}

class ScrollSnapperCtrl : public engine::Component {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    int itemIndex = 0;
    float scrollPos = 0;
    std::vector<float> pos;
    bool isSnapping = false;
    float time = 0;

    void Update() override;

    // The page whose half-width band around its position holds `value`, or -1.
    int PageAt(float value) const;

private:
    int loggedPage_ = -1;
};
