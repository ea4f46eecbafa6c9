/*
 * Reads typed values out of JSON trees by key path, and turns loosely written text into numbers
 * and characters. Each public getter has two forms, one for a fixed path and one for a run-time
 * list of strings; both reduce to a key pointer and a count, and end in the same helper, which
 * walks the tree through Follow. A path that runs out gives the caller's default, while a path
 * blocked by a node that is not an object throws. The number parsers come in pairs: the Try form
 * answers empty on bad text, and the plain form wraps it, logs an error and answers 0.
 */
#include "common/UtilsBase.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "common/ConfigurationError.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Text.hpp"

namespace {

// ---- Path getters ---------------------------------------------------------------------------------------

std::string PathText(const std::string_view* keys, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += '/';
        text += keys[i];
    }
    return text;
}

// The node at the end of the path, or nullptr when the path cannot be followed. The pointer lives as long
// as `data` and the tree below it are unchanged.
const JsonValue* Follow(const JsonValue& data, const std::string_view* keys, std::size_t count) {
    // A root that is none or a scalar counts as missing data, so the caller gets its default and
    // no exception, even for an empty path. With an object or array as root, an empty path answers
    // the root itself.
    if (data.IsNone() || data.IsScalar()) return nullptr;
    const JsonValue* current = &data;
    for (std::size_t i = 0; i < count; ++i) {
        // Checked before each step, so the last node may be of any type. For the path a/b/c, an
        // absent "a" ends in nullptr, but an "a" holding a number or a JSON null throws with "b"
        // as the key that could not be looked up.
        if (!current->IsObject()) {
            std::string message = "the path ";
            message += PathText(keys, count);
            message += " meets ";
            message += current->IsArray() ? "an array" : "a value that is not an object";
            message += " before \"";
            message += keys[i];
            message += '"';
            throw Data::ConfigurationError(message);
        }
        current = current->Find(keys[i]);
        if (current == nullptr) return nullptr;
    }
    return current;
}

// Adapts a run-time path to the key list Follow takes.
template <typename F>
auto WithKeys(const std::vector<std::string>& path, F&& f) {
    // The views point into the strings of `path`, so they are good only during the call to `f`,
    // which must not keep them.
    std::vector<std::string_view> keys(path.begin(), path.end());
    return f(keys.data(), keys.size());
}

JsonValue GetObjectAt(const JsonValue& data, const std::string_view* keys, std::size_t count,
                      const JsonValue& def) {
    const JsonValue* node = Follow(data, keys, count);
    // The result is a handle to the node inside the document, not a copy: editing it edits the
    // document. The default is shared in the same way.
    return node ? *node : def;
}

bool GetBoolAt(const JsonValue& data, const std::string_view* keys, std::size_t count, bool def) {
    const JsonValue* node = Follow(data, keys, count);
    // Only a number that truncates to 1 is true: 1 and 1.9 are, 2 and 0.5 are not. A JSON true has
    // numeric value 0 and so reads as false. The default applies to a missing entry only, not to
    // one of another type.
    return node ? UtilsBase::TruncateToInt(node->NumericValue()) == 1 : def;
}

int GetIntAt(const JsonValue& data, const std::string_view* keys, std::size_t count, int def) {
    const JsonValue* node = Follow(data, keys, count);
    // An entry that is present but not a number gives 0, not the default.
    return node ? UtilsBase::TruncateToInt(node->NumericValue()) : def;
}

float GetFloatAt(const JsonValue& data, const std::string_view* keys, std::size_t count, float def) {
    const JsonValue* node = Follow(data, keys, count);
    // Whole numbers beyond 2^24 may already be rounded, as nodes hold their value as a float:
    // 16777217 reads as 16777216. GetIntAt reads the same value.
    return node ? node->NumericValue() : def;
}

