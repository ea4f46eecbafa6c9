// The first mission's tutorial through the real start-up, on the real battle: a new player goes from
// start-up straight into mission 1 on the tutorial stage, and the player's part is played as a person
// would (the panels' OK buttons, the blockers by a tap anywhere, the soldier, trench and grenade buttons,
// a grenade dropped on the lane) through steps 0 to 30: the victory, the result window's OK, the
// collection and the main menu. Checked on the way: what each step hides, shows, locks, pauses and
// drops; the analytics events of the tutorial in their order in the data folder's analytics file; the
// first win that keeps the next start-up out of mission 1. Every card is drawn at 1280 x 720 and
// 1920 x 1080 into the build folder's "screenshots".
//
// Then leaving the mission half way: the unload ends the routine and puts back what it held.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/AppTestSupport.hpp"
#include "battle/AIController.hpp"
#include "battle/CameraController.hpp"
#include "battle/ScaleWidthCamera.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "store/LocalStore.hpp"
#include "ui/BlockerCtrl.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/TutorialWindows.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "ui/overlay/GameOverlayWindowCtrl.hpp"
#include "ui/overlay/ItemButtonCtrl.hpp"
#include "ui/overlay/TrenchActionButtonCtrl.hpp"
#include "ui/widgets/TutorialArrowCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "windows/CollectRewardsWindowCtrl.hpp"
#include "windows/MainMenuWindowCtrl.hpp"
#include "windows/ResultWindowCtrl.hpp"

