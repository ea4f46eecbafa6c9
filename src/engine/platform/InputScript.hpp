#pragma once
// A script of timed input events and screenshot commands, for scripted play and tests. The text
// format is described in docs/script-format.md: one command per line, "<frame> <command> <args>",
// '#' starts a comment line. Frames count from 1, the first frame the script runs in. Positions are
// finite numbers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.hpp"

namespace engine {

struct ScriptCommand {
    enum class Kind { Input, Screenshot, Quit };
    long frame = 1;
    Kind kind = Kind::Input;
    InputEvent event;  // Kind::Input
    std::string path;  // Kind::Screenshot
    int line = 0;      // source line, for messages
};

class InputScript {
public:
    // The largest frame number a line may name (over 190 days at 60 frames a second). A two-frame
    // command written for it ends in the frame after.
    static constexpr long kMaxFrame = 1'000'000'000;

    // Commands ordered by frame; commands of one frame keep their order in the text.
    std::vector<ScriptCommand> commands;

    // Parses the text format. On an error `error` names the line and what is wrong, and false is
    // returned (the script is left empty).
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    static bool Load(const std::string& path, InputScript& out, std::string& error);

    // Building scripts in code (frames as in the text format).
    InputScript& Add(long frame, InputEvent event);
    InputScript& Screenshot(long frame, std::string path);
    InputScript& Quit(long frame);

    long lastFrame() const;
};

}  // namespace engine
