#pragma once
// The lane harness: a headless battle with no window, sound device or interface, the base of the battle
// tests.
//
// Each test gets a fixed step of 1/60 s (TestHost), the shared generator seeded with kSeed, an
// in-memory preference store, the wall clock fixed at StartUtc(), the shipped catalogue and wave graphs, a
// loaded progress store, and the main scene's orchestrator (the "SceneController" template, its containers
// and pools). The neighbours the orchestrator calls are recording stand-ins that write one line per call into
// one journal, so the order of calls across them can be checked: the window host's openers (Ui), the
// camera, the tutorials, the enemy commander, the wave-graph player, analytics, and the stage (every
// stage template the orchestrator names builds a RecordingStage). A recording stage starts a routine, a
// repeating named timer and a game-time timer bound to itself when its battle starts, so a test can see
// that unloading ends them.
//
// Nothing is initialised until a test calls Init(); Load(n) loads campaign mission n (or boss n) and
// starts its battle as the mission loading window would.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/AIController.hpp"
#include "battle/CameraController.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Timer.hpp"
#include "engine/time/WallClock.hpp"
#include "services/AnalyticsController.hpp"
#include "store/LocalStore.hpp"
#include "ui/ClosableWindowCtrl.hpp"
#include "ui/TutorialController.hpp"
#include "ui/TutorialSingleMissionController.hpp"
#include "ui/UIController.hpp"

