// The software device draws a texture's copies under their own colours whatever an earlier draw of
// the same texture left behind: SDL's software renderer draws screen-aligned textured quads as copies
// itself and can leave the texture's colour modulation set to the last quad's colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/SdlRenderDevice.hpp"

namespace engine {
namespace {

// The pixel at (x, y) as 0xRRGGBBAA.
std::uint32_t PixelAt(SdlRenderDevice& device, int x, int y) {
    std::vector<std::uint32_t> px;
    EXPECT_TRUE(device.ReadPixels(x, y, 1, 1, px));
    return px.empty() ? 0 : px[0];
}

TEST(SoftwareDeviceTest, AWhiteCopyAfterADarkQuadOfTheSameTextureIsWhite) {
    auto device = SdlRenderDevice::CreateHeadless(64, 32);
    ASSERT_NE(device, nullptr);
    const std::vector<std::uint32_t> white(16 * 16, 0xFFFFFFFFu);
    const DeviceTexture texture = device->CreateTexture(16, 16, false);
    ASSERT_NE(texture, 0u);
    device->UpdateTexture(texture, white.data());
    device->Clear(Color(0, 0, 0, 1));

    // A screen-aligned quad of the whole texture under a dark, half-transparent colour.
    const std::uint8_t r = 34, g = 30, b = 22, a = 128;
    const DeviceVertex quad[4] = {{0, 0, r, g, b, a, 0, 0},
                                  {16, 0, r, g, b, a, 1, 0},
                                  {16, 16, r, g, b, a, 1, 1},
                                  {0, 16, r, g, b, a, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(texture, quad, 4, indices, 6);

    // Then the same texture copied plainly, and again under a colour, elsewhere.
    const DeviceCopy copies[2] = {{0, 0, 16, 16, 32, 0, 16, 16, 255, 255, 255, 255, 0},
                                  {0, 0, 16, 16, 48, 0, 16, 16, 255, 0, 0, 255, 0}};
    device->DrawCopies(texture, true, copies, 2);
    device->Flush();

    EXPECT_EQ(PixelAt(*device, 8, 8), 0x110F0BFFu);  // the quad: half of its colour over black
    EXPECT_EQ(PixelAt(*device, 40, 8), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*device, 56, 8), 0xFF0000FFu);
}

}  // namespace
}  // namespace engine