std::optional<std::string> GetStringAt(const JsonValue& data, const std::string_view* keys, std::size_t count,
                                       std::optional<std::string> def) {
    const JsonValue* node = Follow(data, keys, count);
    if (node == nullptr) return def;
    // Three outcomes: a missing entry gives the default, an entry that is not a string gives an
    // empty optional, and a string gives its text with any JSON escapes still undecoded.
    if (!node->HasText()) return std::nullopt;
    return node->Text();
}

// ---- Text parsing ---------------------------------------------------------------------------------------

bool IsWhite(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Quoted(std::string_view s) {
    std::string quoted(1, '"');
    quoted.append(s);
    quoted += '"';
    return quoted;
}

bool IsAsciiAlnum(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A match of backslash, "u" and four ASCII letters or digits at s[i].
bool IsEscapeAt(std::string_view s, std::size_t i) {
    // The length test comes first, so the reads below stay inside `s` even when a backslash is
    // among its last characters.
    if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return false;
    for (std::size_t k = 2; k < 6; ++k) {
        if (!IsAsciiAlnum(s[i + k])) return false;
    }
    return true;
}

// The code of the four characters after "\u" at s[i], or -1 when they are not all hexadecimal digits.
long EscapeCode(std::string_view s, std::size_t i) {
    return engine::HexValue(s.substr(i + 2, 4));
}

}  // namespace

// ---- Path getters -----------------------------------------------------------------------------------------

JsonValue UtilsBase::GetObject(const JsonValue& data, Path path, const JsonValue& def) {
    return GetObjectAt(data, path.begin(), path.size(), def);
}

bool UtilsBase::GetBool(const JsonValue& data, Path path, bool def) {
    return GetBoolAt(data, path.begin(), path.size(), def);
}

int UtilsBase::GetInt(const JsonValue& data, Path path, int def) {
    return GetIntAt(data, path.begin(), path.size(), def);
}

float UtilsBase::GetFloat(const JsonValue& data, Path path, float def) {
    return GetFloatAt(data, path.begin(), path.size(), def);
}

std::optional<std::string> UtilsBase::GetString(const JsonValue& data, Path path,
                                                std::optional<std::string> def) {
    return GetStringAt(data, path.begin(), path.size(), std::move(def));
}

JsonValue UtilsBase::GetObject(const JsonValue& data, const std::vector<std::string>& path,
                               const JsonValue& def) {
    return WithKeys(path,
                    [&](const std::string_view* k, std::size_t n) { return GetObjectAt(data, k, n, def); });
}

bool UtilsBase::GetBool(const JsonValue& data, const std::vector<std::string>& path, bool def) {
    return WithKeys(path,
                    [&](const std::string_view* k, std::size_t n) { return GetBoolAt(data, k, n, def); });
}

int UtilsBase::GetInt(const JsonValue& data, const std::vector<std::string>& path, int def) {
    return WithKeys(path,
                    [&](const std::string_view* k, std::size_t n) { return GetIntAt(data, k, n, def); });
}

float UtilsBase::GetFloat(const JsonValue& data, const std::vector<std::string>& path, float def) {
    return WithKeys(path,
                    [&](const std::string_view* k, std::size_t n) { return GetFloatAt(data, k, n, def); });
}

std::optional<std::string> UtilsBase::GetString(const JsonValue& data, const std::vector<std::string>& path,
                                                std::optional<std::string> def) {
    return WithKeys(path, [&](const std::string_view* k, std::size_t n) {
        // Moving out of the captured `def` is fine because WithKeys calls the lambda exactly once.
        return GetStringAt(data, k, n, std::move(def));
    });
}

int UtilsBase::TruncateToInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2^31 is exact in float; every float below it in magnitude truncates into the int range.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(value);
}

// ---- Text parsing -----------------------------------------------------------------------------------------