namespace app_test {
namespace {

using Panel = TutorialSingleMissionWindowTutorial;

const std::vector<std::string> kTutorialEvents = {"SINGLE_TUTORIAL_WELCOME_MESSAGE",
                                                  "NEW_TUTORIAL_CLICK_FIRST_TROOPS",
                                                  "NEW_TUTORIAL_CLICK_AFTER_SECOND_DIALOGUE",
                                                  "NEW_TUTORIAL_CLICK_AFTER_SWIPE_DIALOGUE",
                                                  "SINGLE_TUTORIAL_FIRST_TROOP_MARCH",
                                                  "SINGLE_TUTORIAL_MORTAR_CLICK",
                                                  "SINGLE_TUTORIAL_SECOND_TROOP_MARCH",
                                                  "SINGLE_TUTORIAL_THIRD_TROOP_MARCH",
                                                  "SINGLE_TUTORIAL_END_SCREEN_OK"};

bool Active(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

void Press(engine::Component* component) {
    ASSERT_NE(component, nullptr);
    engine::Button* button = component->gameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
}

class TutorialFirstMissionTest : public AppTest {
protected:
    std::string Shot(const std::string& name) const {
        return std::string(LANEWAR_TUTORIAL_SCREENSHOTS) + "/tutorial-" + name + "-" + size_ + ".png";
    }
    // Frames undrawn until `done` holds (false after `seconds` of real frames), doing the player's chores
    // each frame when given.
    bool Until(const std::function<bool()>& done, float seconds) {
        host->DisableRendering();
        const int frames = static_cast<int>(seconds * 60);
        bool reached = false;
        for (int i = 0; i < frames && !(reached = done()); ++i) {
            if (chores_) chores_();
            host->Frame();
        }
        host->EnableHeadlessRendering(width_, height_);
        return reached;
    }
    // A moment for the window that just left to fade out, two drawn frames, then the picture.
    void Picture(const std::string& name) {
        host->Frames(20);
        host->EnableHeadlessRendering(width_, height_);
        host->Frames(2);
        EXPECT_TRUE(host->SaveScreenshot(Shot(name))) << name;
    }
    static TutorialSingleMissionWindowCtrl* OpenPanel(Panel panel) {
        TutorialSingleMissionWindowCtrl* window = TutorialSingleMissionWindowCtrl::instance.get();
        if (!ClosableWindowCtrl::IsActive(window) || window->isClosing) return nullptr;
        return Active(window->PanelFor(panel)) ? window : nullptr;
    }
    static engine::GameObject* ArrowTarget() {
        const UIController* ui = UIController::Current();
        const TutorialArrowCtrl* arrow = ui ? ui->tutorialArrow() : nullptr;
        return arrow && arrow->gameObject().activeSelf() ? arrow->target() : nullptr;
    }
    // The panel's own OK button.
    static void ClosePanel(TutorialSingleMissionWindowCtrl* window, Panel panel) {
        ASSERT_NE(window, nullptr);
        engine::GameObject* content = window->PanelFor(panel);
        ASSERT_NE(content, nullptr);
        engine::GameObject* ok = content->FindChild("OkButton");
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(ok->GetComponent<engine::Button>(), nullptr);
        ok->GetComponent<engine::Button>()->Press();
    }
    std::vector<std::string> TutorialEventsLogged() const {
        std::vector<std::string> events;
        std::ifstream in(folder + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            for (const std::string& name : kTutorialEvents)
                if (line.find("\"event\":\"" + name + "\"") != std::string::npos) events.push_back(name);
        return events;
    }
    std::vector<std::string> AllEventsLogged() const {
        std::vector<std::string> events;
        std::ifstream in(folder + "/analytics.jsonl");
        const std::string key = "\"event\":\"";
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find(key); at != std::string::npos)
                events.push_back(
                    line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size()));
        return events;
    }

    // Starts the game as a new player at that size, up to the first step of the tutorial.
    void StartNewPlayer(int width, int height) {
        std::filesystem::create_directories(LANEWAR_TUTORIAL_SCREENSHOTS);
        width_ = width;
        height_ = height;
        size_ = std::to_string(width) + "x" + std::to_string(height);
        host->EnableHeadlessRendering(width, height);
        GameEntry::Start();
        ASSERT_TRUE(Until(
            [] {
                return TutorialSingleMissionController::instance &&
                       TutorialSingleMissionController::instance->isTutorialPlaying;
            },
            30));
    }
    void PlayThrough(int width, int height);

    int width_ = 0, height_ = 0;
    std::string size_;
    // What the player does besides following the tutorial, every frame while the test waits.
    std::function<void()> chores_;
};

void TutorialFirstMissionTest::PlayThrough(int width, int height) {
    LogRecorder log;
    StartNewPlayer(width, height);
    SceneController& scene = *SceneController::Current();
    TutorialSingleMissionController& tutorial = *TutorialSingleMissionController::instance;
    CameraController& camera = *CameraController::instance;
    AIController* commander = AIController::instance.get();

    // Start-up went straight into mission 1, on the tutorial stage.
    ASSERT_EQ(scene.currentMission, 1);
    ASSERT_TRUE(scene.stage);
    EXPECT_EQ(scene.stage->gameObject().name(), SceneController::kStageSingleMissionTutorial);
    EXPECT_FALSE(ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get()));

    // Step 0: the counters and both buttons hidden, the pan locked, the enemy commander not started.
    GameOverlayWindowCtrl& overlay = *GameOverlayWindowCtrl::instance;
    ItemButtonCtrl* soldier = overlay.GetItemButton(56);
    ItemButtonCtrl* grenade = overlay.GetItemButton(195);
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(grenade, nullptr);
    EXPECT_FALSE(overlay.CourageResourcePanel->activeSelf());
    EXPECT_FALSE(overlay.RagePointsResourcePanel->activeSelf());
    EXPECT_FALSE(soldier->gameObject().activeSelf());
    EXPECT_FALSE(grenade->gameObject().activeSelf());
    EXPECT_TRUE(camera._disablePan);
    if (commander) {
        EXPECT_FALSE(commander->IsRunning());
    }