namespace battle_test {

using Journal = std::vector<std::string>;

constexpr int kSeed = 20240309;

// Saturday 2024-03-09 12:00:00 UTC, local time one hour ahead.
inline engine::DateTime StartUtc() {
    return engine::DateTime::FromParts(2024, 3, 9, 12, 0, 0);
}

inline std::string ShippedConfig() {
    static const std::string text = [] {
        std::ifstream file(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json");
        std::stringstream buffer;
        buffer << file.rdbuf();
        return buffer.str();
    }();
    return text;
}

// The shipped wave graphs by mission (entry n - 1 for file n), read once, as start-up reads them.
inline const std::vector<std::optional<std::string>>& ShippedWaveConfigs() {
    static const std::vector<std::optional<std::string>> table = [] {
        std::vector<std::optional<std::string>> out(Items::kWaveConfigCount);
        for (int n = 1; n <= Items::kWaveConfigCount; ++n) {
            std::ifstream file(std::string(LANEWAR_SOURCE_ASSETS) + "/_wave_config/" + std::to_string(n) +
                               ".txt");
            if (!file) continue;
            std::stringstream buffer;
            buffer << file.rdbuf();
            out[static_cast<std::size_t>(n - 1)] = buffer.str();
        }
        return out;
    }();
    return table;
}

inline std::string Entries(const Data::IntMap& map) {
    std::string out;
    for (const auto& [key, value] : map)
        out += (out.empty() ? "" : ",") + std::to_string(key) + ":" + std::to_string(value);
    return "{" + out + "}";
}

struct Ui : UIController {
    Journal* journal = nullptr;
    // What the collect-rewards opener answers: a window, or none.
    bool collectRewardsOpens = true;
    ClosableWindowCtrl* window = nullptr;
    std::vector<std::pair<std::string, float>> messages;

    void Note(const std::string& line) const {
        if (journal) journal->push_back(line);
    }
    void ShowMissionLoadingWindow(int mission, Data::LocationType location) override {
        Note("ui.ShowMissionLoadingWindow " + std::to_string(mission) + " " +
             std::to_string(static_cast<int>(location)));
    }
    void ShowResultWindow(bool victory) override {
        Note(std::string("ui.ShowResultWindow ") + (victory ? "1" : "0"));
    }
    void ShowMessageWindow(std::string_view message, float time) override {
        messages.emplace_back(std::string(message), time);
        Note("ui.ShowMessageWindow " + std::string(message));
    }
    ClosableWindowCtrl* ShowCollectRewardsWindow(const Data::IntMap& rewards, const Data::IntMap& gifts,
                                                 bool showNewRankWindow) override {
        Note("ui.ShowCollectRewardsWindow " + Entries(rewards) + " " + Entries(gifts) + " " +
             (showNewRankWindow ? "1" : "0"));
        return collectRewardsOpens ? window : nullptr;
    }
    void ShowNewRankWindow(int level) override { Note("ui.ShowNewRankWindow " + std::to_string(level)); }
    void ShowLoginWindow() override { Note("ui.ShowLoginWindow"); }
    void OnMissionLoaded() override { Note("ui.OnMissionLoaded"); }
    void OnMissionUnloaded() override { Note("ui.OnMissionUnloaded"); }
};

struct Camera : CameraController {
    Journal* journal = nullptr;
    void OnMissionLoaded() override { journal->push_back("camera.OnMissionLoaded"); }
};

struct Tutorials : TutorialController {
    Journal* journal = nullptr;
    bool played = true;
    bool IsTutorialPlayed(int) const override { return played; }
    void OnMissionLoaded() override { journal->push_back("tutorial.OnMissionLoaded"); }
    void OnMissionUnloaded() override { journal->push_back("tutorial.OnMissionUnloaded"); }
};

struct SingleTutorial : TutorialSingleMissionController {
    Journal* journal = nullptr;
    void OnMissionLoaded() override { journal->push_back("singleTutorial.OnMissionLoaded"); }
};

struct Commander : AIController {
    Journal* journal = nullptr;
    void OnMissionLoaded(bool includesInTutorial) override {
        journal->push_back(std::string("ai.OnMissionLoaded ") + (includesInTutorial ? "1" : "0"));
    }
    void UnloadMission() override { journal->push_back("ai.UnloadMission"); }
};

// Records the play and keeps the playing flag, and drops nothing (the wave-graph tests use the real player).
struct Waves : WaveGraphPlayerController {
    Journal* journal = nullptr;
    void Play(const JsonValue& document) override {
        _isPlaying = true;
        journal->push_back("waves.Play " + std::to_string(document.Get("nodes").Count()));
    }
    void Stop() override {
        WaveGraphPlayerController::Stop();
        journal->push_back("waves.Stop");
    }
};

struct Analytics : AnalyticsController {
    Journal* journal = nullptr;
    void Track(std::string_view eventName) override {
        journal->push_back("analytics.Track " + std::string(eventName));
    }
    void PostMissionTime(int mission, int time) override {
        journal->push_back("analytics.PostMissionTime " + std::to_string(mission) + " " +
                           std::to_string(time));
    }
};

// The journal every recording stage writes to (stages are made by the orchestrator from templates).
inline Journal*& StageJournal() {
    static Journal* journal = nullptr;
    return journal;
}

struct RecordingStage : StageItemBaseCtrl {
    int ticks = 0;
    int timerCalls = 0;
    bool routineRunning = false;

    void Note(const std::string& line) {
        if (Journal* journal = StageJournal())
            journal->push_back("stage." + line + " " + gameObject().name());
    }
    void CreateWaypointsAndTrenches() override { Note("CreateWaypointsAndTrenches"); }
    void Init() override { Note("Init"); }
    void OnMissionLoaded() override {
        Note("OnMissionLoaded");
        RegisterAction("Tick", [this] { ++ticks; });
        InvokeRepeating("Tick", 1, 1);
        StartCoroutine(Loop(), "RecordingStage.Loop");
        engine::Timer::Register(
            30, [this] { ++timerCalls; }, nullptr, true, false, &gameObject());
    }
    void OnMissionUnloaded() override { Note("OnMissionUnloaded"); }
    void PlayWinningGimmics() override { Note("PlayWinningGimmics"); }
    engine::Routine Loop() {
        routineRunning = true;
        for (;;)
            co_await engine::WaitForSeconds(0.5f);
    }
};

// A stage template with a recording stage and a lane from x = -8 to x = 8.
inline void BuildRecordingStage(engine::GameObject& root) {
    auto& stage = root.AddComponent<RecordingStage>();
    engine::GameObject& lane = engine::GameObject::Create("WaypointsHelper", &root);
    auto& waypoints = lane.AddComponent<WaypointsHelperCtrl>();
    engine::GameObject& start = engine::GameObject::Create("StartPoint", &lane);
    start.transform().SetLocalPosition({-8, 0, 0});
    engine::GameObject& end = engine::GameObject::Create("EndPoint", &lane);
    end.transform().SetLocalPosition({8, 0, 0});
    waypoints.StartPoint = &start;
    waypoints.EndPoint = &end;
    stage.WaypointsHelper = &waypoints;
}

class LaneHarness : public ::testing::Test {
protected:
    void SetUp() override {
        Config::ResetToDefaults();
        ConfigureBuild();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::WallClock::SetFixed(StartUtc(), 60);
        engine::Random::InitState(kSeed);
        items = std::make_unique<Items>(false);
        ASSERT_TRUE(items->BuildFromText(ShippedConfig())) << items->loadError();
        items->_waveConfigs = ShippedWaveConfigs();
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", nullptr);

        StageJournal() = &journal;
        SceneController::RegisterTemplate();
        for (const std::string& name : SceneController::StageTemplates())
            engine::Templates::Register(name, BuildRecordingStage);

        engine::GameObject& neighbours = engine::GameObject::Create("Neighbours");
        ui = &neighbours.AddComponent<Ui>();
        ui->journal = &journal;
        ui->window = &engine::GameObject::Create("CollectRewardsWindow").AddComponent<ClosableWindowCtrl>();
        camera = &neighbours.AddComponent<Camera>();
        camera->journal = &journal;
        tutorials = &neighbours.AddComponent<Tutorials>();
        tutorials->journal = &journal;
        singleTutorial = &neighbours.AddComponent<SingleTutorial>();
        singleTutorial->journal = &journal;
        commander = &neighbours.AddComponent<Commander>();
        commander->journal = &journal;
        waves = &neighbours.AddComponent<Waves>();
        waves->journal = &journal;
        analytics = &neighbours.AddComponent<Analytics>();
        analytics->journal = &journal;

        engine::GameObject* object = engine::Instantiate("SceneController", nullptr, true);
        ASSERT_NE(object, nullptr);
        scene = object->GetComponent<SceneController>();
        ASSERT_NE(scene, nullptr);
    }

    void TearDown() override {
        host.reset();
        StageJournal() = nullptr;
        SceneController::developmentBattle.reset();
        engine::Templates::Clear();
        store.reset();
        items.reset();
        engine::WallClock::UseSystemClock();
        engine::PlayerPrefs::SetStore(nullptr);
        Config::ResetToDefaults();
    }

    // Build settings a fixture wants before the catalogue is read.
    virtual void ConfigureBuild() {}

    // The orchestrator's start-up, as the start-up sequence calls it.
    void Init() { scene->Init(); }

    // Loads campaign mission n (or boss n when a boss has that id) and starts the battle.
    void Load(int mission) {
        if (items->GetBossItem(mission)) {
            scene->LoadBoss(mission);
        } else {
            scene->LoadCampaign(mission, items->GetLocationType(mission));
        }
        scene->OnMissionLoaded();
    }

    // The journal lines that start with `prefix`, in order.
    Journal Lines(const std::string& prefix) const {
        Journal out;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    bool Has(const std::string& line) const {
        for (const auto& entry : journal)
            if (entry == line) return true;
        return false;
    }

    RecordingStage* Stage() const { return dynamic_cast<RecordingStage*>(scene->stage.get()); }

    std::unique_ptr<engine::TestHost> host = std::make_unique<engine::TestHost>();
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
    Journal journal;
    SceneController* scene = nullptr;
    Ui* ui = nullptr;
    Camera* camera = nullptr;
    Tutorials* tutorials = nullptr;
    SingleTutorial* singleTutorial = nullptr;
    Commander* commander = nullptr;
    Waves* waves = nullptr;
    Analytics* analytics = nullptr;
};

}  // namespace battle_test
