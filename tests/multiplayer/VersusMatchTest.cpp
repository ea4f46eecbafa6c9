// The versus mode in the whole game, headless, at 1280 x 720 and 1920 x 1080, in a development build:
// the main menu's developer button opens the versus window; its quick match finds the simulated
// opponent and, 3 or 4 seconds later, the versus battle of mission 101 starts, with the player's plates
// over the lane; the player sends a rifleman every 2 seconds and the match is played to its end, which
// opens the result window without its retry and next buttons. The lobby is drawn with both plates
// filled. The pictures go to the build folder's "screenshots".

#include <filesystem>
#include <set>
#include <string>

#include "CapturingTransport.hpp"
#include "app/AppTestSupport.hpp"
#include "battle/SceneController.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "multiplayer/LocalRoleObjectCtrl.hpp"
#include "multiplayer/MC_NPCHelperCtrl.hpp"
#include "multiplayer/MultiplayerController.hpp"
#include "store/LocalStore.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "windows/JoinedUserComponentCtrl.hpp"
#include "windows/LocalGameWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/MultiplayerWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"
#include "windows/UserComponentCtrl.hpp"

namespace versus_test {
namespace {

// Size of the pictures of one run, in pixels. Draw renders at it and Shot puts it in the file
// name, so the two runs keep separate pictures.
struct Size {
    int width;
    int height;
};

// Each test runs once per Size. Rendering stays on after Draw until DisableRendering is called, so
// a test turns it off before simulating a long stretch and calls Draw again just before a picture.
class VersusMatchTest : public app_test::AppTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Config::env = Data::ENVIRONMENT::DEVELOPMENT;
        std::filesystem::create_directories(LANEWAR_VERSUS_SCREENSHOTS);
    }
    void TearDown() override {
        // The game is torn down while its development settings still hold. Config is shared by the
        // whole process, so it is reset last and the next test starts from the defaults.
        AppTest::TearDown();
        Config::ResetToDefaults();
    }
    // Shot("versus-lobby") at 1280 x 720 gives "versus-lobby-1280x720.png" in the screenshot
    // folder.
    std::string Shot(const std::string& name) const {
        const Size s = GetParam();
        return std::string(LANEWAR_VERSUS_SCREENSHOTS) + "/" + name + "-" + std::to_string(s.width) + "x" +
               std::to_string(s.height) + ".png";
    }
    // The two frames give the current state a drawn frame before SaveScreenshot is called. They
    // also advance the game, and the battle loop below does not count them in its elapsed time.
    void Draw() {
        const Size s = GetParam();
        host->EnableHeadlessRendering(s.width, s.height);
        host->Frames(2);
    }
    void Undrawn(float seconds) {
        host->DisableRendering();
        host->RunFor(seconds);
    }
    // Taps the middle of the object's rectangle, found from two opposite corners: (100, 50) and
    // (300, 110) give (200, 80). The frame afterwards lets the game act on the tap before the
    // caller looks at the result.
    void TapOn(engine::GameObject& object) {
        engine::Vector3 corners[4];
        engine::RectTransform::Ensure(object).GetWorldCorners(corners);
        host->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        host->Frame();
    }
    void StartToMenu() {
        engine::PlayerPrefs::SetInt("location_1_wins", 3);
        Draw();
        GameEntry::Start();
        ASSERT_TRUE(host->RunUntil(
            [] { return MainMenuWindowCtrl::instance && MainMenuWindowCtrl::instance->IsActive(); }, 1200));
        host->RunFor(0.5f);
    }
};

