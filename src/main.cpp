// The host: parses host options, sets up the engine and runs the frame loop.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameEntry.hpp"
#include "battle/SceneController.hpp"
#include "common/AppServices.hpp"
#include "common/Config.hpp"
#include "data/ConfigChecker.hpp"
#include "devtools/DevTools.hpp"
#include "engine/armature/demo/ArmatureDemo.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/AppHost.hpp"
#include "engine/render/RenderPipeline.hpp"
#include "engine/render/demos/RenderDemo.hpp"
#include "engine/services/SdlMessageBox.hpp"
#include "engine/storage/Files.hpp"
#include "engine/ui/demo/UiDemo.hpp"
#include "ui/WindowGallery.hpp"

namespace {

// What the command line asks for. `host` is handed to AppHost::Run and the rest is read by main.
// An empty text or an empty `battle` means the option was not given.
struct HostOptions {
    engine::HostConfig host;
    std::string dataDir;
    std::string demo;
    std::string checkConfig;
    std::optional<int> battle;
    bool editWaves = false;
    std::string windowGallery;
    bool help = false;
};

// A whole number from `min` to `max`, written in full (no sign of its own for unsigned, no spaces).
template <class T>
bool ParseWhole(std::string_view text, T& out, T min, T max) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused, as are an empty text
    // and a number too large for T. `out` is written only on success, so a refused value leaves
    // the default in place.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

// One host option. `value` names its argument in the help text (empty for a switch); `apply` takes the
// argument and returns what is wrong with it, or an empty text when it is taken.
struct Option {
    const char* name;
    const char* value;
    const char* help;
    std::function<std::string(HostOptions&, std::string_view)> apply;
};

// Gives the error text an `apply` function returns, such as "the folder name is empty", or an
// empty text when there is a name.
std::string NotEmpty(std::string_view value, const char* what) {
    return value.empty() ? std::string("the ") + what + " name is empty" : std::string();
}

const std::vector<Option>& Options() {
    // Built once, on the first call, and constant afterwards, so the pointers ParseOptions takes
    // into it stay valid. The functions capture nothing and write only to the HostOptions they are
    // given.
    static const std::vector<Option> options = {
        {"--headless", "", "run without a window (software rendering, no display needed)",
         [](HostOptions& o, std::string_view) {
             o.host.headless = true;
             return std::string();
         }},
        {"--frames", "N", "stop after N frames",
         [](HostOptions& o, std::string_view v) {
             // T is deduced from the target and from both bounds, so all three must have exactly
             // the same type; a plain 0 in place of 0L would not compile.
             return ParseWhole(v, o.host.frames, 0L, std::numeric_limits<long>::max())
                        ? std::string()
                        : "'" + std::string(v) + "' is not a whole number of frames (0 or more)";
         }},
        {"--data-dir", "DIR", "keep saved progress and caches in DIR (created when missing)",
         [](HostOptions& o, std::string_view v) {
             if (std::string error = NotEmpty(v, "folder"); !error.empty()) return error;
             o.dataDir = std::string(v);
             // A path that does not exist yet is accepted; only one that exists and is not a
             // folder is refused.
             if (engine::Files::Exists(o.dataDir) && !engine::Files::IsDirectory(o.dataDir))
                 return "'" + o.dataDir + "' is a file, not a folder";
             return std::string();
         }},
        {"--script", "FILE", "play the input and screenshot commands of FILE (see docs/script-format.md)",
         [](HostOptions& o, std::string_view v) {
             o.host.scriptPath = std::string(v);
             return NotEmpty(v, "file");
         }},
        {"--draw-screenshots-only", "",
         "with --headless and --script: draw only the frames the script takes screenshots of (every "
         "frame still runs)",
         [](HostOptions& o, std::string_view) {
             o.host.drawOnlyScreenshots = true;
             return std::string();
         }},
        {"--seed", "N", "seed the random generator with N (0 to 4294967295)",
         [](HostOptions& o, std::string_view v) {
             std::uint32_t seed = 0;
             // 4294967295 is the largest 32-bit unsigned value, so 4294967296 already fails inside
             // from_chars, before the bounds are compared.
             if (!ParseWhole(v, seed, std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max()))
                 return "'" + std::string(v) + "' is not a whole number from 0 to 4294967295";
             o.host.seed = seed;
             return std::string();
         }},
        {"--demo", "NAME", "show an engine demo scene instead of the game (NAME: render, ui, armature)",
         [](HostOptions& o, std::string_view v) {
             o.demo = std::string(v);
             // This list, the help text above and the branches in main name the same demos and
             // have to change together; a name accepted here without a branch there would start
             // the game.
             return o.demo == "render" || o.demo == "ui" || o.demo == "armature"
                        ? std::string()
                        : "'" + o.demo + "' is not a demo (render, ui or armature)";
         }},
        {"--width", "W", "window or surface width in pixels (16 to 16384, default 1280)",
         [](HostOptions& o, std::string_view v) {
             return ParseWhole(v, o.host.width, 16, 16384)
                        ? std::string()
                        : "'" + std::string(v) + "' is not a width from 16 to 16384 pixels";
         }},
        {"--height", "H", "window or surface height in pixels (16 to 16384, default 720)",
         [](HostOptions& o, std::string_view v) {
             return ParseWhole(v, o.host.height, 16, 16384)
                        ? std::string()
                        : "'" + std::string(v) + "' is not a height from 16 to 16384 pixels";
         }},
        {"--check-config", "FILE",
         "report what the game needs and FILE's configuration lacks, then exit (0: nothing missing, 1: "
         "something missing or unreadable as a configuration, 2: the file cannot be read)",
         [](HostOptions& o, std::string_view v) {
             o.checkConfig = std::string(v);
             return NotEmpty(v, "file");
         }},
        {"--battle", "MISSION",
         "(development) start up, then load campaign mission MISSION (or the boss with that id) without "
         "the menus",
         [](HostOptions& o, std::string_view v) {
             int mission = 0;
             if (!ParseWhole(v, mission, 1, 1'000'000))
                 return "'" + std::string(v) + "' is not a mission number or boss id (1 to 1000000)";
             // Main passes this on to SceneController before the game starts; nothing is loaded
             // while parsing.
             o.battle = mission;
             return std::string();
         }},
#ifdef LANEWAR_DEVELOPMENT_BUILD
        {"--edit-waves", "MISSION",
         "start campaign mission MISSION's battle with no enemy and the wave-graph editor on its overlay",
         [](HostOptions& o, std::string_view v) {
             int mission = 0;
             if (!ParseWhole(v, mission, 1, 1'000'000))
                 return "'" + std::string(v) + "' is not a mission number or boss id (1 to 1000000)";
             // Shares the field of --battle, so when both are given the later one decides the
             // mission, while editWaves stays set.
             o.battle = mission;
             o.editWaves = true;
             return std::string();
         }},
#endif
        {"--window-gallery", "DIR",
         "open every window once over the main menu, headless, write DIR/<window>.png of each, then exit (1 "
         "when an error was logged)",
         [](HostOptions& o, std::string_view v) {
             o.windowGallery = std::string(v);
             // Switches headless on by itself, so main also installs the console message box for
             // this run and no dialog holds up the windows.
             o.host.headless = true;
             return NotEmpty(v, "folder");
         }},
        {"--help", "", "show this text",
         [](HostOptions& o, std::string_view) {
             o.help = true;
             return std::string();
         }},
    };
    return options;
}

void PrintUsage() {
    // The help words start at column 29, counted from 0, and a line holds at most 100 characters
    // unless a single word is longer than the space left.
    constexpr std::size_t kIndent = 29, kWidth = 100;
    std::string text = "usage: lanewar [OPTION]...\n";
    for (const Option& option : Options()) {
        std::string line =
            std::string("  ") + option.name + (*option.value ? std::string(" ") + option.value : "");
        // Pads to the help column but leaves at least one space: the 8 characters of "  --help"
        // grow to 29, while a line of 30 would grow to 31.
        line.resize(std::max(line.size() + 1, kIndent), ' ');
        // The help words, wrapped to the width under the help column.
        std::string_view words = option.help;
        bool first = true;
        while (!words.empty()) {
            const std::size_t space = words.find(' ');
            const std::string_view word = words.substr(0, space);
            // The last word has no space after it. npos + 1 wraps to 0, so without this case
            // substr would return the same text again and the loop would not end.
            words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
            // The 1 is the space before the word: on a line of 95 characters a word of 4 still
            // fits at 100, and a word of 5 wraps. `first` keeps a long word from leaving a blank
            // line ahead of it.
            if (!first && line.size() + 1 + word.size() > kWidth) {
                text += line + "\n";
                line.assign(kIndent, ' ');
                first = true;
            }
            if (!first) line += ' ';
            line += word;
            first = false;
        }
        text += line + "\n";
    }
    text += "In a window, F11 toggles fullscreen.\n";
    std::fputs(text.c_str(), stdout);
}

// Reads the options into `out`; on a bad one prints what is wrong, naming the option and its value.
bool ParseOptions(int argc, char** argv, HostOptions& out) {
    auto fail = [](const std::string& message) {
        std::fprintf(stderr, "lanewar: %s\nRun 'lanewar --help' to see the options.\n", message.c_str());
        return false;
    };
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "-h") arg = "--help";
        const Option* option = nullptr;
        // Names must match in full and a value is a separate argument, so "--width=800" is an
        // unknown option and "--width 800" is right.
        for (const Option& candidate : Options())
            if (arg == candidate.name) option = &candidate;
        if (!option) return fail("unknown option '" + std::string(arg) + "'");
        std::string_view value;
        if (*option->value) {
            if (i + 1 >= argc)
                return fail(std::string(option->name) + " needs a value (" + option->value + ")");
            // Moves i past the value so that the loop does not read it as an option. The next
            // argument is taken whatever it looks like, even when it starts with dashes.
            value = argv[++i];
        }
        if (std::string error = option->apply(out, value); !error.empty())
            return fail(std::string(option->name) + ": " + error);
    }
    // Checked after the loop because the options may come in any order, and because
    // --window-gallery turns headless on too.
    if (out.host.drawOnlyScreenshots && (!out.host.headless || out.host.scriptPath.empty()))
        return fail("--draw-screenshots-only needs --headless and --script");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    // A bad command line exits with 2, after ParseOptions has printed the reason.
    if (!ParseOptions(argc, argv, options)) return 2;
    if (options.help) {
        PrintUsage();
        return 0;
    }
    // Runs before the data folder, the render pipeline and the host are set up, and its result
    // becomes the exit code.
    if (!options.checkConfig.empty()) return RunConfigCheckCommand(options.checkConfig);
    if (!options.dataDir.empty()) engine::Files::SetPersistentDataPath(options.dataDir);
