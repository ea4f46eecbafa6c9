// 500 alpha-blended 64x64 sprites on a 1280x720 target, moving every frame:
//   BareSdlSoftware   SDL's software renderer alone (clear, 500 copies, flush): the floor
//   EngineHeadless    the engine's frame (objects, sprite renderers, draw order, batching) on the
//                     headless software back end
//   EngineNull        the same frame on the null back end: the engine's own cost, nothing drawn
// Both software loops draw the same sprites from the same four textures in the same order.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 500, kSize = 64, kTextures = 4;

// A disc with a soft edge: every sprite really blends.
std::vector<std::uint32_t> SpritePixels(int variant) {
    std::vector<std::uint32_t> px(kSize * kSize);
    const std::uint32_t rgb[kTextures] = {0xE04040u, 0x40C060u, 0x4070E0u, 0xE0C040u};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float a = std::fmax(0.0f, std::fmin(1.0f, (1.0f - std::sqrt(dx * dx + dy * dy)) * 4.0f));
            px[static_cast<std::size_t>(y) * kSize + x] =
                (rgb[variant] << 8) | static_cast<std::uint32_t>(a * 255.0f);
        }
    return px;
}

struct Placement {
    float x, y, vx;
};

std::vector<Placement> Placements() {
    std::vector<Placement> out;
    std::uint32_t s = 12345;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < kSprites; ++i)
        out.push_back({next() * (kWidth - kSize), next() * (kHeight - kSize), 1 + next() * 3});
    return out;
}

void Move(Placement& p) {
    p.x += p.vx;
    if (p.x > kWidth - kSize) p.x = 0;
}

void BM_BareSdlSoftware(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* tex[kTextures];
    for (int t = 0; t < kTextures; ++t) {
        auto px = SpritePixels(t);
        for (auto& p : px)
            p = (p >> 8) | (p << 24);  // RGBA -> ARGB
        tex[t] = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
        SDL_UpdateTexture(tex[t], nullptr, px.data(), kSize * 4);
        SDL_SetTextureBlendMode(tex[t], SDL_BLENDMODE_BLEND);
    }
    auto places = Placements();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 30, 30, 40, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            Move(places[i]);
            const SDL_FRect dst{places[i].x, places[i].y, kSize, kSize};
            SDL_RenderCopyF(r, tex[i % kTextures], nullptr, &dst);
        }
        SDL_RenderFlush(r);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    for (auto* t : tex)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// Moves its sprite like the bare loop does (one pixel = 0.01 world units).
class Mover : public engine::Component {
public:
    Placement* place = nullptr;
    void Update() override {
        Move(*place);
        transform().SetLocalPosition(
            {(place->x - kWidth / 2.0f) / 100.0f, (kHeight / 2.0f - place->y) / 100.0f, 0});
    }
};

void EngineScene(std::vector<Placement>& places) {
    using namespace engine;
    GameObject& camObj = GameObject::Create("Camera");
    camObj.transform().SetLocalPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = kHeight / 200.0f;  // 100 pixels per unit: sprites drawn 1:1
    cam.backgroundColor = Color::FromRGBA8(30, 30, 40);
    std::shared_ptr<Sprite> sprites[kTextures];
    for (int t = 0; t < kTextures; ++t) {
        auto px = SpritePixels(t);
        // Top-left pivot, so the object's position is the sprite's top-left corner, as in the bare loop.
        sprites[t] = Sprite::Create(Texture::FromPixels(kSize, kSize, px.data()), {}, {0, 1}, 100);
        sprites[t]->texture->SetFilterMode(FilterMode::Point);
    }
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = GameObject::Create("Sprite");
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = sprites[i % kTextures];
        o.AddComponent<Mover>().place = &places[static_cast<std::size_t>(i)];
    }
}

void RunEngine(benchmark::State& state, bool headless) {
    engine::TestHost host;
    if (headless) {
        host.EnableHeadlessRendering(kWidth, kHeight);
    } else {
        host.EnableNullRendering(kWidth, kHeight);
    }
    auto places = Placements();
    EngineScene(places);
    host.Frame();  // first frame: Start hooks, texture uploads
    for (auto _ : state) {
        host.Frame();
        host.renderDevice()->Present();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EngineHeadless(benchmark::State& state) {
    RunEngine(state, true);
}
void BM_EngineNull(benchmark::State& state) {
    RunEngine(state, false);
}

}  // namespace

BENCHMARK(BM_BareSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
