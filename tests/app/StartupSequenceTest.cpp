// The loading sequence, run headless through the real scenes with observing stand-ins for the loading
// bar, the sound mixer and the battle orchestrator.
#include <string>
#include <vector>

#include "AppTestSupport.hpp"
#include "app/Scenes.hpp"
#include "battle/SceneController.hpp"
#include "data/ProgressView.hpp"
#include "engine/core/Templates.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "services/GamePerformanceTunerController.hpp"
#include "services/GameServicesController.hpp"
#include "services/SoundController.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/ProgressPanelCtrl.hpp"
#include "ui/UIController.hpp"
#include "ui/WindowController.hpp"
#include "windows/MainMenuWindowCtrl.hpp"

namespace app_test {
namespace {

// What happened, in order, with the frame it happened in.
struct Event {
    std::string what;
    std::uint64_t frame;
};
std::vector<Event>& Events() {
    static std::vector<Event> events;
    return events;
}
void Record(std::string what) {
    Events().push_back({std::move(what), engine::Time::frameCount()});
}

std::vector<float>& BarValues() {
    static std::vector<float> values;
    return values;
}

struct RecordingPanel : ProgressPanelCtrl {
    void SetProgress(float val) override {
        BarValues().push_back(val);
        ProgressPanelCtrl::SetProgress(val);
    }
};

struct RecordingSound : SoundController {
    void Init() override {
        Record("SoundController.Init");
        SoundController::Init();
    }
};

struct RecordingScene : SceneController {
    void Init() override {
        Record("SceneController.Init");
        SceneController::Init();
    }
};

struct RecordingTuner : GamePerformanceTunerController {
    void OnLoadScene() override {
        Record("OnLoadScene");
        GamePerformanceTunerController::OnLoadScene();
    }
    void CleanupLoadingScreen() override {
        Record("CleanupLoadingScreen");
        GamePerformanceTunerController::CleanupLoadingScreen();
    }
};

// Notes, in every frame's late pass, which scene is active and what has been initialised so far.
struct FrameProbe : engine::Component {
    void LateUpdate() override {
        Record("late " + engine::SceneManager::GetActiveScene().name() +
               (SoundController::instance && !SoundController::instance->soundEffectsSourceSlots.empty()
                    ? " sound"
                    : "") +
               (SceneController::Current() && SceneController::Current()->_instanceIdCounter != 0 ? " scene"
                                                                                                  : ""));
    }
};

class StartupSequenceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // These start-ups are about the menus: the first mission's tutorial counts as played.
        MarkFirstTutorialPlayed();
        Events().clear();
        BarValues().clear();
        engine::Templates::Register("ProgressPanel", [](engine::GameObject& root) {
            Scenes::BuildProgressPanel(root, root.AddComponent<RecordingPanel>());
        });
        engine::Templates::Register("SoundController",
                                    [](engine::GameObject& root) { root.AddComponent<RecordingSound>(); });
        engine::Templates::Register("SceneController", [](engine::GameObject& root) {
            SceneController::BuildTemplate(root, root.AddComponent<RecordingScene>());
        });
        engine::GameObject& probe = engine::GameObject::Create("Probe");
        probe.AddComponent<FrameProbe>();
        engine::SceneManager::DontDestroyOnLoad(probe);
    }

    // The position of the first event of that name in Events(), or -1.
    static int Find(std::string_view what) {
        for (std::size_t i = 0; i < Events().size(); ++i)
            if (Events()[i].what == what) return static_cast<int>(i);
        return -1;
    }
    static std::uint64_t FrameOf(int index) { return Events().at(static_cast<std::size_t>(index)).frame; }

    // Runs frames until the main scene's orchestrator has been initialised (at most 10 s).
    bool RunStartUp() {
        return host->RunUntil([] { return Find("SceneController.Init") >= 0; }, 600);
    }

    // The whole normal start-up, with or without a performance tuner (the bar and the order are the same).
    void CheckSequence(bool withTuner) {
        if (withTuner) {
            engine::GameObject& tuner = engine::GameObject::Create("Tuner");
            tuner.AddComponent<RecordingTuner>();
            engine::SceneManager::DontDestroyOnLoad(tuner);
        }
        LogRecorder log;
        engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);

