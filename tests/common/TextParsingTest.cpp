/*
 * Runs tables of texts through the number parsers and the escape decoder of UtilsBase and compares
 * each result exactly. In both number tests a refused text must come back as 0 and log one error,
 * while an accepted text logs none. The int table also goes through TryParseStringToInt, which
 * must return a value for just the texts marked as parsing. Each failure carries the text it
 * belongs to, through SCOPED_TRACE or the streamed message.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CommonTestSupport.hpp"
#include "common/UtilsBase.hpp"

namespace {

struct IntCase {
    const char* text;
    int expected;
    // Kept apart from expected because 0 is ambiguous: "-0" gives 0 and parses, "-" gives 0 and
    // does not.
    bool parses;
};

TEST(TextParsingTest, ParseStringToIntAcceptsSignDigitsAndSurroundingWhiteSpaceOnly) {
    const IntCase cases[] = {
        {"42", 42, true},
        {" 42 ", 42, true},
        {"\t-7\r\n", -7, true},
        {"+5", 5, true},
        {"007", 7, true},
        {"-0", 0, true},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
        {"4,2", 0, false},
        {"12.5", 0, false},
        {"", 0, false},
        {"   ", 0, false},
        {"-", 0, false},
        {"- 5", 0, false},
        {"5-", 0, false},
        {"0x10", 0, false},
        {"1e3", 0, false},
        {"2147483648", 0, false},
        {"-2147483649", 0, false},
        {"99999999999999999999", 0, false},
        {"word", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Created anew for each case, and read before TryParseStringToInt runs, so the count
        // covers the one ParseStringToInt call.
        test_support::LogCapture log;
        EXPECT_EQ(UtilsBase::ParseStringToInt(c.text), c.expected);
        EXPECT_EQ(log.Errors(), c.parses ? 0 : 1);
        EXPECT_EQ(UtilsBase::TryParseStringToInt(c.text).has_value(), c.parses);
    }
}

struct FloatCase {
    const char* text;
    float expected;
    // Tells the two kinds of zero apart: "1e-50" is accepted and rounds to 0, "1e39" is refused
    // and also gives 0.
    bool parses;
};

TEST(TextParsingTest, ParseStringToFloatAcceptsTheFixedNumberForm) {
    const FloatCase cases[] = {
        {"1.5", 1.5f, true},     {" -2.25 ", -2.25f, true}, {"+3", 3.0f, true},
        {"0.1", 0.1f, true},     {".5", 0.5f, true},        {"5.", 5.0f, true},
        {"1e3", 1000.0f, true},  {"2.5E-1", 0.25f, true},   {"1,000.5", 1000.5f, true},
        {"1,0,0", 100.0f, true}, {"12,", 12.0f, true},      {"-1,5e+2", -1500.0f, true},
        {"1e-50", 0.0f, true},  // too small rounds to zero
        {"", 0.0f, false},       {".", 0.0f, false},        {",5", 0.0f, false},
        {"1.0,5", 0.0f, false},  {"1.2.3", 0.0f, false},    {"1e", 0.0f, false},
        {"1e+", 0.0f, false},    {"e5", 0.0f, false},       {"abc", 0.0f, false},
        {"1 2", 0.0f, false},    {"NaN", 0.0f, false},      {"Infinity", 0.0f, false},
        {"0x1p3", 0.0f, false},  {"1e39", 0.0f, false},  // beyond the float range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test_support::LogCapture log;
        // Exact comparison, with no tolerance: "0.1" must give the very float the literal 0.1f
        // has.
        EXPECT_EQ(UtilsBase::ParseStringToFloat(c.text), c.expected);
        EXPECT_EQ(log.Errors(), c.parses ? 0 : 1);
    }
}

TEST(TextParsingTest, DecodeEncodedNonAsciiCharactersReplacesBackslashUEscapes) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"no escapes here", "no escapes here"},
        {R"(caf\u00e9)", "caf\xC3\xA9"},
        {R"(caf\u00E9!)", "caf\xC3\xA9!"},
        {R"(\u0025 off)", "% off"},
        {R"(\u4e2d\u6587)", "\xE4\xB8\xAD\xE6\x96\x87"},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {R"(lone \ud83d)", "lone \xEF\xBF\xBD"},
        {R"(\uzzzz stays)", R"(\uzzzz stays)"},  // letters that are not hexadecimal
        {R"(\U00e9 \u00e \u)", R"(\U00e9 \u00e \u)"},
        {R"(\\u0041)", R"(\A)"},
        {R"(a\nb)", R"(a\nb)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UtilsBase::DecodeEncodedNonAsciiCharacters(c.text), c.decoded) << c.text;
}

}  // namespace
