// 300 pixel units walking a lane, one battle of the orchestrator with its pools, drawn at 1280x720:
//   WalkingUnitsHeadless   one whole frame (the units' walk and frame clocks, the drawing) on SDL's
//                          software renderer
//   WalkingUnitsHeadlessTriangles
//                          the same with every quad drawn as two triangles (no rectangle copies)
//   WalkingUnitsNull       the same frame on the null back end: the game's own cost
//   WalkingUnitsNullNoTargetSearch
//                          the same without the units' search for targets (each walking rifleman
//                          looks for one every frame): what that search costs
//   WalkingUnitsNullPlainSearch
//                          the same with the search walking the whole opposite pool instead of its
//                          index by x
//   BareSdlSprites         SDL's software renderer alone drawing the same quads the battle shows (the
//                          same sheets, sizes, places and mirroring)
// No unit takes another for a target, so all keep walking (and searching) while measured.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "BenchBattle.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/testing/TestHost.hpp"
#include "units/SceneItemAttackHelperCtrl.hpp"
#include "units/SceneItemBaseCtrl.hpp"
#include "units/SceneItemWalkHelperCtrl.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kRifleman = 56;

struct Battle : BenchBattle {
    bool searchTargets = true;

    bool Start(engine::TestHost& host) {
        if (!Open()) return false;
        Data::SceneItemData& rifleman = *items->GetSceneItemById(kRifleman);
        rifleman.avoidTrench = true;
        rifleman.crossBorder = false;
        // Walking, not fighting: no unit takes another for a target.
        rifleman.isAttackableByUnits = false;
        // A trigger item's attack helper does nothing: no search.
        if (!searchTargets) rifleman.isTriggerItem = true;
        // Both sides across the camera's view, walking: each side starts far enough from the edge it
        // walks towards that no unit leaves the view while measured (a rifleman walks about 1.5
        // world units a second; kWalk covers the first second and the measured frames).
        const engine::Camera* battleCamera = engine::Camera::main();
        if (battleCamera == nullptr) return false;
        const engine::Rect view = battleCamera->worldRect();
        constexpr float kWalk = 4.0f;
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            const float spread = (view.width - 1.0f - kWalk) * static_cast<float>(i) / kUnits;
            const float x = view.xMin() + 0.5f + (enemy ? kWalk : 0.0f) + spread;
            SceneItemBaseCtrl* unit = scene->AddSceneItem(kRifleman, {}, enemy, {x, 0, 0});
            if (unit == nullptr || !unit->WalkHelper) return false;
            unit->WalkHelper->StartWalk();
        }
        host.RunFor(1.0f);
        return true;
    }
};

// One unit's quad as the engine places it on the target: the sheet, the texels shown, the pixels
// covered and the mirroring.
struct SpriteDraw {
    const engine::Texture* texture;
    SDL_Rect source;
    SDL_Rect target;
    SDL_RendererFlip flip;
};

// The unit quads the battle's camera shows, placed as the engine places them (corners snapped to
// whole pixels, texture coordinates to texels).
std::vector<SpriteDraw> UnitSprites() {
    std::vector<SpriteDraw> out;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return out;
    const engine::CameraView view = camera->View(kWidth, kHeight);
    for (engine::Renderer* renderer : engine::RenderPipeline::CollectDrawList(*camera)) {
        auto* quad = dynamic_cast<engine::QuadRenderer*>(renderer);
        if (quad == nullptr || !quad->texture) continue;
        const engine::Affine& m = quad->transform().localToWorld();
        float x[4], y[4];
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 w = m.MultiplyPoint(quad->positions[i]);
            x[i] = std::nearbyint(view.ToTargetX(w.x));
            y[i] = std::nearbyint(view.ToTargetY(w.y));
        }
        // Corners 0 and 2 are opposite (bottom-left and top-right in the quad's own space).
        const int x0 = static_cast<int>(std::min(x[0], x[2])), x1 = static_cast<int>(std::max(x[0], x[2]));
        const int y0 = static_cast<int>(std::min(y[0], y[2])), y1 = static_cast<int>(std::max(y[0], y[2]));
        if (x1 < 0 || y1 < 0 || x0 > kWidth || y0 > kHeight || x1 == x0 || y1 == y0) continue;
        const int tw = quad->texture->width(), th = quad->texture->height();
        const auto texel = [](float t, int size) { return static_cast<int>(std::nearbyint(t * size)); };
        const int u0 = texel(std::min(quad->uvs[0].x, quad->uvs[2].x), tw);
        const int u1 = texel(std::max(quad->uvs[0].x, quad->uvs[2].x), tw);
        const int vTop = th - texel(std::max(quad->uvs[0].y, quad->uvs[2].y), th);
        const int vBottom = th - texel(std::min(quad->uvs[0].y, quad->uvs[2].y), th);
        // Mirrored when the texture's left edge lands on the screen's right.
        const bool mirrored = (quad->uvs[0].x < quad->uvs[2].x) != (x[0] < x[2]);
        out.push_back({quad->texture.get(),
                       {u0, vTop, u1 - u0, vBottom - vTop},
                       {x0, y0, x1 - x0, y1 - y0},
                       mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE});
    }
    return out;
}

