/*
 * Turns script text into a list of commands ordered by frame, or builds the same list through
 * chained calls. Parse takes one line at a time, eats words off the front of `rest`, gathers
 * commands in a local vector and sorts them once at the end; Load reads a file and hands its text
 * to Parse. Add, Screenshot and Quit insert each command at its sorted place instead. Both routes
 * keep the order that lastFrame relies on.
 */
#include "engine/platform/InputScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

// Dropping '\r' as well lets files with CRLF line ends parse like those with LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next blank-separated word.
std::string_view NextWord(std::string_view& s) {
    // The word is a view into the caller's text, and is empty when nothing is left. `s` is trimmed
    // again at the end, so an empty `s` means that no arguments remain.
    s = Trim(s);
    std::size_t n = 0;
    while (n < s.size() && s[n] != ' ' && s[n] != '\t')
        ++n;
    std::string_view w = s.substr(0, n);
    s.remove_prefix(n);
    s = Trim(s);
    return w;
}

bool ToLong(std::string_view w, long& out) {
    if (w.empty()) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    // The whole word must be used up: "12x" stops at the x and is refused. A number too large for
    // long sets `ec`.
    return ec == std::errc() && p == w.data() + w.size();
}

// A finite number: "nan" and "inf" are no screen position.
bool ToFloat(std::string_view w, float& out) {
    if (w.empty()) return false;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size() && std::isfinite(out);
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    out.commands.clear();
    // Commands gather here and reach `out` only at the end, so every error return leaves the
    // script empty.
    std::vector<ScriptCommand> cmds;
    int lineNo = 0;
    std::size_t start = 0;
    // With <=, empty text still gets one pass, as does the empty line after a final newline. The
    // checks for `end == text.size()` end the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view rest = Trim(text.substr(start, end - start));
        start = end + 1;
        ++lineNo;
        // Only a '#' at the start of a line makes a comment; further along it is part of the
        // arguments.
        if (rest.empty() || rest.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        long frame = 0;
        const std::string_view frameWord = NextWord(rest);
        if (!ToLong(frameWord, frame) || frame < 1 || frame > kMaxFrame)
            return fail("expected a frame number from 1 to " + std::to_string(kMaxFrame) + ", found '" +
                        std::string(frameWord) + "'");
        const std::string_view cmd = NextWord(rest);
        auto point = [&](Vector2& p) {
            float x = 0, y = 0;
            // The || fixes the order: X is taken off `rest` before Y.
            if (!ToFloat(NextWord(rest), x) || !ToFloat(NextWord(rest), y)) return false;
            p = {x, y};
            return true;
        };
        auto push = [&](long f, InputEvent e) {
            ScriptCommand c;
            c.frame = f;
            c.event = std::move(e);
            c.line = lineNo;
            cmds.push_back(std::move(c));
        };
        if (cmd == "down" || cmd == "up" || cmd == "move" || cmd == "tap") {
            Vector2 p;
            if (!point(p)) return fail(std::string(cmd) + " needs X Y");
            long button = 0;
            // The button is optional and defaults to 0. A "move" may name one too: it is checked,
            // then not used.
            if (!rest.empty() &&
                (!ToLong(NextWord(rest), button) || button < 0 || button >= Input::kMouseButtons))
                return fail("mouse button must be 0, 1 or 2");
            const int b = static_cast<int>(button);
            if (cmd == "down") push(frame, InputEvent::MouseDown(p, b));
            if (cmd == "up") push(frame, InputEvent::MouseUp(p, b));
            if (cmd == "move") push(frame, InputEvent::MouseMove(p));
            if (cmd == "tap") {
                push(frame, InputEvent::MouseDown(p, b));
                // A tap on frame 10 presses on 10 and releases on 11. The release is pushed now,
                // so it precedes frame 11 commands from later lines.
                push(frame + 1, InputEvent::MouseUp(p, b));
            }
        } else if (cmd == "touch_down" || cmd == "touch_move" || cmd == "touch_up") {
            long id = 0;
            Vector2 p;
            // The id is read as a long and checked against int's range before the cast below. The
            // point comes last because its words follow the id.
            if (!ToLong(NextWord(rest), id) || id < 0 || id > std::numeric_limits<int>::max() || !point(p))
                return fail(std::string(cmd) + " needs ID X Y");
            const int f = static_cast<int>(id);
            push(frame, cmd == "touch_down"   ? InputEvent::TouchDown(f, p)
                        : cmd == "touch_move" ? InputEvent::TouchMove(f, p)
                                              : InputEvent::TouchUp(f, p));
        } else if (cmd == "key_down" || cmd == "key_up" || cmd == "key") {
            const std::string_view name = NextWord(rest);
            const Key k = KeyFromName(name);
            if (k == Key::None) return fail("unknown key '" + std::string(name) + "'");
            if (cmd == "key_up") {
                push(frame, InputEvent::KeyUp(k));
            } else {
                push(frame, InputEvent::KeyDown(k));
                if (cmd == "key") push(frame + 1, InputEvent::KeyUp(k));
            }
        } else if (cmd == "text") {
            if (rest.empty()) return fail("text needs the text to type");
            // Takes the rest of the line, inner blanks included; blanks at either end are already
            // trimmed. `rest` is then emptied to pass the leftover check below.
            push(frame, InputEvent::Text(std::string(rest)));
            rest = {};
        } else if (cmd == "wheel") {
            Vector2 d;
            if (!point(d)) return fail("wheel needs DX DY");
            push(frame, InputEvent::Wheel(d));
        } else if (cmd == "screenshot") {
            if (rest.empty()) return fail("screenshot needs a file path");
            ScriptCommand c;
            c.frame = frame;
            c.kind = ScriptCommand::Kind::Screenshot;
            c.path = std::string(rest);
            c.line = lineNo;
            cmds.push_back(std::move(c));
            rest = {};
        } else if (cmd == "quit") {
            ScriptCommand c;
            c.frame = frame;
            c.kind = ScriptCommand::Kind::Quit;
            c.line = lineNo;
            cmds.push_back(std::move(c));
        } else {
            return fail("unknown command '" + std::string(cmd) + "'");
        }
        // Leftover words are an error: "5 quit now" fails with "unexpected 'now'".
        if (!rest.empty()) return fail("unexpected '" + std::string(rest) + "'");
        if (end == text.size()) break;
    }
    // The sort must be stable, or commands of one frame could lose their text order.
    std::stable_sort(cmds.begin(), cmds.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    out.commands = std::move(cmds);
    return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!Parse(ss.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

namespace {
// Needs `cmds` to be sorted already. upper_bound lands after commands of the same frame, so calls
// keep their order: adding frame 3 to frames 1, 3, 3, 5 inserts before the 5.
void InsertSorted(std::vector<ScriptCommand>& cmds, ScriptCommand c) {
    auto pos = std::upper_bound(cmds.begin(), cmds.end(), c.frame,
                                [](long f, const ScriptCommand& x) { return f < x.frame; });
    cmds.insert(pos, std::move(c));
}
}  // namespace

// The frame is taken as given, without Parse's range check, and `line` stays 0.
InputScript& InputScript::Add(long frame, InputEvent event) {
    ScriptCommand c;
    c.frame = frame;
    c.event = std::move(event);
    InsertSorted(commands, std::move(c));
    return *this;
}

InputScript& InputScript::Screenshot(long frame, std::string path) {
    ScriptCommand c;
    c.frame = frame;
    c.kind = ScriptCommand::Kind::Screenshot;
    c.path = std::move(path);
    InsertSorted(commands, std::move(c));
    return *this;
}

InputScript& InputScript::Quit(long frame) {
    ScriptCommand c;
    c.frame = frame;
    c.kind = ScriptCommand::Kind::Quit;
    InsertSorted(commands, std::move(c));
    return *this;
}

// Reads the last element, so it is right only while `commands` is sorted. An empty script gives 0,
// below the first frame a text line may name.
long InputScript::lastFrame() const {
    return commands.empty() ? 0 : commands.back().frame;
}

}  // namespace engine