        // Everything up to the start of the main-scene load happens while the start-up object is made.
        ASSERT_TRUE(Main::instance);
        EXPECT_TRUE(Main::created);
        ASSERT_NE(Items::instance, nullptr);
        EXPECT_TRUE(Items::instance->isLoaded());
        ASSERT_NE(LocalStore::instance, nullptr);
        EXPECT_EQ(LocalStore::instance->nickname(), "Player");
        EXPECT_TRUE(log.Contains("Items loaded"));
        EXPECT_EQ(BarValues(), (std::vector<float>{0.1f, 0.3f}));
        EXPECT_EQ(engine::Application::targetFrameRate, 60);
        EXPECT_TRUE(engine::Application::neverSleep);
        EXPECT_EQ(Find("OnLoadScene") >= 0, withTuner);

        ASSERT_TRUE(RunStartUp());
        host->Frame();
        EXPECT_EQ(ActiveSceneName(), Scenes::kMainScene);
        ASSERT_EQ(BarValues().size(), 5u);
        EXPECT_GE(BarValues()[2], 0.4f);
        EXPECT_LE(BarValues()[2], 0.6f);
        EXPECT_GE(BarValues()[3], 0.6f);
        EXPECT_LE(BarValues()[3], 0.7f);
        EXPECT_GE(BarValues()[4], 0.7f);
        EXPECT_LE(BarValues()[4], 0.9f);
        for (std::size_t i = 1; i < BarValues().size(); ++i)
            EXPECT_GE(BarValues()[i], BarValues()[i - 1]);

        // The remote-configuration component was initialised before the scene activated.
        ASSERT_TRUE(RemoteConfigController::instance);
        EXPECT_TRUE(RemoteConfigController::instance->_missionDifficultyMap.has_value());

        // The first frame whose late pass sees the main scene: nothing initialised yet in that pass, then
        // the sound mixer and the orchestrator, in that order, at the end of the same frame.
        const int sound = Find("SoundController.Init");
        const int scene = Find("SceneController.Init");
        ASSERT_GE(sound, 0);
        ASSERT_GE(scene, 0);
        EXPECT_LT(sound, scene);
        const int firstMainLate = Find("late MainScene");
        ASSERT_GE(firstMainLate, 0);
        EXPECT_EQ(FrameOf(firstMainLate), FrameOf(sound));
        EXPECT_EQ(FrameOf(scene), FrameOf(sound));
        const int nextLate = Find("late MainScene sound scene");
        ASSERT_GE(nextLate, 0);
        EXPECT_EQ(FrameOf(nextLate), FrameOf(sound) + 1);

        if (withTuner) {
            const int start = Find("OnLoadScene");
            const int cleanup = Find("CleanupLoadingScreen");
            ASSERT_GE(cleanup, 0);
            EXPECT_LT(start, cleanup);
            // The clean-up runs when the load completes, before the end of that frame.
            EXPECT_EQ(FrameOf(cleanup), FrameOf(sound));
            EXPECT_LT(cleanup, sound);
        }

        // The orchestrator opened the main menu; the mixer read the progress store's switches.
        ASSERT_TRUE(WindowController::instance);
        EXPECT_TRUE(
            ClosableWindowCtrl::IsActive(WindowController::instance->SingletonWindow("main_menu_window")));
        // The orchestrator answers the progress store's battle queries.
        ASSERT_TRUE(LocalStore::instance);
        EXPECT_TRUE(LocalStore::instance->battleCostCheck);
        EXPECT_TRUE(LocalStore::instance->questRewardPayer);
        ASSERT_TRUE(SoundController::instance);
        EXPECT_TRUE(SoundController::instance->isSoundEffectsOn);
        EXPECT_TRUE(SoundController::instance->isMusicOn);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
};

TEST_F(StartupSequenceTest, BarShowsFiveRisingValuesThenMainSceneInitialisesSoundThenOrchestrator) {
    CheckSequence(false);
}

