// A battle's view with its backdrop and the weather its mission draws, one whole frame headless at
// 1280x720 on SDL's software renderer, beside the same view once the weather objects are gone:
//   Backdrop/<mission>/1   the backdrop with the mission's weather (rain, snow, leaves, mist, smoke)
//   Backdrop/<mission>/0   the same backdrop without the weather objects (its tints kept)
//   Backdrop/<mission>/-1  the same without the weather objects and untinted (every colour white): what
//                          the tints cost, since a tinted picture is drawn with its colours modulated
//   BackdropModulated/<mission>/1
//                          the backdrop with its weather, every tinted copy drawn modulated by SDL (the
//                          device's tinted copies off): what those copies save
// The counter blendedScreens is the area the view blends, in screens (BackdropCost): the backdrop and
// its weather keep it at most 2. No enemies are sent, so the view stays the same from frame to frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "battle/BackdropCost.hpp"
#include "battle/DynamicsHelperCtrl.hpp"
#include "battle/SceneController.hpp"
#include "battle/StageItemBgPrefabCtrl.hpp"
#include "common/Config.hpp"
#include "data/Items.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "store/LocalStore.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

void RunBackdrop(benchmark::State& state, bool tintCache) {
    const int mission = static_cast<int>(state.range(0));
    const bool weather = state.range(1) > 0;
    const bool tinted = state.range(1) >= 0;
    engine::Debug::SetConsoleEnabled(false);
    {
        engine::TestHost host;
        host.EnableHeadlessRendering(kWidth, kHeight);
        if (auto* device = dynamic_cast<engine::SdlRenderDevice*>(host.renderDevice()))
            device->SetTintCache(tintCache);
        Config::ResetToDefaults();
        Config::noEnemyMode = true;
        engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Random::InitState(1);
        auto items = std::make_unique<Items>(false);
        auto store = std::make_unique<LocalStore>();
        SceneController* scene = nullptr;
        engine::GameObject* camera = nullptr;
        if (items->BuildFromText(ReadFile(std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json"))) {
            store->LoadUserData("", nullptr);
            SceneController::RegisterTemplate();
            camera = engine::Instantiate(SceneController::kMainCamera, nullptr, true);
            engine::GameObject* object = engine::Instantiate("SceneController", nullptr, true);
            scene = object ? object->GetComponent<SceneController>() : nullptr;
        }
        if (scene != nullptr && camera != nullptr) {
            scene->Init();
            scene->LoadCampaign(mission, items->GetLocationType(mission));
            scene->OnMissionLoaded();
        }
        StageItemBgPrefabCtrl* backdrop = scene ? scene->_activatedStageItemBG.get() : nullptr;
        if (backdrop == nullptr || !backdrop->DynamicsHelper || engine::Camera::main() == nullptr) {
            state.SkipWithError("the battle did not start");
        } else {
            // No bird flights during the measure: they come and go.
            backdrop->DynamicsHelper->enableBirds = false;
            if (!weather) backdrop->DynamicsHelper->UnloadMission();
            if (!tinted)
                for (auto* sprite :
                     backdrop->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
                    sprite->color = engine::Color::white();
            host.RunFor(0.5f);
            for (auto _ : state)
                host.Frame();
            state.counters["blendedScreens"] = BackdropCost::BlendedScreens(*engine::Camera::main());
            state.counters["weatherObjects"] =
                static_cast<double>(backdrop->DynamicsHelper->instances.size());
        }
        engine::Templates::Clear();
        store.reset();
        items.reset();
        engine::PlayerPrefs::SetStore(nullptr);
        Config::ResetToDefaults();
    }
    engine::Debug::SetConsoleEnabled(true);
}

void BM_Backdrop(benchmark::State& state) {
    RunBackdrop(state, true);
}
void BM_BackdropModulated(benchmark::State& state) {
    RunBackdrop(state, false);
}

}  // namespace

// Western Front clear (4), rain (50) and wind (28); Frozen Front snow (94); Iron Storm rain and smoke
// (120); Mountain Gate mist (266).
BENCHMARK(BM_Backdrop)
    ->ArgsProduct({{4, 50, 28, 94, 120, 266}, {1, 0, -1}})
    ->ArgNames({"mission", "weather"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropModulated)
    ->ArgsProduct({{4, 94, 266}, {1}})
    ->ArgNames({"mission", "weather"})
    ->Unit(benchmark::kMillisecond);
