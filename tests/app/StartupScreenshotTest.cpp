// The real start-up drawn headless: the loading screen while its bar moves, then what the main scene
// shows. Both pictures are written to the build folder's "screenshots" (loading-screen.png,
// main-scene.png).
#include <cmath>
#include <filesystem>
#include <string>

#include "AppTestSupport.hpp"
#include "app/Scenes.hpp"
#include "battle/SceneController.hpp"
#include "engine/platform/AppHost.hpp"
#include "engine/platform/Image.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "services/SoundController.hpp"

namespace app_test {
namespace {

class StartupScreenshotTest : public AppTest {
protected:
    // These start-ups are about the menus: the first mission's tutorial counts as played.
    void SetUp() override {
        AppTest::SetUp();
        MarkFirstTutorialPlayed();
    }
};

TEST_F(StartupScreenshotTest, LoadingScreenThenMainScene) {
    std::filesystem::create_directories(LANEWAR_APP_SCREENSHOTS);
    host->EnableHeadlessRendering(1280, 720);
    LogRecorder log;
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);

    // 0.3 s in: the background load has started and the bar shows a value from 0.4 to 0.6.
    host->RunFor(0.3f);
    ASSERT_EQ(ActiveSceneName(), Scenes::kLoadingScene);
    const engine::Image loading = host->CaptureFrame();
    ASSERT_FALSE(loading.empty());
    EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_APP_SCREENSHOTS) + "/loading-screen.png"));
    // The bar spans x 240..1040 at y 72..101 (canvas scale 2/3): filled on its left two fifths, dark on
    // its right end; the backdrop above it.
    const engine::Color filled = loading.GetPixelAtScreenPoint({300, 86});
    const engine::Color empty = loading.GetPixelAtScreenPoint({1020, 86});
    const engine::Color backdrop = loading.GetPixelAtScreenPoint({640, 500});
    EXPECT_TRUE(Near(filled, 214, 168, 62)) << Describe(filled);
    EXPECT_TRUE(Near(empty, 14, 16, 11)) << Describe(empty);
    EXPECT_TRUE(Near(backdrop, 31, 36, 25)) << Describe(backdrop);

    ASSERT_TRUE(host->RunUntil(
        [] { return SceneController::Current() && SceneController::Current()->_instanceIdCounter != 0; },
        600));
    host->RunFor(0.2f);  // the menu's labels take their language in the next frame's start pass
    const engine::Image main = host->CaptureFrame();
    ASSERT_FALSE(main.empty());
    EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_APP_SCREENSHOTS) + "/main-scene.png"));
    // The main menu: its opaque backdrop in the bottom-left corner, the green battle button at the
    // bottom in the middle.
    const engine::Color menuBackdrop = main.GetPixelAtScreenPoint({20, 20});
    const engine::Color battle = main.GetPixelAtScreenPoint({520, 30});
    EXPECT_TRUE(Near(menuBackdrop, 30, 35, 26)) << Describe(menuBackdrop);
    EXPECT_TRUE(Near(battle, 61, 154, 77)) << Describe(battle);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(StartupScreenshotTest, MainSceneInTheDevicesLanguageWithItsFont) {
    std::filesystem::create_directories(LANEWAR_APP_SCREENSHOTS);
    deviceInfo->language = "Russian";
    host->EnableHeadlessRendering(1280, 720);
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    ASSERT_TRUE(host->RunUntil(
        [] { return SceneController::Current() && SceneController::Current()->_instanceIdCounter != 0; },
        600));
    host->RunFor(0.2f);
    EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_APP_SCREENSHOTS) + "/main-scene-ru.png"));
    engine::GameObject* caption =
        engine::GameObject::Find("UIRoot/Overlay/MainMenuWindow/ProfilePanel/RankLabel/Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text(), "ЗВАНИЕ");
    // The default name is a text of the table too.
    EXPECT_EQ(engine::GameObject::Find("UIRoot/Overlay/MainMenuWindow/ProfilePanel/Nickname/Text")
                  ->GetComponent<engine::Text>()
                  ->text(),
              "Игрок");
}

// The host loop itself, headless, as the game's executable runs it: the entry points bring the game
// from the loading screen to the main scene.
TEST_F(StartupScreenshotTest, HostLoopRunsTheGameIntoTheMainScene) {
    host.reset();  // the host loop drives the engine itself
    engine::HostConfig config;
    config.headless = true;
    config.frames = 90;
    config.title = "lanewar";
    LogRecorder log;
    // The host tears the scenes down when it returns: note what the last frame showed.
    std::string lastScene;
    bool initialised = false;
    const engine::Engine::HookId probe = engine::Engine::AddHook(engine::FramePhase::PostRender, [&] {
        lastScene = engine::SceneManager::GetActiveScene().name();
        initialised = SceneController::Current() && SceneController::Current()->_instanceIdCounter == 100000;
    });
    const int code = engine::AppHost::Run(config, [] {
        GameEntry::Install();
        GameEntry::Start();
    });
    engine::Engine::RemoveHook(probe);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(lastScene, Scenes::kMainScene);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(std::filesystem::exists(folder + "/prefs.sqlite"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace
}  // namespace app_test
