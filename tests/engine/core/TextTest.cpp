// The shared text helpers: UTF-8 both ways, ASCII case folding, hex digits and percent-encoding.

#include "engine/core/Text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::AppendUtf8;
using engine::EqualsIgnoreCaseAscii;
using engine::HexDigitValue;
using engine::HexValue;
using engine::NextCodepoint;
using engine::PercentEncode;
using engine::ToLowerAscii;
using engine::ToUpperAscii;

std::string Utf8(std::uint32_t cp) {
    std::string out;
    AppendUtf8(out, cp);
    return out;
}

// Every code point of `text`, and the offsets the decoder stood at after each.
std::vector<std::uint32_t> Decode(const std::string& text, std::vector<std::size_t>* ends = nullptr) {
    std::vector<std::uint32_t> out;
    // There is no increment here: NextCodepoint moves the offset itself, so the loop ends only
    // because it advances on malformed input too.
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(NextCodepoint(text, i));
        if (ends) ends->push_back(i);
    }
    return out;
}

TEST(TextHelpers, Utf8EncodesEachLengthAndReplacesWhatIsNoScalarValue) {
    // The values sit on both sides of each length change: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
    // and 0x10000. As an example, 0x20AC is split into the bits 0010, 000010 and 101100, which
    // give E2, 82 and AC.
    const struct {
        std::uint32_t cp;
        const char* bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xDC, "\xC3\x9C"},  // Ü
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},  // euro sign
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},  // surrogates and values past U+10FFFF become U+FFFD
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(c.cp), c.bytes) << std::hex << c.cp;
        // Surrogates and values past 0x10FFFF are left out of the round trip, since their bytes
        // decode to U+FFFD and not to the value put in.
        if (c.cp <= 0x10FFFF && (c.cp < 0xD800 || c.cp > 0xDFFF)) {
            EXPECT_EQ(Decode(c.bytes), std::vector<std::uint32_t>{c.cp})
                << "round trip of " << std::hex << c.cp;
        }
    }
    std::string text = "a";
    AppendUtf8(text, 0xE9);
    EXPECT_EQ(text, "a\xC3\xA9") << "appends, keeping what was there";
}

