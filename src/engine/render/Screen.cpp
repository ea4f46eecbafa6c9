/*
 * Asks the current render device on each call, so a new device or size shows at once, and without
 * one uses the fallback size and 96 dpi.
 */
#include "engine/render/Screen.hpp"

#include "engine/platform/RenderDevice.hpp"

namespace engine {
namespace {
int fallbackWidth = 1280;
int fallbackHeight = 720;
}  // namespace

int Screen::width() {
    const RenderDevice* d = RenderDevice::Current();
    return d ? d->width() : fallbackWidth;
}
int Screen::height() {
    const RenderDevice* d = RenderDevice::Current();
    return d ? d->height() : fallbackHeight;
}
float Screen::dpi() {
    const RenderDevice* d = RenderDevice::Current();
    return d ? d->dpi() : 96.0f;
}
// Clamps each side to at least 1: (0, 600) becomes 1x600.
void Screen::SetFallbackSize(int w, int h) {
    fallbackWidth = w > 0 ? w : 1;
    fallbackHeight = h > 0 ? h : 1;
}

}  // namespace engine
