/*
 * Keeps the one current-device pointer, which it does not own, and numbers devices from 1 upward.
 */
#include "engine/platform/RenderDevice.hpp"

namespace engine {
namespace {
RenderDevice* current = nullptr;
std::uint64_t nextSerial = 1;
}  // namespace

RenderDevice::RenderDevice() : serial_(nextSerial++) {}
RenderDevice::~RenderDevice() {
    // Destroying a device that is not current leaves the slot alone.
    if (current == this) current = nullptr;
}
RenderDevice* RenderDevice::Current() {
    return current;
}
void RenderDevice::SetCurrent(RenderDevice* device) {
    current = device;
}
void RenderDevice::HoldScreen() {
    if (current) current->SetScreenHeld(true);
}

}  // namespace engine