TEST_F(StartupSequenceTest, PerformanceTunerHooksFrameTheLoadAndChangeNothingElse) {
    CheckSequence(true);
}

TEST_F(StartupSequenceTest, SecondStartUpObjectChangesNothing) {
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    Main* first = Main::instance.get();
    Items* items = Items::instance;
    LocalStore* store = LocalStore::instance;

    // A second copy while the first is still loading, and one after the main scene is up.
    engine::Ref<Main> early = engine::Instantiate("Main")->GetComponent<Main>();
    ASSERT_TRUE(RunStartUp());
    engine::Ref<Main> late = engine::Instantiate("Main")->GetComponent<Main>();
    host->Frames(30);

    EXPECT_EQ(Main::instance.get(), first);
    EXPECT_EQ(Items::instance, items);
    EXPECT_EQ(LocalStore::instance, store);
    EXPECT_EQ(BarValues().size(), 5u);
    int inits = 0;
    for (const Event& e : Events())
        inits += e.what.ends_with(".Init") ? 1 : 0;
    EXPECT_EQ(inits, 2);
    // The late copy is left in place, in the scene it was made in (the early one went with the loading
    // scene); neither was kept across loads.
    ASSERT_TRUE(late);
    EXPECT_EQ(late->gameObject().scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_FALSE(early);
}

TEST_F(StartupSequenceTest, StartUpOutsideTheLoadingSceneSkipsTheLoad) {
    // A scene that holds the start-up object with the mixer and the orchestrator, opened directly; the
    // start-up object is made inside a frame's update pass.
    engine::SceneManager::RegisterScene("OtherScene", [](engine::Scene&) {
        engine::Instantiate("SoundController");
        engine::Instantiate("SceneController");
        engine::Instantiate("LoadingScreen");
    });
    engine::SceneManager::LoadSceneImmediate("OtherScene");
    struct Starter : engine::Component {
        void Update() override {
            if (started) return;
            started = true;
            frame = engine::Time::frameCount();
            engine::GameObject* object = engine::Instantiate("Main", nullptr, false);
            Main* main = object->GetComponent<Main>();
            std::string text;
            engine::Files::ReadAllText(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json", text);
            main->AppConfig = text;
            main->ProgressPanel =
                engine::GameObject::Find("LoadingScreen")->GetComponentInChildren<ProgressPanelCtrl>();
            object->SetActive(true);
        }
        bool started = false;
        std::uint64_t frame = 0;
    };
    Starter& starter = engine::GameObject::Create("Starter").AddComponent<Starter>();
    host->Frame();

    ASSERT_TRUE(Main::instance);
    const int sound = Find("SoundController.Init");
    const int scene = Find("SceneController.Init");
    ASSERT_GE(sound, 0);
    ASSERT_GE(scene, 0);
    EXPECT_LT(sound, scene);
    EXPECT_EQ(FrameOf(sound), starter.frame);
    EXPECT_EQ(FrameOf(scene), starter.frame);

    host->Frames(120);
    EXPECT_EQ(ActiveSceneName(), "OtherScene");
    EXPECT_TRUE(BarValues().empty());
    EXPECT_FALSE(Main::instance->_asyncLoad);
    ASSERT_FALSE(RemoteConfigController::instance);  // nothing carries one in that scene
}

TEST_F(StartupSequenceTest, RestartShowsTheMainMenuAloneAndResetsOnlyWhenAsked) {
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    ASSERT_TRUE(RunStartUp());
    host->Frame();
    WindowController& windows = *WindowController::instance;
    // Another window is open on top of the menu, with the shared back button.
    engine::Templates::Register("other_window",
                                [](engine::GameObject& root) { root.AddComponent<ClosableWindowCtrl>(); });
    auto options = std::make_shared<ClosableWindowOptions>();
    options->noQueue = true;
    options->showBackButton = true;
    const engine::Ref<ClosableWindowCtrl> other = windows.ShowWindow("other_window", options);
    ASSERT_TRUE(other);
    ASSERT_EQ(windows._activedWindows.size(), 1u);
    LocalStore::instance->SetXp(500);
    LocalStore::instance->SetNickname("Ranger");

    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "Restart(true)" : "Restart(false)");
        Main::instance->Restart(reset);
        host->Frame();
        EXPECT_EQ(ActiveSceneName(), Scenes::kMainScene);
        EXPECT_TRUE(windows._activedWindows.empty());
        EXPECT_FALSE(ClosableWindowCtrl::IsActive(other));
        EXPECT_TRUE(ClosableWindowCtrl::IsActive(windows.SingletonWindow("main_menu_window")));
        EXPECT_EQ(LocalStore::instance->xp(), reset ? 0 : 500);
        EXPECT_EQ(LocalStore::instance->nickname(), reset ? "Player" : "Ranger");
    }
    // Neither reloaded a scene nor the catalogue, nor ran the sequence again.
    int inits = 0;
    for (const Event& e : Events())
        inits += e.what.ends_with(".Init") ? 1 : 0;
    EXPECT_EQ(inits, 2);
}