    // Step 1: the welcome, the camera closing in.
    TutorialSingleMissionWindowCtrl* window = nullptr;
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::WELCOME_MESSAGE)) != nullptr; }, 5));
    Until([] { return false; }, 1.2f);  // the camera's move (1 s) is done
    EXPECT_NEAR(camera.MainCamera->orthographicSize, 1.7f, 0.01f);
    Picture("welcome");
    EXPECT_TRUE(TutorialEventsLogged().empty());
    ClosePanel(window, Panel::WELCOME_MESSAGE);

    // Step 3: one enemy soldier at 0.4 of its health, ten units before the lane's end.
    ASSERT_TRUE(Until([&] { return ArrowTarget() == &soldier->gameObject(); }, 5));
    EXPECT_EQ(TutorialEventsLogged(),
              std::vector<std::string>(kTutorialEvents.begin(), kTutorialEvents.begin() + 1));
    SceneItemBaseCtrl* enemy = scene.lastDroppedEnemy.get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->itemId, 56);
    EXPECT_EQ(enemy->healthPoints, static_cast<int>(std::trunc(enemy->fullHealthPoints * 0.4f)));
    const float endX = scene.stage->WaypointsHelper->EndPoint->transform().position().x;
    EXPECT_LT(enemy->currentPositionX(), endX - 9);

    // Step 4: the soldier button with the arrow; its tap sends the first unit.
    EXPECT_TRUE(soldier->gameObject().activeSelf());
    Picture("soldier");
    Press(soldier);
    ASSERT_TRUE(scene.lastDroppedUnit);
    EXPECT_EQ(scene.lastDroppedUnit->itemId, 56);
    // From now on the player sends a rifleman whenever there is courage for one, as the counter shows.
    int frame = 0;
    chores_ = [&] {
        if (++frame % 20 == 0 && soldier->isActive && soldier->gameObject().activeInHierarchy())
            soldier->gameObject().GetComponent<engine::Button>()->Press();
    };

    // Steps 5 to 8: the enemy falls, and "great job" pauses the battle.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::GREAT_JOB_MESSAGE)) != nullptr; }, 40));
    EXPECT_TRUE(scene.isPaused);
    Picture("great-job");
    ClosePanel(window, Panel::GREAT_JOB_MESSAGE);

    // Step 9: the courage counter lifted above the dim panel, the arrow at it, a blocker over all.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::COURAGE_POINTS_MESSAGE)) != nullptr; }, 2));
    EXPECT_TRUE(scene.isPaused);
    EXPECT_EQ(overlay.CourageResourcePanel->parent(), WindowController::instance->OverlayPanel.get());
    EXPECT_EQ(ArrowTarget(), overlay.CourageResourcePanel.get());
    Until([] { return false; }, 2.2f);  // the zoom back runs on real time while the battle stands
    EXPECT_NEAR(camera.MainCamera->orthographicSize, ScaleWidthCamera::instance->defaultOrthographicSize,
                0.01f);
    Picture("courage");
    host->Tap({static_cast<float>(width) * 0.8f, static_cast<float>(height) * 0.5f});  // anywhere
    host->Frames(2);

    // Step 10: all put back, the battle runs; the unit takes the first trench.
    EXPECT_FALSE(scene.isPaused);
    EXPECT_NE(overlay.CourageResourcePanel->parent(), WindowController::instance->OverlayPanel.get());
    EXPECT_TRUE(overlay.CourageResourcePanel->activeSelf());
    EXPECT_EQ(ArrowTarget(), nullptr);

    // Step 14: the swipe panel, once the pan is free again.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::SWIPE)) != nullptr; }, 40));
    EXPECT_EQ(scene.stage->occuppiedTrench, 0);
    EXPECT_FALSE(camera._disablePan);
    Picture("swipe");
    ClosePanel(window, Panel::SWIPE);

    // Step 16: the first trench's button with the arrow; its tap sends the unit on, and three weak
    // enemies come.
    TrenchActionButtonCtrl* move = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            move = overlay.GetTrenchActionButton(0);
            return move && ArrowTarget() == &move->gameObject();
        },
        10));
    EXPECT_TRUE(overlay.TrenchActionButtonsContainer->activeSelf());
    Picture("trench-1");
    const std::string lastBefore = scene.lastDroppedEnemy ? scene.lastDroppedEnemy->instanceId : "";
    Press(move);
    host->Frame();
    ASSERT_TRUE(scene.lastDroppedEnemy);
    EXPECT_NE(scene.lastDroppedEnemy->instanceId, lastBefore);
    EXPECT_FALSE(overlay.TrenchActionButtonsContainer->activeSelf());

    // Step 19: the second trench taken; the camera over the enemies, five more rage points, the grenade.
    const int rage = scene.currentRagePoints();
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::GRENADE_MESSAGE)) != nullptr; }, 60));
    EXPECT_EQ(scene.stage->occuppiedTrench, 1);
    EXPECT_GE(scene.currentRagePoints(), rage + 5);
    EXPECT_TRUE(scene.isPaused);
    EXPECT_TRUE(camera._disablePan);
    EXPECT_TRUE(grenade->gameObject().activeSelf());
    Picture("grenade");
    ClosePanel(window, Panel::GRENADE_MESSAGE);

    // Step 20: the drag hint without its background, still paused: the grenade button takes the tap.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::GRENADE_DRAG)) != nullptr; }, 2));
    EXPECT_FALSE(window->BG->activeSelf());
    EXPECT_TRUE(scene.isPaused);
    Picture("grenade-drag");
    Press(grenade);
    EXPECT_EQ(scene._readyDropUnit, 195);
    ASSERT_TRUE(Until([&] { return !scene.isPaused; }, 1));

    // Step 21: the panel gone and the battle running; the grenade thrown just ahead of the front unit.
    const SceneItemBaseCtrl* front = scene.GetFrontUnitUser();
    ASSERT_NE(front, nullptr);
    const engine::Vector3 drop{front->currentPositionX() + 3.2f,
                               scene.stage->WaypointsHelper->EndPoint->transform().position().y, 0};
    scene.OnUpdateDragAndDrop(drop);
    scene.OnStopDragAndDrop(drop);
    EXPECT_EQ(scene._readyDropUnit, -1);

    // Step 23: the rage counter, as the courage one.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::RAGE_POINTS_MESSAGE)) != nullptr; }, 5));
    EXPECT_EQ(overlay.RagePointsResourcePanel->parent(), WindowController::instance->OverlayPanel.get());
    EXPECT_EQ(ArrowTarget(), overlay.RagePointsResourcePanel.get());
    Picture("rage");
    host->Tap({static_cast<float>(width) * 0.2f, static_cast<float>(height) * 0.5f});
    host->Frames(2);
    EXPECT_FALSE(scene.isPaused);

    // Steps 25 to 28: the second and third trenches' buttons in turn.
    for (int trench = 1; trench <= 2; ++trench) {
        ASSERT_TRUE(Until(
            [&] {
                move = overlay.GetTrenchActionButton(trench);
                return move && ArrowTarget() == &move->gameObject();
            },
            90))
            << "trench " << trench;
        Picture("trench-" + std::to_string(trench + 1));
        Press(move);
    }

    // Steps 28 to 30: the victory's result window, its OK, the collection and the main menu.
    ASSERT_TRUE(Until([] { return ClosableWindowCtrl::IsActive(ResultWindowCtrl::instance.get()); }, 120));
    chores_ = nullptr;
    EXPECT_TRUE(scene.warPassed);
    EXPECT_TRUE(tutorial.isTutorialPlaying);
    Until([] { return false; }, 4.5f);
    Picture("result");
    ResultWindowCtrl::instance->OnClickOKButton();
    ASSERT_TRUE(Until([&] { return !tutorial.isTutorialPlaying; }, 10));
    EXPECT_FALSE(tutorial.IsInitialTutorialRunning());
    ASSERT_TRUE(Until([] { return ClosableWindowCtrl::IsActive(MainMenuWindowCtrl::instance.get()); }, 10));
    EXPECT_EQ(LocalStore::instance->GetWins(Data::LocationType::LOCATION_1), 1);
    EXPECT_FALSE(camera._disablePan);

    // The tutorial's events in their order, after the mission's start.
    EXPECT_EQ(TutorialEventsLogged(), kTutorialEvents);
    const std::vector<std::string> all = AllEventsLogged();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "Mission_1");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TutorialFirstMissionTest, ANewPlayerIsGuidedThroughTheFirstMissionAt1280x720) {
    PlayThrough(1280, 720);
}

