// 300 nest gunners standing on a lane and playing their idle animation, one battle of the orchestrator
// with its pools, at 1280x720: drawn by the armature renderer from the shipped armature
// (Armature_NestGunner) and, for comparison, from the pixel sheet made from it (Pixel_NestGunner).
//   <renderer>Headless   one whole frame on SDL's software renderer
//   <renderer>Null       the same frame on the null back end: the game's own cost
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/SceneController.hpp"
#include "battle/StageItemBaseCtrl.hpp"
#include "battle/WaypointsHelperCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "store/LocalStore.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kNestGunner = 74;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

// A long lane of points with no trench, so that every unit keeps walking.
void BuildLongLane(engine::GameObject& root) {
    auto& stage = root.AddComponent<StageItemBaseCtrl>();
    engine::GameObject& laneObject = engine::GameObject::Create("WaypointsHelper", &root);
    auto& lane = laneObject.AddComponent<WaypointsHelperCtrl>();
    for (int i = 0; i <= 200; ++i) {
        engine::GameObject& point = engine::GameObject::Create("WP", &laneObject);
        point.transform().SetLocalPosition({-200.0f + 2.0f * static_cast<float>(i), 0, 0});
        lane.Points.push_back(&point);
    }
    lane.StartPoint = lane.Points.front();
    lane.EndPoint = lane.Points.back();
    stage.WaypointsHelper = &lane;
    stage.GroundLevel = &engine::GameObject::Create("GroundLevel", &root);
}

struct Battle {
    std::unique_ptr<Items> items;
    std::unique_ptr<LocalStore> store;
    SceneController* scene = nullptr;

    bool Start(engine::TestHost& host, bool armature) {
        Config::ResetToDefaults();
        engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Random::InitState(1);
        items = std::make_unique<Items>(false);
        if (!items->BuildFromText(ReadFile(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json")))
            return false;
        store = std::make_unique<LocalStore>();
        store->LoadUserData("", nullptr);
        SceneController::RegisterTemplate();
        for (const std::string& name : SceneController::StageTemplates())
            engine::Templates::Register(name, BuildLongLane);
        engine::GameObject* camera = engine::Instantiate(SceneController::kMainCamera, nullptr, true);
        engine::GameObject* object = engine::Instantiate("SceneController", nullptr, true);
        scene = object ? object->GetComponent<SceneController>() : nullptr;
        if (scene == nullptr || camera == nullptr) return false;
        scene->Init();
        scene->LoadCampaign(5, items->GetLocationType(5));
        scene->OnMissionLoaded();
        if (!scene->warStarted) return false;
        scene->DeactivateStageItemBG();
        const auto gunner = items->GetSceneItemById(kNestGunner);
        if (gunner == nullptr || gunner->renderData.armaturePrefabName.empty()) return false;
        // The pixel sheet is chosen first when the record names one.
        if (!armature) gunner->renderData.prefabPixelSpriteName = "Pixel_NestGunner";
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            const float x = -8.0f + 16.0f * static_cast<float>(i) / kUnits;
            SceneItemBaseCtrl* unit = scene->AddSceneItem(kNestGunner, {}, enemy, {x, 0, 0});
            if (unit == nullptr) return false;
            const bool drawn = armature ? unit->RenderHelper->prefabInstance.get() != nullptr
                                        : unit->RenderHelper->pixelSpriteInstance.get() != nullptr;
            if (!drawn) return false;
        }
        host.RunFor(1.0f);
        return true;
    }

    void Stop() {
        engine::Templates::Clear();
        store.reset();
        items.reset();
        engine::PlayerPrefs::SetStore(nullptr);
        Config::ResetToDefaults();
    }
};

void Run(benchmark::State& state, bool headless, bool armature) {
    engine::Debug::SetConsoleEnabled(false);
    {
        engine::TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else {
            host.EnableNullRendering(kWidth, kHeight);
        }
        Battle battle;
        if (!battle.Start(host, armature)) {
            state.SkipWithError("the battle did not start with the chosen renderer");
            battle.Stop();
            return;
        }
        for (auto _ : state)
            host.Frame();
        battle.Stop();
    }
    engine::Debug::SetConsoleEnabled(true);
}

void BM_ArmatureUnitsHeadless(benchmark::State& state) {
    Run(state, true, true);
}
void BM_PixelSheetUnitsHeadless(benchmark::State& state) {
    Run(state, true, false);
}
void BM_ArmatureUnitsNull(benchmark::State& state) {
    Run(state, false, true);
}
void BM_PixelSheetUnitsNull(benchmark::State& state) {
    Run(state, false, false);
}

}  // namespace

BENCHMARK(BM_ArmatureUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelSheetUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmatureUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelSheetUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
