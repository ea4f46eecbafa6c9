// Windows drawn through the real start-up, headless, at 1280 x 720 and 1920 x 1080: a stand-in window
// over the main menu, then Escape, which closes it. The pictures go to the build folder's "screenshots"
// (escape-before-WxH.png, escape-after-WxH.png).

#include <cmath>
#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Image.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"

namespace app_test {
namespace {

bool Near(engine::Color c, int r, int g, int b) {
    const auto close = [](float v, int e) { return std::abs(v * 255.0f - static_cast<float>(e)) <= 6.0f; };
    return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

std::string Describe(engine::Color c) {
    return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
           std::to_string(std::lround(c.b * 255));
}

using WindowScreenshotTest = AppTest;

TEST_F(WindowScreenshotTest, EscapeClosesTheWindowOverTheMainMenu) {
    std::filesystem::create_directories(LANEWAR_UI_SCREENSHOTS);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        host = std::make_unique<engine::TestHost>();
        GameEntry::Install();
        host->EnableHeadlessRendering(width, height);
        LogRecorder log;
        GameEntry::Start();
        ASSERT_TRUE(host->RunUntil(
            [] { return SceneController::Current() && SceneController::Current()->_instanceIdCounter != 0; },
            600));
        host->RunFor(0.2f);
        const float scale = static_cast<float>(width) / 1280.0f;
        const engine::Vector2 panel{900 * scale,
                                    360 * scale};              // inside the window's panel, right of its text
        const engine::Vector2 card{360 * scale, 300 * scale};  // the main menu's profile card
        const engine::Vector2 side{100 * scale, 300 * scale};  // the menu's backdrop beside the window

        UIController::Current()->ShowSettingsWindow();
        host->RunFor(0.4f);
        const engine::Image before = host->CaptureFrame();
        EXPECT_TRUE(
            host->SaveScreenshot(std::string(LANEWAR_UI_SCREENSHOTS) + "/escape-before-" + size + ".png"));
        EXPECT_TRUE(Near(before.GetPixelAtScreenPoint(panel), 247, 247, 252))
            << Describe(before.GetPixelAtScreenPoint(panel));
        EXPECT_TRUE(WindowController::instance->BackButton->activeSelf());

        host->InjectKeyDown(engine::Key::Escape);
        host->Frame();
        host->InjectKeyUp(engine::Key::Escape);
        host->RunFor(0.4f);
        const engine::Image after = host->CaptureFrame();
        EXPECT_TRUE(
            host->SaveScreenshot(std::string(LANEWAR_UI_SCREENSHOTS) + "/escape-after-" + size + ".png"));
        EXPECT_TRUE(Near(after.GetPixelAtScreenPoint(panel), 72, 82, 58))
            << Describe(after.GetPixelAtScreenPoint(panel));
        EXPECT_TRUE(Near(after.GetPixelAtScreenPoint(card), 72, 82, 58))
            << Describe(after.GetPixelAtScreenPoint(card));
        EXPECT_FALSE(WindowController::instance->BackButton->activeSelf());
        // Beside the window the menu showed dimmed; now as it is.
        const engine::Color dimmed = before.GetPixelAtScreenPoint(side);
        const engine::Color bare = after.GetPixelAtScreenPoint(side);
        EXPECT_LT(dimmed.g, bare.g * 0.7f) << Describe(dimmed) << " then " << Describe(bare);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        host.reset();
        Main::ResetProcessState();
    }
}

}  // namespace
}  // namespace app_test
