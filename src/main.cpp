// The host: parses host options, sets up the engine and runs the frame loop.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/time/Time.hpp"

namespace {

struct HostOptions {
    bool headless = false;
    long frames = -1;  // -1: until quit
    std::string dataDir;
};

void PrintUsage() {
    std::puts(
        "usage: lanewar [--headless] [--frames N] [--data-dir DIR]\n"
        "  --headless      run without a window (software rendering, no display needed)\n"
        "  --frames N      stop after N frames\n"
        "  --data-dir DIR  keep saved progress and caches in DIR");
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
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.frames);
            if (ec != std::errc() || p != v.data() + v.size() || out.frames < 0) return false;
        } else if (arg == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = std::string(v);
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
    const float step = 1.0f / 60.0f;
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        engine::Engine::Step(step);
        if (engine::Application::quitRequested()) break;
    }
    engine::Engine::Reset();
    return 0;
}
