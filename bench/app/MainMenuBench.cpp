// The game's main menu, started the way the game starts (the entry's scenes and templates, the
// loading scene, then the main scene) and drawn headless at 1280x720 on SDL's software renderer:
//   MainMenuHeadless     one whole frame of the menu (logic, UI, drawing), nothing changing
//   MainMenuNull         the same frame on the null back end: the engine's and the game's own cost
//   BareSdlFillOpaque    SDL's software renderer alone filling the screen once, opaque
//   BareSdlFillBlended   the same fill half transparent (blended)
// The menu shows a few full-screen panels, so the bare fills are the floor its frame is set against.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameEntry.hpp"
#include "app/Main.hpp"
#include "app/Scenes.hpp"
#include "common/AppServices.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/RenderDevice.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/MemoryPreferenceStore.hpp"
#include "engine/storage/PlayerPrefs.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/time/Random.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A temporary persistent folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lanewar-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// Starts the game on `host` and runs it until the main menu has settled. False when it never came up.
bool StartGame(engine::TestHost& host, const std::string& dataFolder) {
    engine::Files::SetPersistentDataPath(dataFolder);
    engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    Main::ResetProcessState();
    AppServices::Reset();
    engine::AudioDevice::Settings audio;
    audio.streamingAssetsPath = LANEWAR_SOURCE_ASSETS;
    audio.nullBackend = true;
    AppServices::InstallAudio(std::make_unique<engine::AudioDevice>(std::move(audio)));
    engine::Random::InitState(1);
    GameEntry::Install();
    engine::SceneManager::LoadSceneImmediate(Scenes::kLoadingScene);
    const bool up = host.RunUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == Scenes::kMainScene; }, 1200);
    host.RunFor(2.0f);  // opening animations end, labels take their language
    return up;
}

void RunMainMenu(benchmark::State& state, bool headless) {
    engine::Debug::SetConsoleEnabled(false);
    TempFolder folder;
    {
        engine::TestHost host;
        if (headless) {
            host.EnableHeadlessRendering(kWidth, kHeight);
        } else {
            host.EnableNullRendering(kWidth, kHeight);
        }
        if (folder.path.empty() || !StartGame(host, folder.path)) {
            state.SkipWithError("the main menu did not come up");
            return;
        }
        for (auto _ : state)
            host.Frame();
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    Main::ResetProcessState();
    AppServices::Reset();
    engine::Files::SetPersistentDataPath({});
    engine::Debug::SetConsoleEnabled(true);
}

void BM_MainMenuHeadless(benchmark::State& state) {
    RunMainMenu(state, true);
}
void BM_MainMenuNull(benchmark::State& state) {
    RunMainMenu(state, false);
}

void BareFill(benchmark::State& state, Uint8 alpha) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(r, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect screen{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 40, 60, 30, alpha);
        SDL_RenderFillRect(r, &screen);
        SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

void BM_BareSdlFillOpaque(benchmark::State& state) {
    BareFill(state, 255);
}
void BM_BareSdlFillBlended(benchmark::State& state) {
    BareFill(state, 128);
}

}  // namespace

BENCHMARK(BM_MainMenuHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainMenuNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFillOpaque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlFillBlended)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