TEST_F(StartupSequenceTest, ACatalogueThatCannotBeBuiltStopsTheBarAtTheFirstValue) {
    engine::Files::SetStreamingAssetsPath(folder);  // no configuration there
    LogRecorder log;
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    host->Frames(120);
    EXPECT_EQ(BarValues(), std::vector<float>{0.1f});
    EXPECT_EQ(ActiveSceneName(), Scenes::kLoadingScene);
    EXPECT_TRUE(log.Contains("no game-data configuration"));
}

TEST_F(StartupSequenceTest, StopEndsTheProcessStateStoreFirst) {
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    ASSERT_TRUE(RunStartUp());
    LocalStore::instance->SelectTruck(261);
    ASSERT_EQ(ProgressView::Current().GetSelectedTruck(), 261);  // the store answers the catalogue
    engine::Engine::Reset();  // what the host's loop does before it returns

    GameEntry::Stop();
    EXPECT_EQ(LocalStore::instance, nullptr);
    EXPECT_EQ(Items::instance, nullptr);
    EXPECT_FALSE(Main::created);
    // The store took its view back: the catalogue's layer answers for a fresh player again.
    EXPECT_EQ(ProgressView::Current().GetSelectedTruck(), 259);
    GameEntry::Stop();  // again: nothing left to end
    EXPECT_EQ(LocalStore::instance, nullptr);
}

TEST_F(StartupSequenceTest, TheComponentsAboveTheStoreHearItAfterStartUp) {
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    ASSERT_TRUE(RunStartUp());
    // The main menu's first refresh reads the units' upgrade levels, which stores each one's first
    // value (a saving write); that save is over after its short wait.
    host->RunFor(0.2f);
    LocalStore& store = *LocalStore::instance;

    // The saved-game synchronisation (made before the store, in the loading scene) restarts its save
    // routine on a saving write.
    ASSERT_TRUE(GameServicesController::instance);
    EXPECT_FALSE(GameServicesController::instance->saveRoutine.running());  // nothing keeps saving
    store.SetCoinCount(1234);
    EXPECT_TRUE(GameServicesController::instance->saveRoutine.running());

    // The window host passes streak-token writes on.
    ASSERT_TRUE(UIController::instance);
    int streakEvents = 0;
    UIController::instance->OnChangeQuestStreakCountEvent.Add([&] { ++streakEvents; });
    store.SetQuestStreakTokenCount(2);
    EXPECT_EQ(streakEvents, 1);

    // The main menu redraws the profile when the rank changes.
    ASSERT_TRUE(MainMenuWindowCtrl::instance);
    engine::Text* rank = MainMenuWindowCtrl::instance->RankText.get();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->text(), std::to_string(store.currentRank()));
    store.SetXp(100000);
    EXPECT_NE(store.currentRank(), 1);
    EXPECT_EQ(rank->text(), std::to_string(store.currentRank()));
}

}  // namespace
}  // namespace app_test