// Frames a repetition runs (one second): every unit stays in view, so that each frame draws as many
// as the bare loop does.
constexpr int kFrames = 60;

void RunUnits(benchmark::State& state, bool headless, bool copies = true, bool searchTargets = true) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Graphics::SetRectangleCopies(copies);
    {
        engine::TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else {
            host.EnableNullRendering(kWidth, kHeight);
        }
        Battle battle;
        battle.searchTargets = searchTargets;
        if (!battle.Start(host)) {
            state.SkipWithError("the battle did not start");
            battle.Close();
            return;
        }
        for (auto _ : state)
            host.Frame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        // What the last frame drew: the unit quads on screen, and how many of them went as copies.
        state.counters["drawn"] = static_cast<double>(UnitSprites().size());
        state.counters["copies"] = engine::RenderPipeline::lastFrameStats().copies;
        battle.Close();
    }
    engine::Graphics::SetRectangleCopies(true);
    engine::Debug::SetConsoleEnabled(true);
}

void BM_WalkingUnitsHeadless(benchmark::State& state) {
    RunUnits(state, true);
}
void BM_WalkingUnitsHeadlessTriangles(benchmark::State& state) {
    RunUnits(state, true, false);
}
void BM_WalkingUnitsNull(benchmark::State& state) {
    RunUnits(state, false);
}
void BM_WalkingUnitsNullNoTargetSearch(benchmark::State& state) {
    RunUnits(state, false, true, false);
}
void BM_WalkingUnitsNullPlainSearch(benchmark::State& state) {
    SceneItemAttackHelperCtrl::indexedSearch = false;
    RunUnits(state, false);
    SceneItemAttackHelperCtrl::indexedSearch = true;
}

// The same sprites straight through SDL: the unit quads of the battle above as its camera shows
// them after its first second (the same sheets, sizes, places and mirroring), each frame showing
// another sheet frame, over a cleared screen.
void BM_BareSdlSprites(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    std::vector<SpriteDraw> sprites;
    std::vector<std::pair<const engine::Texture*, std::vector<std::uint32_t>>> sheets;
    {
        engine::TestHost host;
        host.EnableNullRendering(kWidth, kHeight);
        Battle battle;
        if (battle.Start(host)) sprites = UnitSprites();
        for (const SpriteDraw& sprite : sprites) {
            bool known = false;
            for (auto& sheet : sheets)
                known = known || sheet.first == sprite.texture;
            if (!known) sheets.emplace_back(sprite.texture, sprite.texture->pixels());
        }
        battle.Close();
    }
    engine::Debug::SetConsoleEnabled(true);
    if (sprites.empty()) {
        state.SkipWithError("no unit on screen");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (auto& [texture, pixels] : sheets) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), texture->width(), texture->height(), 32,
                                               texture->width() * 4, SDL_PIXELFORMAT_RGBA8888);
        textures.push_back(SDL_CreateTextureFromSurface(r, picture));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(picture);
    }
    std::vector<SDL_Texture*> byDraw;
    for (const SpriteDraw& sprite : sprites)
        for (std::size_t k = 0; k < sheets.size(); ++k)
            if (sheets[k].first == sprite.texture) byDraw.push_back(textures[k]);
    const std::size_t n = sprites.size();
    std::size_t tick = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 31, 36, 25, 255);
        SDL_RenderClear(r);
        for (std::size_t i = 0; i < n; ++i) {
            const SDL_Rect& source = sprites[(i + tick) % n].source;
            SDL_RenderCopyEx(r, byDraw[i], &source, &sprites[i].target, 0, nullptr, sprites[i].flip);
        }
        SDL_RenderFlush(r);
        ++tick;
    }
    state.counters["drawn"] = static_cast<double>(n);
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_WalkingUnitsHeadless)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_WalkingUnitsHeadlessTriangles)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_WalkingUnitsNull)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_WalkingUnitsNullNoTargetSearch)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_WalkingUnitsNullPlainSearch)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK(BM_BareSdlSprites)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_MAIN();
