// The host: parses host options, sets up the engine and runs the frame loop.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/GameEntry.hpp"
#include "data/ConfigChecker.hpp"
#include "engine/armature/demo/ArmatureDemo.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/AppHost.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/demos/RenderDemo.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/demo/UiDemo.hpp"

namespace {

struct HostOptions {
    engine::HostConfig host;
    std::string dataDir;
    std::string demo;
    std::string checkConfig;
};

void PrintUsage() {
    std::puts(
        "usage: lanewar [--headless] [--frames N] [--data-dir DIR] [--script FILE] [--demo NAME]\n"
        "               [--width W] [--height H] [--check-config FILE]\n"
        "  --headless      run without a window (software rendering, no display needed)\n"
        "  --frames N      stop after N frames\n"
        "  --data-dir DIR  keep saved progress and caches in DIR\n"
        "  --script FILE   play the input and screenshot commands of FILE (see docs/script-format.md);\n"
        "                  headless without --frames, the run ends after the script's last command\n"
        "  --demo NAME     show an engine demo scene instead of the game (NAME: render, ui, armature)\n"
        "  --width W, --height H  window or surface size in pixels (default 1280x720)\n"
        "  --check-config FILE    report what the game needs and FILE's configuration lacks, then exit");
}

bool ParseInt(std::string_view v, long& out, long min) {
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc() && p == v.data() + v.size() && out >= min;
}

bool ParseOptions(int argc, char** argv, HostOptions& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        long n = 0;
        if (arg == "--headless") {
            out.host.headless = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseInt(v, out.host.frames, 0)) return false;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = std::string(v);
        } else if (arg == "--script") {
            if (!value(v)) return false;
            out.host.scriptPath = std::string(v);
        } else if (arg == "--demo") {
            if (!value(v)) return false;
            out.demo = std::string(v);
            if (out.demo != "render" && out.demo != "armature" && out.demo != "ui") {
                std::fprintf(stderr, "lanewar: unknown demo '%s'\n", out.demo.c_str());
                return false;
            }
        } else if (arg == "--check-config") {
            if (!value(v)) return false;
            out.checkConfig = std::string(v);
        } else if (arg == "--width" || arg == "--height") {
            if (!value(v) || !ParseInt(v, n, 16) || n > 16384) return false;
            (arg == "--width" ? out.host.width : out.host.height) = static_cast<int>(n);
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "lanewar: unknown option '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (!options.checkConfig.empty()) return RunConfigCheckCommand(options.checkConfig);
    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
    options.host.title = "lanewar";
    engine::RenderPipeline::Install();
    return engine::AppHost::Run(options.host, [&] {
        if (options.demo == "render") {
            engine::RenderDemo::Register();
            engine::SceneManager::LoadSceneImmediate(engine::RenderDemo::kSceneName);
        } else if (options.demo == "ui") {
            engine::BuildUiDemo();
        } else if (options.demo == "armature") {
            engine::BuildArmatureDemo();
        } else {
            GameEntry::Install();
            GameEntry::Start();
        }
    });
}
