#pragma once
// The UI toolkit's demo scene (host option "--demo ui"): a themed window that opens with "show" and
// closes with "hide", holding a scrolling list of 50 rows and a three-page snapping scroller; beside
// it a radial fill, a progress bar, an input field and a drop-down. Builds into the active scene.

namespace engine {

void BuildUiDemo();

}  // namespace engine