TEST_F(TutorialFirstMissionTest, ANewPlayerIsGuidedThroughTheFirstMissionAt1920x1080) {
    PlayThrough(1920, 1080);
}

TEST_F(TutorialFirstMissionTest, LeavingHalfWayEndsTheTutorialAndPutsBackWhatItHeld) {
    StartNewPlayer(1280, 720);
    SceneController& scene = *SceneController::Current();
    TutorialSingleMissionController& tutorial = *TutorialSingleMissionController::instance;
    CameraController& camera = *CameraController::instance;
    GameOverlayWindowCtrl& overlay = *GameOverlayWindowCtrl::instance;

    TutorialSingleMissionWindowCtrl* window = nullptr;
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::WELCOME_MESSAGE)) != nullptr; }, 5));
    ClosePanel(window, Panel::WELCOME_MESSAGE);
    ItemButtonCtrl* soldier = overlay.GetItemButton(56);
    ASSERT_TRUE(Until([&] { return ArrowTarget() == &soldier->gameObject(); }, 5));
    Press(soldier);
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::GREAT_JOB_MESSAGE)) != nullptr; }, 40));
    ClosePanel(window, Panel::GREAT_JOB_MESSAGE);
    // Step 9: paused, the counter lifted, a blocker, the arrow, the pan locked.
    ASSERT_TRUE(Until([&] { return (window = OpenPanel(Panel::COURAGE_POINTS_MESSAGE)) != nullptr; }, 2));
    engine::GameObject* courage = overlay.CourageResourcePanel.get();
    EXPECT_TRUE(camera._disablePan);
    EXPECT_TRUE(scene.isPaused);
    ASSERT_EQ(courage->parent(), WindowController::instance->OverlayPanel.get());
    ASSERT_NE(UIController::Current()->gameObject().GetComponentInChildren<BlockerCtrl>(), nullptr);

    // The player leaves (as the pause window's menu button does).
    scene.Pause(false);
    UIController::Current()->ShowMainMenuWindow();
    scene.UnloadMission();
    host->Frames(2);
    EXPECT_FALSE(tutorial.isTutorialPlaying);
    EXPECT_FALSE(tutorial.IsInitialTutorialRunning());
    EXPECT_FALSE(camera._disablePan);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_NE(courage->parent(), WindowController::instance->OverlayPanel.get());
    EXPECT_EQ(UIController::Current()->gameObject().GetComponentInChildren<BlockerCtrl>(), nullptr);
    EXPECT_EQ(OpenPanel(Panel::COURAGE_POINTS_MESSAGE), nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // The next battle (mission 2) runs its enemy commander; nothing of the tutorial comes back.
    LocalStore::instance->SetWins(Data::LocationType::LOCATION_1, 1);
    scene.LoadCampaign(2, Data::LocationType::LOCATION_1);
    ASSERT_TRUE(
        Until([] { return ClosableWindowCtrl::IsActive(GameOverlayWindowCtrl::instance.get()); }, 20));
    Until([] { return false; }, 20);
    EXPECT_FALSE(tutorial.isTutorialPlaying);
    EXPECT_EQ(TutorialSingleMissionWindowCtrl::instance.get(), nullptr);
    EXPECT_EQ(ArrowTarget(), nullptr);
    ASSERT_NE(AIController::instance.get(), nullptr);
    EXPECT_TRUE(AIController::instance->IsRunning() || WaveGraphPlayerController::instance->_isPlaying);
}

}  // namespace
}  // namespace app_test
