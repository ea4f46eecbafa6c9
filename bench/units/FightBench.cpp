// 300 pixel units fighting, one battle of the orchestrator with its pools, drawn at 1280x720. The two
// sides stand in two packed lines, every unit within reach of the other side, and nobody dies (their
// health is out of reach), so every frame has the same work: 300 target searches, about 270 shots a
// second with their damage numbers, health bars, muzzle flashes, blood and its particles.
//   FightingUnitsLogic      one whole frame with no rendering at all: the fight's logic (searches,
//                           shots, damage, widgets and effects kept up to date) and the engine's passes
//   FightingUnitsNull       the same frame on the null back end (the draw lists built, nothing drawn)
//   FightingUnitsHeadless   the same frame drawn by SDL's software renderer
//   BareSdlFightSprites     SDL's software renderer alone drawing what that frame draws: one copy per
//                           quad the frame draws (units, bars, text glyphs, effects, particles), of the
//                           same part of the same picture, at the quad's size on screen, alpha-blended
//                           (glyphs and particles from a white picture)
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BenchBattle.hpp"
#include "battle/SceneController.hpp"
#include "data/Items.hpp"
#include "data/SceneItemData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Image.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/testing/TestHost.hpp"
#include "units/SceneItemBaseCtrl.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUnits = 300;
constexpr int kRifleman = 56;
constexpr int kHealth = 1'000'000'000;

struct Battle : BenchBattle {
    bool Start(engine::TestHost& host) {
        if (!Open(Lane{40, -20.0f, 1.0f})) return false;
        Data::SceneItemData& rifleman = *items->GetSceneItemById(kRifleman);
        rifleman.isWalkable = false;
        rifleman.initialShieldTime = 0;
        // Two packed lines facing each other, every unit within reach of the other side.
        for (int i = 0; i < kUnits; ++i) {
            const bool enemy = i % 2 == 1;
            const float offset = 0.1f + 1.0f * static_cast<float>(i / 2) / (kUnits / 2);
            SceneItemBaseCtrl* unit =
                scene->AddSceneItem(kRifleman, {}, enemy, {enemy ? offset : -offset, 0, 0});
            if (unit == nullptr) return false;
            unit->healthPoints = unit->fullHealthPoints = kHealth;
        }
        // Long enough for every pool to reach its steady size (blood stains stay 10 s).
        host.RunFor(12.0f);
        return true;
    }
};

enum class Drawing { None, Null, Headless };

