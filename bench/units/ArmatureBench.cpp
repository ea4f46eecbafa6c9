// 300 nest gunners standing on a lane and playing their idle animation, one battle of the orchestrator
// with its pools, at 1280x720: drawn by the armature renderer from the shipped armature
// (Armature_NestGunner) and, for comparison, from the pixel sheet made from it (Pixel_NestGunner).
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

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kNestGunner = 74;

struct Battle : BenchBattle {
    bool Start(engine::TestHost& host, bool armature) {
        if (!Open()) return false;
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
};

void Run(benchmark::State& state, bool headless, bool armature) {
    RunBattleFrames<Battle>(state, headless, armature, kWidth, kHeight);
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
