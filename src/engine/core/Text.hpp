#pragma once
// Small text helpers shared by the engine and the game: UTF-8 encoding and decoding, ASCII case
// folding, hexadecimal digits and percent-encoding. Byte strings are UTF-8; the ASCII helpers leave
// every byte outside A-Z / a-z as it is, whatever the locale.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends the UTF-8 form of `codepoint` to `out`. A value that is not a Unicode scalar value (a
// surrogate, U+D800..U+DFFF, or above U+10FFFF) is written as U+FFFD.
void AppendUtf8(std::string& out, std::uint32_t codepoint);

// Decodes the code point that starts at text[i] and moves `i` past the bytes read; `i` must be below
// text.size(). A bad lead byte, a missing or bad continuation byte (the text ends, or the byte is not
// 10xxxxxx), a surrogate or a value above U+10FFFF gives U+FFFD; `i` then stands after the bytes read
// up to the fault, so a loop over the text always moves on.
std::uint32_t NextCodepoint(std::string_view text, std::size_t& i);

// A-Z to a-z; any other byte unchanged.
char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view text);
// a-z to A-Z; any other byte unchanged.
std::string ToUpperAscii(std::string_view text);
// Same length and the same bytes once A-Z are folded to a-z.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// The value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other byte.
int HexDigitValue(char c);
// The value of `digits` read as hexadecimal (no sign, no prefix); -1 when it is empty, longer than
// 7 digits, or holds a byte that is not a hex digit.
long HexValue(std::string_view digits);

// Every byte written as %XX (upper-case hex) except the unreserved characters of a URI (ASCII letters,
// digits and "-._~") and the bytes listed in `keep` (for example "/" to keep a path's separators).
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace engine