void RunFight(benchmark::State& state, Drawing drawing) {
    engine::Debug::SetConsoleEnabled(false);
    {
        engine::TestHost host;
        if (drawing == Drawing::Headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else if (drawing == Drawing::Null) {
            host.EnableNullRendering(kWidth, kHeight);
        } else {
            host.DisableRendering();
        }
        Battle battle;
        if (!battle.Start(host)) {
            state.SkipWithError("the battle did not start");
            battle.Close();
            return;
        }
        for (auto _ : state)
            host.Frame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        battle.Close();
    }
    engine::Debug::SetConsoleEnabled(true);
}

void BM_FightingUnitsLogic(benchmark::State& state) {
    RunFight(state, Drawing::None);
}
void BM_FightingUnitsNull(benchmark::State& state) {
    RunFight(state, Drawing::Null);
}
void BM_FightingUnitsHeadless(benchmark::State& state) {
    RunFight(state, Drawing::Headless);
}

// One quad a frame of the fight draws: its picture (a texture of the scene, null for untextured), the
// part of it shown and its size on screen.
struct Quad {
    const engine::Texture* texture = nullptr;
    SDL_Rect source{0, 0, 1, 1};
    SDL_Rect target{0, 0, 1, 1};
    bool mirrored = false;
};

// Every quad a frame of the fight draws, read from the renderers in the scene: each quad renderer,
// sprite, text glyph (drawn from a white picture) and living particle (a white picture as well). The
// pictures are copied into SDL textures of `r` (one each, in `textures`) while the battle still holds them.
std::vector<std::pair<SDL_Texture*, Quad>> FrameQuads(
    SDL_Renderer* r, std::map<const engine::Texture*, SDL_Texture*>& textures) {
    std::vector<Quad> quads;
    std::vector<std::pair<SDL_Texture*, Quad>> out;
    engine::Debug::SetConsoleEnabled(false);
    engine::TestHost host;
    host.EnableNullRendering(kWidth, kHeight);
    Battle battle;
    if (battle.Start(host)) {
        const engine::Camera* camera = engine::Camera::main();
        const float scale = camera ? kHeight / (2 * camera->orthographicSize) : 72.0f;
        const auto add = [&](const engine::Texture* texture, engine::Rect uv, float w, float h,
                             bool mirrored) {
            Quad q;
            q.texture = texture;
            if (texture) {
                const float tw = static_cast<float>(texture->width()),
                            th = static_cast<float>(texture->height());
                q.source = {static_cast<int>(std::lround(uv.xMin() * tw)),
                            static_cast<int>(std::lround((1 - uv.yMax()) * th)),
                            std::max(1, static_cast<int>(std::lround(uv.width * tw))),
                            std::max(1, static_cast<int>(std::lround(uv.height * th)))};
            }
            const int pw = std::max(1, static_cast<int>(std::lround(std::fabs(w) * scale)));
            const int ph = std::max(1, static_cast<int>(std::lround(std::fabs(h) * scale)));
            const int n = static_cast<int>(quads.size());
            q.target = {(n * 37) % (kWidth - pw), 300 + (n * 53) % (kHeight - 300 - ph), pw, ph};
            q.mirrored = mirrored;
            quads.push_back(q);
        };
        engine::GameObject& root = battle.scene->gameObject();
        for (auto* quad : root.GetComponentsInChildren<engine::QuadRenderer>())
            if (quad->enabled()) {
                const engine::Vector3 s = quad->transform().lossyScale();
                const engine::Rect uv{quad->uvs[0].x, quad->uvs[0].y, quad->uvs[2].x - quad->uvs[0].x,
                                      quad->uvs[2].y - quad->uvs[0].y};
                add(quad->texture.get(), uv, (quad->positions[2].x - quad->positions[0].x) * s.x,
                    (quad->positions[2].y - quad->positions[0].y) * s.y, s.x < 0);
            }
        for (auto* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>())
            if (sprite->enabled() && sprite->sprite) {
                const engine::Rect b = sprite->bounds();
                add(sprite->sprite->texture.get(), sprite->sprite->uvRect(), b.width, b.height, false);
            }
        for (auto* text : root.GetComponentsInChildren<engine::TextRenderer>()) {
            const float glyph =
                static_cast<float>(text->fontSize) * text->characterSize * text->transform().lossyScale().y;
            for (char c : text->text)
                if (c != ' ') add(nullptr, {}, glyph * 0.6f, glyph, false);
        }
        for (auto* system : root.GetComponentsInChildren<engine::ParticleSystem>())
            for (int i = 0; i < system->particleCount(); ++i)
                add(nullptr, {}, system->startSize, system->startSize, false);
        const std::uint32_t white = 0xFFFFFFFFu;
        for (const Quad& q : quads) {
            SDL_Texture*& t = textures[q.texture];
            if (t == nullptr) {
                const int w = q.texture ? q.texture->width() : 1, h = q.texture ? q.texture->height() : 1;
                SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
                    const_cast<std::uint32_t*>(q.texture ? q.texture->pixels().data() : &white), w, h, 32,
                    w * 4, SDL_PIXELFORMAT_RGBA8888);
                t = SDL_CreateTextureFromSurface(r, pixels);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_FreeSurface(pixels);
            }
            out.emplace_back(t, q);
        }
    }
    battle.Close();
    engine::Debug::SetConsoleEnabled(true);
    return out;
}

void BM_BareSdlFightSprites(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The scene's pictures as SDL textures, each made once; untextured quads draw a white one.
    std::map<const engine::Texture*, SDL_Texture*> textures;
    const std::vector<std::pair<SDL_Texture*, Quad>> quads = FrameQuads(r, textures);
    if (quads.empty()) {
        state.SkipWithError("no quads");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 31, 36, 25, 255);
        SDL_RenderClear(r);
        for (const auto& [texture, q] : quads)
            SDL_RenderCopyEx(r, texture, &q.source, &q.target, 0, nullptr,
                             q.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_RenderFlush(r);
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    for (auto& [key, texture] : textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(BM_FightingUnitsLogic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightingUnitsNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightingUnitsHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFightSprites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