TEST_P(VersusMatchTest, AMatchAgainstTheSimulatedOpponentFromTheDeveloperButtonToItsEnd) {
    StartToMenu();
    MainMenuWindowCtrl& menu = *MainMenuWindowCtrl::instance;
    ASSERT_TRUE(menu.MultiplayerButton && menu.MultiplayerButton->activeInHierarchy());
    TapOn(*menu.MultiplayerButton);
    host->RunFor(0.5f);
    MultiplayerWindowCtrl* window = MultiplayerWindowCtrl::instance.get();
    ASSERT_TRUE(window && window->IsActive());
    ASSERT_TRUE(window->NPCButton->activeInHierarchy());
    Draw();
    EXPECT_TRUE(host->SaveScreenshot(Shot("versus-window")));

    TapOn(*window->NPCButton);
    MultiplayerController& versus = *MultiplayerController::instance;
    ASSERT_EQ(versus.mode, Data::MultiplayerMode::NPC);
    // One second is less than the 3 or 4 seconds of matchmaking, so the picture still shows the
    // search.
    host->RunFor(1);
    Draw();
    EXPECT_TRUE(host->SaveScreenshot(Shot("versus-matchmaking")));

    SceneController& scene = *SceneController::Current();
    // Both conditions are needed: the versus flag tells that the battle is on, and the overlay
    // must be open because its plates are read below.
    ASSERT_TRUE(host->RunUntil(
        [&] {
            return scene.isOnMultiplayerMode && GameOverlayWindowCtrl::instance &&
                   GameOverlayWindowCtrl::instance->IsActive();
        },
        60 * 12));
    EXPECT_EQ(scene.currentMission, 101);
    // The versus window stays open during matchmaking and must be gone by now. An empty instance
    // counts as closed too.
    EXPECT_FALSE(MultiplayerWindowCtrl::instance && MultiplayerWindowCtrl::instance->IsActive());
    const MC_NPCHelperCtrl& npc = *versus.npcHelper;
    // The overlay names both players and offers no pause.
    const GameOverlayWindowCtrl& overlay = *GameOverlayWindowCtrl::instance;
    EXPECT_TRUE(overlay.MultiplayerComponents->activeSelf());
    EXPECT_FALSE(overlay.PauseButton->activeSelf());
    // The expected names are read from the store and the helper, so the check does not depend on
    // which name the opponent was given.
    EXPECT_EQ(overlay.UserComponent->NameText->text(), LocalStore::instance->nickname());
    EXPECT_EQ(overlay.EnemyComponent->NameText->text(), npc.opponent->nickname);
    EXPECT_FALSE(overlay.RealPlayerIndicator->activeSelf());

    // The player sends a rifleman every 2 seconds; the opponent answers on its own.
    std::set<std::string> enemies;
    float nextDrop = 0;
    float drawnAt = -1;
    // Limit in game seconds. At 0.25 s per pass the loop makes at most 3600 passes, so a match
    // without an end fails the test instead of hanging it.
    const float limit = 900;
    float elapsed = 0;
    host->DisableRendering();
    while (!scene.warEnded && elapsed < limit) {
        // Drops are tried at 0, 2, 4 s and so on, every eighth pass. The result is ignored: a try
        // that yields no unit is simply followed by the next one.
        if (elapsed >= nextDrop) {
            scene.DropUnit(56);
            nextDrop += 2;
        }
        host->RunFor(0.25f);
        elapsed += 0.25f;
        // The pool also holds inactive items, which are skipped. The set keeps instance ids, so an
        // enemy seen in many passes counts once.
        for (const auto& ref : scene.enemyUnitsPooler.pooledItems)
            if (const SceneItemBaseCtrl* item = ref.get(); item && item->gameObject().activeSelf())
                enemies.insert(item->instanceId);
        // A negative drawnAt means that no picture has been taken yet, which keeps it to one. At
        // 14 s seven drops have been tried, those at 0 to 12 s.
        if (drawnAt < 0 && elapsed >= 14) {
            Draw();
            EXPECT_TRUE(host->SaveScreenshot(Shot("versus-battle")));
            host->DisableRendering();
            drawnAt = elapsed;
        }
    }
    ASSERT_TRUE(scene.warEnded) << "no end after " << limit << " s";
    EXPECT_GT(enemies.size(), 3u);  // the opponent dropped units
    EXPECT_NE(npc._moneyResource, MC_NPCHelperCtrl::kStartMoney);
    // The level and the outcome are only printed. The player may win or lose, and the test passes
    // either way.
    std::cout << "[ versus ] level " << npc._difficultyLevel << ", " << (scene.warPassed ? "won" : "lost")
              << " after " << elapsed << " s, " << enemies.size() << " enemy units\n";

    ASSERT_TRUE(host->RunUntil(
        [] { return ResultWindowCtrl::instance && ResultWindowCtrl::instance->IsActive(); }, 60 * 20));
    ResultWindowCtrl& result = *ResultWindowCtrl::instance;
    EXPECT_FALSE(result.RetryButton && result.RetryButton->activeSelf());
    EXPECT_FALSE(result.NextButton && result.NextButton->activeSelf());
    host->RunFor(3.5f);
    Draw();
    EXPECT_TRUE(host->SaveScreenshot(Shot("versus-result")));
}

TEST_P(VersusMatchTest, TheLobbyWithBothPlayers) {
    // The capture must exist before the host button is pressed, so that the game gets the
    // capturing transport and the join and the hello can be delivered by hand.
    TransportCapture capture;
    StartToMenu();
    UIController::Current()->ShowLocalGameWindow();
    host->RunFor(0.5f);
    LocalGameWindowCtrl& lobby = *LocalGameWindowCtrl::instance;
    lobby.Discovery->AddConnection({"127.0.0.1", 9999, "tigeradvance"});
    lobby.Discovery->AddConnection({"127.0.0.2", 9999, "zitdose"});
    Draw();
    EXPECT_TRUE(host->SaveScreenshot(Shot("versus-lobby-looking")));

    lobby.OnClickHostButton();
    CapturingTransport& transport = *capture.Installed();
    transport.Join(4);
    transport.Deliver(4, LocalRoleObjectCtrl::kHelloMessageID, R"({"name":"Bea"})");
    host->RunFor(0.6f);
    Draw();
    EXPECT_TRUE(host->SaveScreenshot(Shot("versus-lobby")));
    EXPECT_EQ(lobby.OpponentComponent->NameText->text(), "Bea");
}

// The last argument names each run after its size, such as "1280x720". GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Sizes, VersusMatchTest, ::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace versus_test
