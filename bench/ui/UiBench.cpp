// Cost of a canvas of 2,000 elements per frame: the UI phase (layout) with nothing changed and with
// one element changed, and the draw through the null device (our own work) and SDL's software
// renderer (headless; rasterising included). Two canvases: 1,000 sliced cells with a label each
// (dense), and 2,000 simple icons (light). A bare loop of as many quads as the dense canvas's
// images, in one Graphics call, shows the floor of the software path.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/core/Canvas.hpp"
#include "engine/ui/core/CanvasRenderer.hpp"
#include "engine/ui/core/RectTransform.hpp"
#include "engine/ui/core/UISystem.hpp"
#include "engine/ui/graphics/Text.hpp"
#include "engine/ui/graphics/UIImage.hpp"
#include "engine/ui/layout/GridLayoutGroup.hpp"
#include "engine/ui/theme/Theme.hpp"

using namespace engine;

namespace {

// 1,000 cells of a grid layout, each a sliced image with a label: 2,000 elements (plus the grid).
RectTransform* BuildCanvas() {
    Theme::Init();
    GameObject& canvasObject = CreateUIObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& grid = CreateUIObject("Grid", &canvasObject);
    RectTransform& grt = RectTransform::Ensure(grid);
    grt.StretchToParent({10, 10}, {10, 10});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {44, 40};
    layout.spacing = {3, 3};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 40;
    RectTransform* first = nullptr;
    for (int i = 0; i < 1000; ++i) {
        GameObject& cell = CreateUIObject("Cell", &grid);
        UIImage& img = cell.AddComponent<UIImage>();
        img.SetSprite(Theme::buttonSprite());
        img.SetType(UIImage::Type::Sliced);
        img.SetColor(Color(0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1));
        GameObject& label = CreateUIObject("Label", &cell);
        RectTransform::Ensure(label).StretchToParent();
        Text& t = label.AddComponent<Text>();
        t.SetFontSize(18);
        t.SetAlignment(TextAnchor::MiddleCenter);
        t.SetText(std::to_string(i));
        if (!first) first = &RectTransform::Ensure(cell);
    }
    return first;
}

void BM_UiPhaseNothingChanged(benchmark::State& state) {
    TestHost host;
    host.EnableNullRendering(1280, 720);
    BuildCanvas();
    host.Frames(3);
    for (auto _ : state)
        UISystem::RunUIPhase();
    state.counters["elements"] = 2000;
}
BENCHMARK(BM_UiPhaseNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_UiPhaseOneChildResized(benchmark::State& state) {
    TestHost host;
    host.EnableNullRendering(1280, 720);
    RectTransform* first = BuildCanvas();
    host.Frames(3);
    GameObject& grid = *first->gameObject().parent();
    int i = 0;
    for (auto _ : state) {
        // A cell hidden and shown again: the grid lays out all of its children twice.
        GameObject* cell = grid.GetChild(i++ % 1000);
        cell->SetActive(false);
        UISystem::RunUIPhase();
        cell->SetActive(true);
        UISystem::RunUIPhase();
    }
    state.counters["layouts"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_UiPhaseOneChildResized)->Unit(benchmark::kMicrosecond);

// 2,000 icons (simple images of one texture) in a grid: the light case.
void BuildIcons() {
    Theme::Init();
    GameObject& canvasObject = CreateUIObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& grid = CreateUIObject("Grid", &canvasObject);
    RectTransform::Ensure(grid).StretchToParent({10, 10}, {10, 10});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = {34, 34};
    layout.spacing = {4, 4};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 50;
    for (int i = 0; i < 2000; ++i) {
        GameObject& cell = CreateUIObject("Icon", &grid);
        UIImage& img = cell.AddComponent<UIImage>();
        img.SetSprite(Theme::circleSprite());
        img.SetColor(Color(0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1));
    }
}

template <bool Software, bool Icons>
void BM_DrawCanvas(benchmark::State& state) {
    TestHost host;
    if (Software)
        host.EnableHeadlessRendering(1280, 720);
    else
        host.EnableNullRendering(1280, 720);
    if (Icons)
        BuildIcons();
    else
        BuildCanvas();
    host.Frames(3);
    for (auto _ : state) {
        RenderPipeline::RenderFrame();
        host.renderDevice()->Flush();  // the software renderer rasterises here
    }
    CanvasRenderer::ResetStats();
    RenderPipeline::RenderFrame();
    state.counters["graphics"] = CanvasRenderer::stats().graphics;
    state.counters["batches"] = CanvasRenderer::stats().batches;
}
BENCHMARK(BM_DrawCanvas<false, false>)->Name("BM_DrawCells/null")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawCanvas<true, false>)->Name("BM_DrawCells/software")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawCanvas<false, true>)->Name("BM_DrawIcons/null")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawCanvas<true, true>)->Name("BM_DrawIcons/software")->Unit(benchmark::kMicrosecond);

// The floor: the same number of quads, textured, in one Graphics call per frame.
void BM_BareQuadsSoftware(benchmark::State& state) {
    TestHost host;
    host.EnableHeadlessRendering(1280, 720);
    Theme::Init();
    const Texture* tex = Theme::buttonSprite()->texture.get();
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (int i = 0; i < 1000 * 9; ++i) {  // a sliced image is nine quads
        const float x = static_cast<float>((i / 9) % 40) * 31.0f + 10,
                    y = static_cast<float>((i / 9) / 40) * 28.0f + 10;
        const float w = 10, h = 9;
        const float ox = static_cast<float>(i % 3) * w, oy = static_cast<float>((i % 9) / 3) * h;
        const int b = static_cast<int>(v.size());
        v.push_back({{x + ox, y + oy}, Color::white(), {0, 0}});
        v.push_back({{x + ox + w, y + oy}, Color::white(), {1, 0}});
        v.push_back({{x + ox + w, y + oy + h}, Color::white(), {1, 1}});
        v.push_back({{x + ox, y + oy + h}, Color::white(), {0, 1}});
        for (int k : {0, 1, 2, 2, 3, 0})
            idx.push_back(b + k);
    }
    for (auto _ : state) {
        Graphics::BeginFrame();
        Graphics::Clear(Color::black());
        Graphics::DrawGeometry(tex, v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
        Graphics::Flush();
        host.renderDevice()->Flush();
    }
}
BENCHMARK(BM_BareQuadsSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
