// 300 pixel units walking a lane, one battle of the orchestrator with its pools, drawn at 1280x720:
//   WalkingUnitsHeadless   one whole frame (the units' walk and frame clocks, the drawing) on SDL's
//                          software renderer
//   WalkingUnitsNull       the same frame on the null back end: the game's own cost
//   BareSdlSprites         SDL's software renderer alone drawing the same 300 sprites (the same frame
//                          size on screen, half of them mirrored) from the same sheet
#include <SDL.h>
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
#include "engine/platform/Image.hpp"
#include "engine/render/Camera.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"
#include "store/LocalStore.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kRifleman = 56;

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

    bool Start(engine::TestHost& host) {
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
        // Only the units are drawn, as in the bare loop: no backdrop.
        scene->DeactivateStageItemBG();
        Data::SceneItemData& rifleman = *items->GetSceneItemById(kRifleman);
        rifleman.avoidTrench = true;
        rifleman.crossBorder = false;
        // Both sides across the camera's view, walking.
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            const float x = -8.0f + 16.0f * static_cast<float>(i) / kUnits;
            SceneItemBaseCtrl* unit = scene->AddSceneItem(kRifleman, {}, enemy, {x, 0, 0});
            if (unit == nullptr || !unit->WalkHelper) return false;
            unit->WalkHelper->StartWalk();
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

void RunUnits(benchmark::State& state, bool headless) {
    engine::Debug::SetConsoleEnabled(false);
    {
        engine::TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else {
            host.EnableNullRendering(kWidth, kHeight);
        }
        Battle battle;
        if (!battle.Start(host)) {
            state.SkipWithError("the battle did not start");
            battle.Stop();
            return;
        }
        for (auto _ : state)
            host.Frame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        battle.Stop();
    }
    engine::Debug::SetConsoleEnabled(true);
}

void BM_WalkingUnitsHeadless(benchmark::State& state) {
    RunUnits(state, true);
}
void BM_WalkingUnitsNull(benchmark::State& state) {
    RunUnits(state, false);
}

// The same sprites straight through SDL: the rifleman's sheet, one 32x32 frame each, scaled to the
// size a unit has on screen at 1280x720, half mirrored, over a cleared screen.
void BM_BareSdlSprites(benchmark::State& state) {
    engine::Image sheet;
    if (!engine::ImageCodec::Load(std::string(LANEWAR_SOURCE_ASSETS) + "/sprites/units/Pixel_Rifleman.png",
                                  sheet)) {
        state.SkipWithError("no sheet");
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(sheet.pixels.data(), sheet.width, sheet.height,
                                                             32, sheet.width * 4, SDL_PIXELFORMAT_RGBA8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(r, pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // One world unit is 1280 / 16 pixels wide with the battle camera at its default size; a 32-pixel
    // frame is 0.32 units.
    const int size = static_cast<int>(0.32f * kWidth / 16.0f + 0.5f);
    int tick = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 31, 36, 25, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kUnits; ++i) {
            const SDL_Rect source{32 * ((i + tick) % 6), 32, 32, 32};
            const SDL_Rect target{(i * kWidth) / kUnits, 360 + (i * 37) % 100, size, size};
            SDL_RenderCopyEx(r, texture, &source, &target, 0, nullptr,
                             i % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderFlush(r);
        ++tick;
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_WalkingUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkingUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlSprites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
