// Windows drawn through the real start-up, headless: at 1280 x 720 and 1920 x 1080 a stand-in window
// over the main menu, then Escape, which closes it; and the development start through the mission
// loading window. The pictures go to the build folder's "screenshots".

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Image.hpp"
#include "engine/ui/theme/Theme.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"

namespace app_test {
namespace {

class WindowScreenshotTest : public AppTest {
protected:
    // These start-ups are about the menus: the first mission's tutorial counts as played.
    void SetUp() override {
        AppTest::SetUp();
        MarkFirstTutorialPlayed();
    }
};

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
        // Inside the settings window's panel, between a switch's name and its button.
        const engine::Vector2 panel{600 * scale, 360 * scale};
        const engine::Vector2 card{360 * scale, 300 * scale};  // the main menu's map
        const engine::Vector2 side{100 * scale, 300 * scale};  // the menu's backdrop beside the window
        const engine::Image menu = host->CaptureFrame();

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
        // The menu as it was before the window opened.
        for (const engine::Vector2 point : {panel, card}) {
            const engine::Color was = menu.GetPixelAtScreenPoint(point);
            EXPECT_TRUE(Near(after.GetPixelAtScreenPoint(point), static_cast<int>(std::lround(was.r * 255)),
                             static_cast<int>(std::lround(was.g * 255)),
                             static_cast<int>(std::lround(was.b * 255))))
                << Describe(after.GetPixelAtScreenPoint(point)) << " where the menu showed " << Describe(was);
        }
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

// The development start into mission 4 goes through the mission loading window: its bar rises in steps,
// then the window closes and the battle starts (the battle overlay opens). Pictures:
// battle-loading-<n>.png while the bar rises, battle-started.png after.
TEST_F(WindowScreenshotTest, TheDevelopmentStartShowsTheLoadingBarRisingThenTheBattle) {
    std::filesystem::create_directories(LANEWAR_UI_SCREENSHOTS);
    host->EnableHeadlessRendering(1280, 720);
    LogRecorder log;
    SceneController::developmentBattle = 4;
    GameEntry::Start();
    ASSERT_TRUE(host->RunUntil(
        [] { return MissionLoadingWindowCtrl::instance && MissionLoadingWindowCtrl::instance->IsActive(); },
        900));
    EXPECT_FALSE(MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive() &&
                 !MainMenuWindowCtrl::instance->isClosing);
    EXPECT_FALSE(GameOverlayWindowCtrl::instance);

    // The bar's fill along its middle row (the bar lies at y 100..137, x 273..1007 at this size).
    const engine::Color fill = engine::Theme::colors().barFill;
    const auto filled = [&fill](const engine::Image& shot) {
        int count = 0;
        for (int x = 260; x < 1020; ++x) {
            const engine::Color c = shot.GetPixelAtScreenPoint({static_cast<float>(x), 118});
            count += std::abs(c.r - fill.r) < 0.03f && std::abs(c.g - fill.g) < 0.03f &&
                     std::abs(c.b - fill.b) < 0.03f;
        }
        return count;
    };
    std::vector<int> widths;
    for (int n = 1; n <= 3; ++n) {
        host->RunFor(0.5f);
        ASSERT_TRUE(MissionLoadingWindowCtrl::instance->IsActive());
        widths.push_back(filled(host->CaptureFrame()));
        EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_UI_SCREENSHOTS) + "/battle-loading-" +
                                         std::to_string(n) + ".png"));
    }
    // 0.2, 0.5 and 0.8 of the bar (1088 x 2/3 pixels at full).
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NEAR(widths[0], 0.2 * 725, 12);
    EXPECT_NEAR(widths[1], 0.5 * 725, 12);
    EXPECT_NEAR(widths[2], 0.8 * 725, 12);
    EXPECT_FALSE(GameOverlayWindowCtrl::instance);  // the battle waits for the window

    host->RunFor(1.0f);
    EXPECT_FALSE(MissionLoadingWindowCtrl::instance->IsActive());
    ASSERT_TRUE(GameOverlayWindowCtrl::instance);
    EXPECT_TRUE(GameOverlayWindowCtrl::instance->IsActive());
    EXPECT_TRUE(SceneController::Current()->warStarted);
    EXPECT_EQ(filled(host->CaptureFrame()), 0);
    EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_UI_SCREENSHOTS) + "/battle-started.png"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    SceneController::developmentBattle.reset();
}

}  // namespace
}  // namespace app_test