#ifdef LANEWAR_DEVELOPMENT_BUILD
    // The development build: the developer tools and keys are on, and its progress is kept apart
    // from the game's, so nothing a tester grants reaches a player's saved game.
    Config::env = Data::ENVIRONMENT::DEVELOPMENT;
    // An explicit --data-dir wins. Otherwise the last part of the default path is replaced, so a
    // default of saves/game becomes saves/lanewar-dev.
    if (options.dataDir.empty()) {
        const std::filesystem::path shipped(engine::Files::PersistentDataPath());
        engine::Files::SetPersistentDataPath((shipped.parent_path() / "lanewar-dev").string());
    }
#endif
    if (options.host.headless) {
        // Headless runs are unattended: a message for the player goes to the console, never into a
        // box that waits for someone to close it.
        // A question gets its `no` answer.
        AppServices::InstallMessageBox(std::make_unique<engine::SdlMessageBox>(
            [](engine::MessageBoxKind, const std::string& title, const std::string& message) {
                engine::Debug::LogWarning(title + ": " + message);
                return true;
            },
            [](const std::string& title, const std::string& question, const std::string& yes,
               const std::string& no) -> std::optional<bool> {
                engine::Debug::Log(title + ": " + question + " (" + yes + " / " + no + "): " + no +
                                   ", as a headless run has no one to answer");
                return false;
            }));
    }
    options.host.title = "lanewar";
    engine::RenderPipeline::Install();
    // Declared outside the setup function so that it outlives AppHost::Run and its results can be
    // read afterwards. It stays null when no gallery was asked for.
    std::unique_ptr<WindowGallery> gallery;
    // The setup function captures by reference; `options` and `gallery` both last until main
    // returns.
    const int code = engine::AppHost::Run(options.host, [&] {
        if (!options.windowGallery.empty()) gallery = std::make_unique<WindowGallery>(options.windowGallery);
        if (options.demo == "render") {
            engine::RenderDemo::Register();
            engine::SceneManager::LoadSceneImmediate(engine::RenderDemo::kSceneName);
        } else if (options.demo == "ui") {
            engine::BuildUiDemo();
        } else if (options.demo == "armature") {
            engine::BuildArmatureDemo();
        } else {
            // Both are set before GameEntry::Install and Start, so they are in place when the
            // game's startup runs. With no --battle the first is empty.
            SceneController::developmentBattle = options.battle;
            DevTools::waveEditing = options.editWaves;
            GameEntry::Install();
            GameEntry::Start();
        }
    });
    // Also reached after a demo, where GameEntry was neither installed nor started.
    GameEntry::Stop();
    // Only a run that ended with 0 is turned into 1, when the gallery did not get through its
    // windows or counted errors. Another code from the host is returned unchanged.
    if (gallery && code == 0 && (!gallery->finished() || gallery->errors() > 0)) return 1;
    return code;
}
