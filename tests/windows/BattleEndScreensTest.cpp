// A battle's end through the real start-up, headless and drawn, at 1280 x 720 and 1920 x 1080, from a
// profile that has won missions 1 to 3: mission 4 starts, a unit is sent, Escape pauses (two pictures
// a second apart are the same), a retry short of fuel says so, Escape resumes (the lane moves on); the
// victory's result window shows the first win's coins, OK collects them into the progress and leads to
// the main menu with the location's wins at 4. Then mission 5 ends in a defeat. The pictures go to the
// build folder's "screenshots".

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "engine/platform/Image.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/widgets/ResourceItemCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MessageWindowCtrl.hpp"
#include "windows/PauseWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"

namespace app_test {
namespace {

// Pixels of the lower two thirds of the screen (the lane) that differ between two pictures.
int LaneDifference(const engine::Image& a, const engine::Image& b) {
    int count = 0;
    for (int y = a.height / 3; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2) {
            const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f;
        }
    return count;
}

class BattleEndScreensTest : public AppTest {
protected:
    std::string Shot(const std::string& name, const std::string& size) {
        return std::string(LANEWAR_WINDOW_SCREENSHOTS) + "/" + name + "-" + size + ".png";
    }
    // The whole run at one window size.
    void Play(int width, int height);
    // Runs `seconds` of frames undrawn (the software renderer is slow at the large size), then draws
    // two frames, so the next capture shows the state reached.
    void Wait(float seconds) {
        host->DisableRendering();
        host->RunFor(seconds);
        host->EnableHeadlessRendering(width_, height_);
        host->Frames(2);
    }
    int width_ = 0, height_ = 0;
    void Key(engine::Key key) {
        host->InjectKeyDown(key);
        host->Frame();
        host->InjectKeyUp(key);
        host->Frame();
    }
};

void BattleEndScreensTest::Play(int width, int height) {
    std::filesystem::create_directories(LANEWAR_WINDOW_SCREENSHOTS);
    {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        engine::PlayerPrefs::SetInt("location_1_wins", 3);
        width_ = width;
        height_ = height;
        host->EnableHeadlessRendering(width, height);
        LogRecorder log;
        SceneController::developmentBattle = 4;
        GameEntry::Start();
        ASSERT_TRUE(host->RunUntil(
            [] { return GameOverlayWindowCtrl::instance && GameOverlayWindowCtrl::instance->IsActive(); },
            1200));
        SceneController& scene = *SceneController::Current();
        LocalStore& store = *LocalStore::instance;
        const float scale = static_cast<float>(width) / 1920.0f;
        const auto at = [scale](float x, float y) { return engine::Vector2{x * scale, y * scale}; };
        Wait(1);
        host->Tap(at(960 - 157 + 75, 106));  // the first unit card
        Wait(1.5f);

        // Paused: nothing on the lane moves.
        Key(engine::Key::Escape);
        ASSERT_TRUE(PauseWindowCtrl::instance && PauseWindowCtrl::instance->IsActive());
        EXPECT_TRUE(scene.isPaused);
        host->RunFor(0.5f);
        const engine::Image pausedA = host->CaptureFrame();
        Wait(1);
        const engine::Image pausedB = host->CaptureFrame();
        EXPECT_EQ(LaneDifference(pausedA, pausedB), 0);
        EXPECT_TRUE(host->SaveScreenshot(Shot("pause", size)));

        // Retry without the fuel for it: the message, the fuel offer, and the battle stays paused.
        store.SetFuelCount(0);
        host->Tap(at(900, 458));  // retry, left of its price
        host->RunFor(0.3f);
        ASSERT_TRUE(MessageWindowCtrl::instance);
        EXPECT_EQ(MessageWindowCtrl::instance->MessageText->text(), "Not enough Fuel!");
        EXPECT_TRUE(scene.isPaused);
        EXPECT_TRUE(host->SaveScreenshot(Shot("pause-retry-short", size)));
        Wait(2.2f);                // the message goes by itself
        Key(engine::Key::Escape);  // closes the fuel offer
        host->RunFor(0.4f);
        Key(engine::Key::Escape);  // resumes
        EXPECT_FALSE(scene.isPaused);
        Wait(1);
        EXPECT_GT(LaneDifference(pausedB, host->CaptureFrame()), 50);

        // Victory: the banner, then the rewards of the first win; OK collects and goes to the menu.
        const int coins = store.coinCount();
        const int firstWin =
            Items::instance->GetRewardsFromMission(4, Data::MissionType::CAMPAIGN)->Get(148, 0);
        ASSERT_GT(firstWin, 0);
        scene.Victory();
        ASSERT_TRUE(host->RunUntil(
            [] { return ResultWindowCtrl::instance && ResultWindowCtrl::instance->IsActive(); }, 900));
        Wait(4.2f);
        ResultWindowCtrl& result = *ResultWindowCtrl::instance;
        ASSERT_TRUE(result._coinResourceItem);
        const int shown = result._coinResourceItem->data.count;
        EXPECT_EQ(shown, firstWin);
        EXPECT_TRUE(result.OKButton->activeSelf());
        EXPECT_TRUE(host->SaveScreenshot(Shot("victory", size)));
        host->Tap(at(960, 200));  // OK
        host->RunFor(0.4f);
        EXPECT_TRUE(CollectRewardsWindowCtrl::instance);
        EXPECT_TRUE(host->SaveScreenshot(Shot("victory-collect", size)));
        Wait(3);
        EXPECT_FALSE(CollectRewardsWindowCtrl::instance);
        EXPECT_TRUE(MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive());
        EXPECT_EQ(store.coinCount(), coins + shown);
        EXPECT_EQ(store.GetWins(Data::LocationType::LOCATION_1), 4);
        EXPECT_FALSE(scene.warStarted);
        EXPECT_TRUE(host->SaveScreenshot(Shot("victory-menu", size)));

        // The next mission, lost.
        scene.LoadCampaign(5, Data::LocationType::LOCATION_1);
        ASSERT_TRUE(host->RunUntil(
            [] { return GameOverlayWindowCtrl::instance && GameOverlayWindowCtrl::instance->IsActive(); },
            1200));
        Wait(1);
        scene.Defeated();
        Wait(1);
        ASSERT_TRUE(ResultWindowCtrl::instance && ResultWindowCtrl::instance->IsActive());
        EXPECT_FALSE(ResultWindowCtrl::instance->_isVictory);
        EXPECT_TRUE(ResultWindowCtrl::instance->RetryButton->activeSelf());
        EXPECT_TRUE(host->SaveScreenshot(Shot("defeat", size)));
        EXPECT_EQ(store.GetWins(Data::LocationType::LOCATION_1), 4);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
    SceneController::developmentBattle.reset();
}

TEST_F(BattleEndScreensTest, PauseRetryVictoryCollectionMenuAndDefeatAt1280x720) {
    Play(1280, 720);
}

TEST_F(BattleEndScreensTest, PauseRetryVictoryCollectionMenuAndDefeatAt1920x1080) {
    Play(1920, 1080);
}

}  // namespace
}  // namespace app_test
