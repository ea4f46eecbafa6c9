#pragma once
// Rich-text markup of labels: <b>bold</b>, <i>italic</i>, <color=#RRGGBB[AA]> or <color=name>
// (red, green, blue, white, black, yellow, cyan, magenta, grey, gray, orange, purple, brown,
// lightblue) ... </color>, and <size=N>...</size> (N in canvas units). Tags nest; a closing tag ends
// the innermost open tag of its kind. Anything that is not a well-formed known tag is shown as
// text, as is an unmatched closing tag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct RichTextRun {
    std::string text;          // plain UTF-8
    std::size_t sourceOffset;  // byte offset of the run's first character in the marked-up text
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;
};

class RichText {
public:
    // Splits marked-up text into runs of one style. Without `richText` the whole text is one run.
    static std::vector<RichTextRun> Parse(std::string_view text, bool richText = true);
    // The text without its tags.
    static std::string Strip(std::string_view text);
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
