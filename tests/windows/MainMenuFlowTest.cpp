// The main menu in the whole game: start-up into the menu with a fresh profile and with one forty
// missions in, screenshots of both at 1280x720 and 1920x1080, and a tap on the battle button that
// goes (from mission 3 through the campaign lobby) through the mission loading window into that
// mission's battle.

#include <filesystem>
#include <string>

#include "app/AppTestSupport.hpp"
#include "app/Scenes.hpp"
#include "battle/SceneController.hpp"
#include "data/BattleRecords.hpp"
#include "data/Items.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "windows/CampaignLobbyWindowCtrl.hpp"
#include "windows/MainMenuLocationItemCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MissionLoadingWindowCtrl.hpp"

namespace windows_test {
namespace {

using app_test::AppTest;
using app_test::LogRecorder;

class MainMenuFlowTest : public AppTest {
protected:
    // Start-up with `wins` missions of the first location won, run until the menu shows.
    void StartWith(int wins, int width, int height) {
        std::filesystem::create_directories(LANEWAR_WINDOWS_SCREENSHOTS);
        if (wins > 0) engine::PlayerPrefs::SetInt("location_1_wins", wins);
        // A fresh profile that has been through the first mission's tutorial, or start-up goes into it.
        MarkFirstTutorialPlayed();
        host->EnableHeadlessRendering(width, height);
        engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
        ASSERT_TRUE(host->RunUntil(
            [] { return SceneController::Current() && SceneController::Current()->_instanceIdCounter != 0; },
            600));
        host->RunFor(0.5f);
        ASSERT_TRUE(MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive());
        // From 7 wins the deal of the day opens over the menu on its first showing; the player closes it.
        if (wins >= 7) {
            // Watched through a handle: the window is destroyed when it closes.
            const engine::Ref<ClosableWindowCtrl> deal(
                WindowController::instance->LatestWindow(UIController::DealPopupWindow));
            ASSERT_TRUE(ClosableWindowCtrl::IsActive(deal.get()));
            engine::GameObject* ok = deal->gameObject().FindDeepChild("OkButton");
            ASSERT_NE(ok, nullptr);
            TapOn(*ok);
            host->RunFor(0.5f);
            ASSERT_FALSE(ClosableWindowCtrl::IsActive(deal.get()));
        }
    }
    void Shot(const std::string& name) {
        EXPECT_TRUE(host->SaveScreenshot(std::string(LANEWAR_WINDOWS_SCREENSHOTS) + "/" + name + ".png"));
    }
    void TapOn(engine::GameObject& object) {
        engine::Vector3 corners[4];
        engine::RectTransform::Ensure(object).GetWorldCorners(corners);
        host->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        host->Frame();
    }
};

struct Start {
    int wins;
    int width;
    int height;
};

class MainMenuShots : public MainMenuFlowTest, public ::testing::WithParamInterface<Start> {};

TEST_P(MainMenuShots, TheMenuOfTheProfile) {
    const Start start = GetParam();
    LogRecorder log;
    StartWith(start.wins, start.width, start.height);
    const MainMenuWindowCtrl& menu = *MainMenuWindowCtrl::instance;
    EXPECT_EQ(menu.NextMission(), start.wins + 1);
    EXPECT_EQ(menu._locationItem->_missionIndex, start.wins / 10 * 10 + 1);
    Shot("main-menu-" + std::to_string(start.wins) + "-wins-" + std::to_string(start.width) + "x" +
         std::to_string(start.height));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(FreshAndFortyIn, MainMenuShots,
                         ::testing::Values(Start{0, 1280, 720}, Start{40, 1280, 720}, Start{0, 1920, 1080},
                                           Start{40, 1920, 1080}),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             const Start& s = info.param;
                             return std::to_string(s.wins) + "Wins" + std::to_string(s.width) + "x" +
                                    std::to_string(s.height);
                         });

class MainMenuBattle : public MainMenuFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainMenuBattle, TheBattleButtonGoesThroughTheLoadingWindowIntoTheNextMission) {
    const int wins = GetParam();
    StartWith(wins, 1280, 720);
    TapOn(*MainMenuWindowCtrl::instance->MissionsButton);
    if (wins + 1 > 2) {
        // From mission 3 the campaign lobby comes first; its battle button starts the mission.
        host->RunFor(0.5f);
        CampaignLobbyWindowCtrl* lobby = CampaignLobbyWindowCtrl::instance.get();
        ASSERT_TRUE(lobby && lobby->IsActive());
        EXPECT_EQ(CampaignLobbyWindowCtrl::mission, wins + 1);
        Shot("lobby-of-mission-" + std::to_string(wins + 1));
        TapOn(*lobby->BattleButton);
    }
    SceneController& scene = *SceneController::Current();
    EXPECT_EQ(scene.currentMission, wins + 1);
    EXPECT_EQ(scene.currentMissionType, Data::MissionType::CAMPAIGN);
    ASSERT_TRUE(MissionLoadingWindowCtrl::instance && MissionLoadingWindowCtrl::instance->IsActive());
    host->RunFor(0.5f);
    EXPECT_FALSE(MainMenuWindowCtrl::instance->IsActive()) << "the menu's backdrop is gone";
    // The loading window's bar ends after 2 s and the battle starts under the overlay.
    ASSERT_TRUE(host->RunUntil(
        [] {
            const GameOverlayWindowCtrl* overlay = GameOverlayWindowCtrl::instance.get();
            return overlay && overlay->IsActive();
        },
        600));
    EXPECT_TRUE(scene.warStarted);
    EXPECT_TRUE(!MissionLoadingWindowCtrl::instance->IsActive() ||
                MissionLoadingWindowCtrl::instance->isClosing);
    Shot("battle-of-mission-" + std::to_string(wins + 1));
}

INSTANTIATE_TEST_SUITE_P(FreshAndFortyIn, MainMenuBattle, ::testing::Values(0, 40));

}  // namespace
}  // namespace windows_test
