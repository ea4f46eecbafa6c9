// 500 alpha-blended 64x64 sprites on a 1280x720 target, moving every frame:
//   BareSdlSoftware   SDL's software renderer alone (clear, 500 copies, flush): the floor
//   EngineHeadless    the engine's frame (objects, sprite renderers, draw order, batching) on the
//                     headless software back end
//   EngineNull        the same frame on the null back end: the engine's own cost, nothing drawn
// Both software loops draw the same sprites from the same four textures in the same order.
//
// A mission map like the main menu's, at 1280x720: a full-screen opaque picture (1920x1080, drawn
// with bilinear filtering, so scaled down) and 40 translucent 96x96 markers over it, through the UI:
//   MapBareSdl            SDL's software renderer alone copying the same picture and markers
//   MapEngineHeadless     a canvas with the picture as a raw image and the markers as images, drawn
//                         headless (the picture goes as a rectangle copy: as triangles, SDL's
//                         software renderer crashes on a textured triangle this large)
//   MapEngineNull         the same frame on the null back end
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/graphics/RawImage.hpp"
#include "engine/ui/graphics/UIImage.hpp"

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

// ---- The mission map ----

using namespace engine;

constexpr int kMapWidth = 1920, kMapHeight = 1080, kMarkers = 40, kMarkerSize = 96;

// An opaque picture with a different colour in most texels.
std::vector<std::uint32_t> MapPixels() {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kMapWidth) * kMapHeight);
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            px[static_cast<std::size_t>(y) * kMapWidth + x] =
                (static_cast<std::uint32_t>(x & 255) << 24) | (static_cast<std::uint32_t>(y & 255) << 16) |
                (static_cast<std::uint32_t>((x + y) & 255) << 8) | 0xFFu;
    return px;
}

// A round marker with a soft edge.
std::vector<std::uint32_t> MarkerPixels() {
    std::vector<std::uint32_t> px(kMarkerSize * kMarkerSize);
    for (int y = 0; y < kMarkerSize; ++y)
        for (int x = 0; x < kMarkerSize; ++x) {
            const float dx = (x + 0.5f) / kMarkerSize * 2 - 1, dy = (y + 0.5f) / kMarkerSize * 2 - 1;
            const float a = std::fmax(0.0f, std::fmin(1.0f, (1.0f - std::sqrt(dx * dx + dy * dy)) * 6.0f));
            px[static_cast<std::size_t>(y) * kMarkerSize + x] =
                0xF0C03000u | static_cast<std::uint32_t>(a * 255.0f);
        }
    return px;
}

// Where marker i stands, in canvas units (1920x1080, bottom-left origin): a winding path.
Vector2 MarkerAt(int i) {
    return {120.0f + 42.0f * static_cast<float>(i),
            540.0f + 320.0f * std::sin(static_cast<float>(i) * 0.45f)};
}

void BM_MapBareSdl(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    auto upload = [r](std::vector<std::uint32_t> px, int w, int h, SDL_BlendMode blend) {
        for (auto& p : px)
            p = (p >> 8) | (p << 24);  // RGBA -> ARGB
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    };
    // The picture is opaque: copied as it is. The markers blend.
    SDL_Texture* map = upload(MapPixels(), kMapWidth, kMapHeight, SDL_BLENDMODE_NONE);
    SDL_Texture* marker = upload(MarkerPixels(), kMarkerSize, kMarkerSize, SDL_BLENDMODE_BLEND);
    const float scale = static_cast<float>(kWidth) / kMapWidth;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, map, nullptr, nullptr);
        for (int i = 0; i < kMarkers; ++i) {
            const Vector2 at = MarkerAt(i);
            const float size = kMarkerSize * scale;
            const SDL_FRect dst{at.x * scale - size / 2, kHeight - at.y * scale - size / 2, size, size};
            SDL_RenderCopyF(r, marker, nullptr, &dst);
        }
        SDL_RenderFlush(r);
    }
    SDL_DestroyTexture(map);
    SDL_DestroyTexture(marker);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

void RunMap(benchmark::State& state, bool headless) {
    {
        TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else {
            host.EnableNullRendering(kWidth, kHeight);
        }
        GameObject& canvasObject = CreateUIObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject& mapObject = CreateUIObject("Map", &canvasObject);
        RectTransform::Ensure(mapObject).StretchToParent();
        auto mapPixels = MapPixels();
        auto picture = Texture::FromPixels(kMapWidth, kMapHeight, mapPixels.data());
        picture->SetFilterMode(FilterMode::Bilinear);
        mapObject.AddComponent<RawImage>().SetTexture(picture);
        auto markerPixels = MarkerPixels();
        auto markerTexture = Texture::FromPixels(kMarkerSize, kMarkerSize, markerPixels.data());
        markerTexture->SetFilterMode(FilterMode::Bilinear);
        auto sprite = Sprite::Create(markerTexture);
        for (int i = 0; i < kMarkers; ++i) {
            GameObject& m = CreateUIObject("Marker", &mapObject);
            RectTransform& rt = RectTransform::Ensure(m);
            rt.Set({0, 0}, {0, 0}, {0.5f, 0.5f}, MarkerAt(i), {kMarkerSize, kMarkerSize});
            m.AddComponent<UIImage>().SetSprite(sprite);
        }
        host.Frames(2);  // layout, uploads
        for (auto _ : state) {
            host.Frame();
            host.renderDevice()->Present();
        }
        state.counters["copies"] = RenderPipeline::lastFrameStats().copies;
    }
}

void BM_MapEngineHeadless(benchmark::State& state) {
    RunMap(state, true);
}
void BM_MapEngineNull(benchmark::State& state) {
    RunMap(state, false);
}

}  // namespace

BENCHMARK(BM_MapBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapEngineHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapEngineNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineNull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
