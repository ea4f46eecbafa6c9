// The missions window, the challenges window and the campaign lobby through the real start-up, headless
// and drawn at 1280 x 720 and 1920 x 1080, forty missions in: the campaign page at the next mission and at
// the Frozen Front's first, the locations, the bosses and challenges pages, the challenges window with a
// boss's panel, and the lobby with its bosses tab. The pictures go to the build folder's "screenshots".

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "app/Scenes.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/widgets/TabComponentCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/ChallengesWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionsWindowCtrl.hpp"

namespace app_test {
namespace {

class MissionsScreensTest : public AppTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    std::string Shot(const std::string& name) {
        return std::string(LANEWAR_WINDOW_SCREENSHOTS) + "/" + name + "-" + size_ + ".png";
    }
    void Start(int width, int height) {
        std::filesystem::create_directories(LANEWAR_WINDOW_SCREENSHOTS);
        size_ = std::to_string(width) + "x" + std::to_string(height);
        width_ = width;
        height_ = height;
        engine::PlayerPrefs::SetInt("location_1_wins", 40);
        host->EnableHeadlessRendering(width, height);
        engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
        ASSERT_TRUE(host->RunUntil(
            [] { return ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get()); }, 1200));
        // The deal of the day opens over the menu at this many wins.
        if (ClosableWindowCtrl* deal =
                WindowController::instance->LatestWindow(UIController::DealPopupWindow))
            deal->Close();
        LocalStore::instance->SetCurrentRank(5);
        Wait(1);
    }
    // Runs `seconds` of frames undrawn, then draws two, so the next capture shows the state reached.
    void Wait(float seconds) {
        host->DisableRendering();
        host->RunFor(seconds);
        host->EnableHeadlessRendering(width_, height_);
        host->Frames(2);
    }
    std::string size_;
    int width_ = 0, height_ = 0;
};

TEST_P(MissionsScreensTest, EachWindowAndPage) {
    LogRecorder log;
    Start(GetParam().first, GetParam().second);
    UIController& ui = *UIController::Current();
    LocalStore& store = *LocalStore::instance;

    ui.ShowMissionsWindow();
    Wait(1);
    MissionsWindowCtrl* missions = MissionsWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(missions));
    ASSERT_TRUE(missions->selectedItem);
    EXPECT_EQ(missions->selectedItem->mission, 41);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-campaign")));

    // The Frozen Front open, its first mission next: the separator before its rows.
    store.UnlockLocation(448, true);
    store.SetSelectedLocation(448);
    missions->RenderPage(true);
    Wait(1);
    EXPECT_EQ(missions->selectedItem->mission, 71);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-frozen-front")));

    missions->OnClickLocationsButton();
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-locations")));
    missions->OnClickLocationItem(446);
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-locked-location")));
    missions->TabComponent->SelectTab(1);
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-bosses")));
    missions->TabComponent->SelectTab(2);
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("missions-challenges")));
    missions->TabComponent->SelectTab(0);
    missions->Close();
    Wait(0.5f);

    ui.ShowChallengesWindow();
    Wait(1);
    ChallengesWindowCtrl* challenges = ChallengesWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(challenges));
    EXPECT_TRUE(host->SaveScreenshot(Shot("challenges")));
    challenges->ShowLobbyContainer(554);
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("challenges-boss")));
    challenges->Close();
    Wait(0.5f);

    ui.ShowCampaignLobbyWindow(41, Data::LocationType::LOCATION_1);
    Wait(1);
    CampaignLobbyWindowCtrl* lobby = CampaignLobbyWindowCtrl::instance.get();
    ASSERT_TRUE(ClosableWindowCtrl::IsActive(lobby));
    EXPECT_TRUE(host->SaveScreenshot(Shot("lobby")));
    lobby->TabComponent->SelectTab(1);
    Wait(0.5f);
    EXPECT_TRUE(host->SaveScreenshot(Shot("lobby-bosses")));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, MissionsScreensTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

}  // namespace
}  // namespace app_test
