// The host loop's own keys and frame pacing, in a window of SDL's "dummy" video driver (the tests ask
// for it by name) and headless.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/AppHost.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/time/Random.hpp"
#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace engine {
namespace {

// Runs the host with `script` and notes, after each frame is drawn, whether the window was fullscreen
// and whether the frame was drawn.
struct Observed {
    int code = -1;
    std::vector<bool> fullscreen;
    std::vector<bool> drawn;
};

Observed RunHost(HostConfig config, const std::string& script, const std::function<void()>& setup = {}) {
    test_support::TempFolder folder;
    const std::string path = folder / "script.txt";
    test_support::WriteRaw(path, script);
    config.scriptPath = path;
    Observed seen;
    const Engine::HookId probe = Engine::AddHook(FramePhase::PostRender, [&] {
        auto* device = dynamic_cast<SdlRenderDevice*>(RenderDevice::Current());
        seen.fullscreen.push_back(device && device->isFullscreen());
        seen.drawn.push_back(device && !device->screenHeld());
    });
    seen.code = AppHost::Run(config, setup);
    Engine::RemoveHook(probe);
    return seen;
}

TEST(AppHost, AKeyFromAScriptReachesTheHostsKeysLikeAPressedOne) {
    HostConfig config;
    config.frames = 5;
    config.width = 320;
    config.height = 200;
    const Observed seen = RunHost(config, "2 key F11\n4 key F11\n");
    ASSERT_EQ(seen.code, 0);
    EXPECT_EQ(seen.fullscreen, (std::vector<bool>{false, true, true, false, false}));
}

TEST(AppHost, DrawsOnlyTheFramesAScriptLooksAtWhenAsked) {
    test_support::TempFolder shots;
    HostConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 48;
    config.drawOnlyScreenshots = true;
    const std::string script =
        "3 screenshot " + (shots / "a.png") + "\n7 screenshot " + (shots / "b.png") + "\n10 quit\n";
    const Observed seen = RunHost(config, script);
    ASSERT_EQ(seen.code, 0);
    // Each screenshot frame and the one before it.
    EXPECT_EQ(seen.drawn,
              (std::vector<bool>{false, true, true, false, false, true, true, false, false, false}));
    EXPECT_TRUE(std::filesystem::exists(shots / "a.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "b.png"));
}

TEST(AppHost, SeedsTheSharedGeneratorBeforeSetUp) {
    HostConfig config;
    config.headless = true;
    config.frames = 1;
    config.width = 32;
    config.height = 32;
    std::vector<std::uint32_t> draws;
    for (int run = 0; run < 2; ++run) {
        config.seed = 42u;
        Random::InitState(run);  // whatever came before
        RunHost(config, "", [&] { draws.push_back(Random::NextBits()); });
    }
    Random::InitState(42);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0], Random::NextBits());
    EXPECT_EQ(draws[1], draws[0]);
}

}  // namespace
}  // namespace engine
