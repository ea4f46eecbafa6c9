// An input script (--script FILE): parsed, then its input played against the engine's UI demo scene.
//
// A script that parses has its commands in frame order, each on a frame from 1 and from a line of the
// text; one that does not names the line and leaves no commands. The first frames of a parsed script
// are played (screenshots left out: they write where the script says), and nothing they inject may
// break the frame.

#include <algorithm>
#include <string>

#include "FuzzSupport.hpp"
#include "engine/platform/InputScript.hpp"
#include "engine/testing/TestHost.hpp"
#include "engine/ui/demo/UiDemo.hpp"

namespace {

constexpr long kPlayedFrames = 20;

long LineCount(std::string_view text) {
    return static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void Play(const engine::InputScript& parsed) {
    engine::InputScript played;
    for (const engine::ScriptCommand& command : parsed.commands) {
        if (command.frame > kPlayedFrames) break;
        if (command.kind == engine::ScriptCommand::Kind::Input) played.Add(command.frame, command.event);
        if (command.kind == engine::ScriptCommand::Kind::Quit) played.Quit(command.frame);
    }
    if (played.commands.empty()) return;
    engine::TestHost host;
    engine::BuildUiDemo();
    fuzz::Require(host.RunScript(played) == 0, "a played script without screenshots reported failures");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    engine::InputScript script;
    script.Add(1, engine::InputEvent::KeyDown(engine::Key::A));  // the parse must clear it
    std::string error;
    if (!engine::InputScript::Parse(text, script, error)) {
        fuzz::Require(script.commands.empty(), "a refused script kept commands");
        fuzz::Require(error.starts_with("line "), "a refused script does not name the line: " + error);
        return 0;
    }
    const long lines = LineCount(text);
    long previous = 1;
    for (const engine::ScriptCommand& command : script.commands) {
        fuzz::Require(command.frame >= previous, "commands out of frame order");
        fuzz::Require(command.line >= 1 && command.line <= lines,
                      "a command from line " + std::to_string(command.line) + " of " + std::to_string(lines));
        previous = command.frame;
    }
    fuzz::Require(script.lastFrame() == (script.commands.empty() ? 0 : previous),
                  "lastFrame is not the last");
    Play(script);
    return 0;
}