std::optional<int> UtilsBase::TryParseStringToInt(std::string_view str) {
    std::string_view s = TrimWhite(str);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches empty text, text of white space only, and a sign with nothing after it.
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after every digit, so the 64-bit value cannot overflow however long the text is.
        // The limit is one above the largest int, to let the digits of -2147483648 through.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // Refuses 2147483648 without a minus sign, which the loop above lets pass.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> UtilsBase::TryParseStringToFloat(std::string_view str) {
    const std::string_view s = TrimWhite(str);
    std::string number;  // the same number without group separators, in from_chars form
    std::size_t i = 0;
    // A leading plus is dropped because from_chars does not accept one.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            // A second point ends the loop, and the leftover text is then refused at the end.
            point = true;
            number += c;
        } else if (c == ',' && digits && !point) {
            // a group separator: skipped
        } else {
            break;
        }
    }
    // At least one digit is needed, before or after the point: ".5" and "5." pass, "." and "-" do
    // not. Separators are not checked for groups of three, so "1,234.5" becomes "1234.5" and "1,2"
    // becomes "12".
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-') exponent += '-';
            ++j;
        }
        // The exponent is taken over only when it has a digit. For "1e" or "1e+", `i` stays on the
        // "e" and the whole text is refused below.
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j]))
                exponent += s[j++];
            number += exponent;
            i = j;
        }
    }
    if (i != s.size()) return std::nullopt;

    float value = 0.0f;
    const char* begin = number.data();
    const char* end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc() && ptr == end) return value;
    // from_chars reports this for numbers too large and too small alike and leaves `value`
    // untouched, so the double tells the two apart: "1e-60" fits a double and rounds to 0, while
    // "1e39" is above the float limit and is refused.
    if (ec == std::errc::result_out_of_range) {
        // Too small for a float rounds to zero (or a denormal); too large does not parse.
        double wide = 0.0;
        const auto [ptr2, ec2] = std::from_chars(begin, end, wide);
        if (ec2 == std::errc() && std::fabs(wide) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(wide);
        }
        if (ec2 == std::errc::result_out_of_range) {
            // Beyond a double as well: tiny when the exponent is negative.
            const auto e = number.find('e');
            // "1e-400" gives 0 and "-1e-400" gives -0, but "1e400" falls through and does not
            // parse.
            if (e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-') {
                return number.front() == '-' ? -0.0f : 0.0f;
            }
        }
    }
    return std::nullopt;
}

int UtilsBase::ParseStringToInt(std::string_view str) {
    // A result of 0 may be a parsed zero or a failure; callers that must tell them apart need
    // TryParseStringToInt.
    if (const auto value = TryParseStringToInt(str)) return *value;
    engine::Debug::LogError(std::string("ParseStringToInt: ")
                                .append(Quoted(str))
                                .append(" is not a whole number in the int range"));
    return 0;
}

float UtilsBase::ParseStringToFloat(std::string_view str) {
    if (const auto value = TryParseStringToFloat(str)) return *value;
    engine::Debug::LogError(std::string("ParseStringToFloat: ")
                                .append(Quoted(str))
                                .append(" is not a number in the float range"));
    return 0.0f;
}

std::string UtilsBase::DecodeEncodedNonAsciiCharacters(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    std::size_t i = 0;
    while (i < value.size()) {
        if (!IsEscapeAt(value, i)) {
            // Copying byte by byte keeps UTF-8 text already in the input intact.
            out += value[i++];
            continue;
        }
        const long code = EscapeCode(value, i);
        if (code < 0) {
            // Four letters or digits that are not all hexadecimal: kept as written.
            out.append(value.substr(i, 6));
            i += 6;
            continue;
        }
        auto cp = static_cast<std::uint32_t>(code);
        i += 6;
        if (cp >= 0xD800 && cp <= 0xDBFF && IsEscapeAt(value, i)) {
            const long low = EscapeCode(value, i);
            // When the second escape is not a low surrogate, `i` stays in front of it, so the next
            // round decodes it by itself.
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                i += 6;
            }
        }
        // A surrogate still here had no partner and has no valid UTF-8 form, so the replacement
        // character takes its place.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
        engine::AppendUtf8(out, cp);
    }
    return out;
}
