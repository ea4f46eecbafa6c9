// 300 mortar teams walking a lane, one battle of the orchestrator with its pools, at 1280x720: drawn
// from the shipped sprite group (Sprites_MortarTeam) and, for comparison, from the pixel sheet the
// group was made from (Pixel_MortarTeam), the same frames on the same quads.
//   <renderer>Headless   one whole frame on SDL's software renderer
//   <renderer>Null       the same frame on the null back end: the game's own cost
#include <benchmark/benchmark.h>

#include <string>

#include "BenchBattle.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/testing/TestHost.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemRenderHelperCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kMortarTeam = 410;

struct Battle : BenchBattle {
    bool Start(engine::TestHost& host, bool spriteGroup) {
        if (!Open()) return false;
        const auto mortar = items->GetSceneItemById(kMortarTeam);
        if (mortar == nullptr || mortar->renderData.prefabSpriteName.empty()) return false;
        // The pixel sheet is chosen first when the record names one.
        if (!spriteGroup) mortar->renderData.prefabPixelSpriteName = "Pixel_MortarTeam";
        mortar->avoidTrench = true;
        mortar->crossBorder = false;
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            const float x = -8.0f + 16.0f * static_cast<float>(i) / kUnits;
            SceneItemBaseCtrl* unit = scene->AddSceneItem(kMortarTeam, {}, enemy, {x, 0, 0});
            if (unit == nullptr || !unit->WalkHelper) return false;
            const bool drawn = spriteGroup ? unit->RenderHelper->spriteInstance.get() != nullptr
                                           : unit->RenderHelper->pixelSpriteInstance.get() != nullptr;
            if (!drawn) return false;
            unit->WalkHelper->StartWalk();
        }
        host.RunFor(1.0f);
        return true;
    }
};

void Run(benchmark::State& state, bool headless, bool spriteGroup) {
    RunBattleFrames<Battle>(state, headless, spriteGroup, kWidth, kHeight);
}

void BM_SpriteGroupUnitsHeadless(benchmark::State& state) {
    Run(state, true, true);
}
void BM_PixelSheetUnitsHeadless(benchmark::State& state) {
    Run(state, true, false);
}
void BM_SpriteGroupUnitsNull(benchmark::State& state) {
    Run(state, false, true);
}
void BM_PixelSheetUnitsNull(benchmark::State& state) {
    Run(state, false, false);
}

}  // namespace

BENCHMARK(BM_SpriteGroupUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelSheetUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteGroupUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixelSheetUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
