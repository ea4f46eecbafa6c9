/*
 * Sets up a render device, input and an optional script player, then loops: one Engine::Step and
 * one Present per pass. Windowed runs take events and elapsed time from SDL, while headless runs
 * advance by a fixed step and may hold the screen. The hooks keep a raw pointer to the device, so
 * teardown removes them first, then clears the current device, and destroys the device last.
 */
#include "engine/platform/AppHost.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/ScriptPlayer.hpp"
#include "engine/platform/SdlRenderDevice.hpp"
#include "engine/time/Random.hpp"
#include "engine/time/Time.hpp"

namespace engine {

int AppHost::Run(const HostConfig& config, const std::function<void()>& setup) {
    std::unique_ptr<SdlRenderDevice> device;
    if (!config.headless) {
        device = SdlRenderDevice::CreateWindow(config.title, config.width, config.height,
                                               Application::targetFrameRate <= 0);
        if (!device) {
            Debug::LogError("no window could be opened. Without a display, run headless: " + config.title +
                            " --headless --script FILE plays the input of FILE and takes its screenshots "
                            "(see docs/script-format.md)");
            return 1;
        }
    }
    const bool windowed = device != nullptr;
    if (!device) device = SdlRenderDevice::CreateHeadless(config.width, config.height);
    if (!device) return 1;
    RenderDevice::SetCurrent(device.get());
    Debug::Log("host: " + std::string(windowed ? "window" : "headless") + ", renderer " +
               device->rendererName() + ", " + std::to_string(device->width()) + "x" +
               std::to_string(device->height()));

    Input::Install();
    // Id 0 stands for no pump hook, which the cleanup tests. Order -1200 puts event pumping ahead
    // of the host keys at -900.
    Engine::HookId pump = 0;
    if (windowed)
        pump = Engine::AddHook(
            FramePhase::Input, [d = device.get()] { d->PumpEvents(); }, -1200);
    const Engine::HookId hostKeys = Engine::AddHook(
        FramePhase::Input,
        [d = device.get()] {
            if (Input::GetKeyDown(Key::F11)) d->ToggleFullscreen();
        },
        kHostKeysOrder);

    std::unique_ptr<ScriptPlayer> player;
    if (!config.scriptPath.empty()) {
        InputScript script;
        std::string error;
        if (!InputScript::Load(config.scriptPath, script, error)) {
            Debug::LogError("script: " + error);
            // The device dies on this return, so the hooks that point to it have to go first.
            Engine::RemoveHook(hostKeys);
            if (pump) Engine::RemoveHook(pump);
            RenderDevice::SetCurrent(nullptr);
            return 1;
        }
        player = std::make_unique<ScriptPlayer>(std::move(script));
    }

    const bool drawOnlyScreenshots = config.drawOnlyScreenshots && player && !windowed;
    if (config.drawOnlyScreenshots && !drawOnlyScreenshots)
        Debug::LogWarning(
            "host: drawing only screenshot frames needs a headless run with a script; drawing every frame");

    // Tests whether a seed is present, not its value, so a seed of 0 counts. The cast wraps large
    // seeds: 4294967295 becomes -1.
    if (config.seed) Random::InitState(static_cast<int>(*config.seed));
    if (setup) setup();
    if (player) player->Start();

    const Uint64 freq = SDL_GetPerformanceFrequency();
    // Sampled after setup, so a long scene build does not show up in the first windowed delta.
    Uint64 last = SDL_GetPerformanceCounter();
    const auto started = std::chrono::steady_clock::now();
    long frames = 0, drawn = 0;
    for (long frame = 0; config.frames < 0 || frame < config.frames; ++frame) {
        bool hold = false;
        if (drawOnlyScreenshots) {
            const long next = player->frame() + 1;
            // With a screenshot due on frame 10, next = 9 is drawn because next + 1 is due, next =
            // 10 is drawn because it is due itself, and next = 11 is held again.
            hold = !player->ScreenshotDue(next) && !player->ScreenshotDue(next + 1);
        }
        device->SetScreenHeld(hold);
        const int rate = Application::targetFrameRate;
        const float fixedStep = 1.0f / static_cast<float>(rate > 0 ? rate : 60);
        float delta = fixedStep;
        if (windowed) {
            const Uint64 now = SDL_GetPerformanceCounter();
            delta = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
            last = now;
        }
        Engine::Step(delta);
        ++frames;
        if (!device->screenHeld()) ++drawn;
        device->Present();
        // The game asks for the screen never to sleep while it runs.
        if (windowed && Application::neverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
            // Reached only when the two flags are equal, which means they are out of step:
            // neverSleep with the saver enabled turns it off, and both false turns it back on.
            if (Application::neverSleep) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
        }
        if (Application::quitRequested()) break;
        // A frame limit overrides the end of the script: with a limit of 600, a script over at
        // frame 100 still gets all 600 frames.
        if (!windowed && player && config.frames < 0 && player->finished()) break;
        if (windowed) {
            // Keep the target rate (or at most 60 frames a second when Present did not wait).
            const double frameTime =
                static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(freq);
            // The 0.95 makes the fallback about 15.8 ms, just under a 60 Hz refresh, so a Present
            // that waited 16.7 ms gets no extra sleep. A 5 ms frame sleeps 10 ms, as the 10.8 ms
            // left is cut to whole milliseconds.
            const double wanted = rate > 0 ? 1.0 / rate : (1.0 / 60.0) * 0.95;
            if (frameTime < wanted) SDL_Delay(static_cast<Uint32>((wanted - frameTime) * 1000.0));
        }
    }
    if (!windowed) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char summary[160];
        std::snprintf(summary, sizeof summary, "host: %ld frames (%ld drawn) in %.2f s, %.2f ms a frame",
                      frames, drawn, seconds,
                      frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : 0.0);
        Debug::Log(summary);
    }
    const int failures = player ? player->failures() : 0;
    player.reset();
    Engine::RemoveHook(hostKeys);
    if (pump) Engine::RemoveHook(pump);
    Engine::Reset();
    RenderDevice::SetCurrent(nullptr);
    device.reset();
    return failures > 0 ? 1 : 0;
}

}  // namespace engine
