// The canvas screenshot on the headless software renderer: a fifth of the canvas's size, the
// canvas's own pixels, and the PNG file it writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"
#include "ui/widgets/UICanvasScreenshot.hpp"

namespace {

// Renders a two-colour canvas headlessly, captures it through UICanvasScreenshot and checks the
// size and pixels of the result, first as a texture and then as a file read back from disk. The
// fallback screen size is set before the host exists and put back after the host's scope has
// closed, so the portrait size does not reach later tests. The capture without a canvas has to
// come first, because CanvasToCapture is assigned right after it.
TEST(CanvasScreenshotTest, APortraitCanvasGivesAPictureOfAFifthItsSize) {
    engine::Screen::SetFallbackSize(1080, 1920);
    {
        engine::TestHost host;
        host.EnableHeadlessRendering(1080, 1920);
        engine::GameObject& root = engine::CreateUIObject("Canvas");
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::Canvas>();
        // The top half green, the bottom half blue.
        engine::GameObject& top = engine::CreateUIObject("Top", &root);
        // Anchors from y 0.5 to 1 with zero offset and size stretch the image over the upper half,
        // whatever the canvas measures. Anchor y grows upwards, while rows in the saved picture
        // count downwards.
        engine::RectTransform::Ensure(top).Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        top.AddComponent<engine::UIImage>().SetColor({0, 1, 0, 1});
        engine::GameObject& bottom = engine::CreateUIObject("Bottom", &root);
        engine::RectTransform::Ensure(bottom).Set({0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        bottom.AddComponent<engine::UIImage>().SetColor({0, 0, 1, 1});
        auto& shot = engine::GameObject::Create("Screenshot").AddComponent<UICanvasScreenshot>();
        host.Frame();

        {
            // The inner braces end the capture of log lines here, so the one expected error
            // belongs to the call without a canvas.
            test_support::LogCapture log;
            EXPECT_EQ(shot.CaptureScreenshot(), nullptr);  // no canvas yet
            EXPECT_EQ(log.Errors(), 1);
        }
        shot.CanvasToCapture = root.GetComponent<engine::Canvas>();
        auto texture = shot.CaptureScreenshot();
        ASSERT_NE(texture, nullptr);
        // 1080 / 5 = 216 and 1920 / 5 = 384.
        EXPECT_EQ(texture->width(), 216);
        EXPECT_EQ(texture->height(), 384);

        test_support::TempFolder folder;
        const auto file = folder.path() / "shot.png";
        ASSERT_TRUE(shot.SaveScreenshot(file.string()));
        engine::Image image;
        ASSERT_TRUE(engine::ImageCodec::Load(file.string(), image));
        EXPECT_EQ(image.width, 216);
        EXPECT_EQ(image.height, 384);
        // Pixels read as red, green, blue, alpha from the highest byte down. The colours meet at
        // row 192, so rows 50 and 330 keep well clear of the edge.
        EXPECT_EQ(image.Pixel(100, 50), 0x00FF00FFu);   // top rows first: green
        EXPECT_EQ(image.Pixel(100, 330), 0x0000FFFFu);  // blue below
    }
    engine::Screen::SetFallbackSize(1280, 720);
}

}  // namespace
