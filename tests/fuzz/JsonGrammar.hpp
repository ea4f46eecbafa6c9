#pragma once
// An independent check of JSON text (RFC 8259), as the oracle the fuzz targets hold the game's reader
// and writer to: written for plainness, not speed, and sharing no code with the reader.

#include <string>
#include <string_view>

namespace fuzz {

struct JsonShape {
    // The text is exactly one JSON value with optional whitespace around it, and all of it is UTF-8.
    bool valid = false;
    // The deepest nesting of arrays and objects (a lone scalar is 0, "[[]]" is 2). Set when valid.
    int depth = 0;
    // The text with the whitespace between tokens removed. Set when valid.
    std::string compact;
    // Why it is not JSON, with the byte offset. Set when not valid.
    std::string error;
};

// Checks a whole text. A byte-order mark is not JSON; the caller strips one when the reader under
// test skips it.
JsonShape CheckJson(std::string_view text);

// True when the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace fuzz