TEST(TextHelpers, Utf8DecodingReplacesMalformedBytesAndAlwaysMovesOn) {
    const struct {
        const char* name;
        // A std::string, not a C string, because the NUL case needs an explicit length; built from
        // a plain pointer it would end before its first byte.
        std::string bytes;
        std::vector<std::uint32_t> codepoints;
        // Offsets show how much each replacement swallows. A truncated E2 82 counts as one error
        // of two bytes, while E2 followed by 'z' consumes the lead byte alone, so the letter
        // survives. For the mixed text, lengths 1, 2, 3 and 4 add up to 1, 3, 6 and 10.
        std::vector<std::size_t> ends;
    } cases[] = {
        {"mixed lengths",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         {0x61, 0xE9, 0x20AC, 0x1F600},
         {1, 3, 6, 10}},
        {"stray continuation byte", "\x80z", {0xFFFD, 'z'}, {1, 2}},
        {"bad lead byte", "\xFFz", {0xFFFD, 'z'}, {1, 2}},
        {"truncated at the end", "\xE2\x82", {0xFFFD}, {2}},
        {"interrupted by ASCII", "\xE2z", {0xFFFD, 'z'}, {1, 2}},
        {"encoded surrogate", "\xED\xA0\x80", {0xFFFD}, {3}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD}, {4}},
        {"NUL byte", std::string("\0x", 2), {0, 'x'}, {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> ends;
        EXPECT_EQ(Decode(c.bytes, &ends), c.codepoints) << c.name;
        EXPECT_EQ(ends, c.ends) << c.name;
    }
}

TEST(TextHelpers, AsciiCaseFoldingTouchesOnlyAsciiLetters) {
    // The signs at the end are the direct neighbours of the letter ranges: '@' and '[' enclose A
    // to Z, '`' and '{' enclose a to z. A range check that is off by one would change them.
    EXPECT_EQ(ToLowerAscii("Content-TYPE: X1 @[`{"), "content-type: x1 @[`{");
    EXPECT_EQ(ToUpperAscii("en_gb-x1 @[`{"), "EN_GB-X1 @[`{");
    const std::string capitalUmlaut = "\xC3\x9C";
    EXPECT_EQ(ToLowerAscii(capitalUmlaut + "BER"), capitalUmlaut + "ber") << "UTF-8 bytes stay as they are";
    EXPECT_EQ(ToLowerAscii('Q'), 'q');
    EXPECT_EQ(ToLowerAscii('['), '[');

    // '@' and '`', like '[' and '{', differ just in bit 0x20, as upper and lower case letters do,
    // so a comparison that ignores that bit everywhere would wrongly call them equal. The same
    // holds for the last bytes 9C and BC of the two umlauts.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Content-Type", "content-type", true},
        {"RED", "red", true},
        {"", "", true},
        {"red", "reds", false},
        {"@", "`", false},
        {"[", "{", false},
        {"\xC3\x9C", "\xC3\xBC", false},
        {"Ü", "Ü", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsIgnoreCaseAscii(c.a, c.b), c.equal) << c.a << " ~ " << c.b;
}

TEST(TextHelpers, HexDigitsAndHexNumbers) {
    const std::string digits = "0123456789abcdefABCDEF";
    // Parallel to the digits above, one value per character; the upper case letters repeat 10 to
    // 15.
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(HexDigitValue(digits[i]), values[i]) << digits[i];
    // Includes the characters next to each valid range, such as '/' and ':' around the decimal
    // digits, and a byte above 0x7F, which is negative where char is signed.
    for (char c : std::string("gG/:@`x \xC3"))
        EXPECT_EQ(HexDigitValue(c), -1) << c;

    // Since -1 reports an error, a result must never be negative. Seven digits reach at most
    // 0xFFFFFFF, which fits a 32-bit long; eight could overflow it. Signs, prefixes, blanks and
    // the empty string are refused as well.
    const struct {
        const char* digits;
        long value;
    } cases[] = {
        {"0", 0},   {"00DC", 0xDC}, {"d83D", 0xD83D}, {"FFFFFFF", 0xFFFFFFF}, {"", -1}, {"12G4", -1},
        {"-1", -1}, {"0x10", -1},   {" 1", -1},       {"FFFFFFFF", -1},  // more than 7 digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexValue(c.digits), c.value) << '"' << c.digits << '"';
}

TEST(TextHelpers, PercentEncodingKeepsUnreservedCharactersAndTheOnesAskedFor) {
    // A space becomes %20 and never '+', while a literal '+' becomes %2B, so the two stay
    // distinct. The percent sign is itself encoded, so "100%" turns into "100%25" and can be
    // decoded without ambiguity.
    const struct {
        const char* text;
        // Extra characters to leave as they are: with "/" a path keeps its separators, yet the
        // space inside it is still encoded.
        const char* keep;
        const char* encoded;
    } cases[] = {
        {"AZaz09-._~", "", "AZaz09-._~"},
        {"a b&c=d?e#f+g", "", "a%20b%26c%3Dd%3Fe%23f%2Bg"},
        {"100%", "", "100%25"},
        {"/tmp/level data/12.txt", "", "%2Ftmp%2Flevel%20data%2F12.txt"},
        {"/tmp/level data/12.txt", "/", "/tmp/level%20data/12.txt"},
        {"\u00DCber", "", "%C3%9Cber"},
        {"line\r\nnext", "", "line%0D%0Anext"},
        {"!*'()", "", "%21%2A%27%28%29"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncode(c.text, c.keep), c.encoded) << c.text;
    EXPECT_EQ(PercentEncode(std::string("a\0b", 3)), "a%00b");
    // A strchr-style search of a C string also matches its terminator, so a lookup in the keep
    // list could mistake a NUL byte for a listed character.
    EXPECT_EQ(PercentEncode(std::string("a\0b", 3), "/"), "a%00b") << "a NUL byte is never kept";
}

}  // namespace
