#pragma once
// The floor of the shared helpers: the JSON path getters and the text parsing helpers, which every layer
// of the game may use (the record readers use nothing else). The layers above reach them, with the
// progress and interface helpers, through the Utils facade (app/Utils.hpp).

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonValue.hpp"

class UtilsBase {
public:
    // ---- JSON path getters ------------------------------------------------------------------------------
    // Each getter follows `path`, a list of keys through nested objects, from `data`, and converts the node
    // it reaches. It answers `def` when the path cannot be followed:
    // - `data` is none or a scalar (number, string, boolean, null);
    // - an object on the way lacks the next key.
    // A key that is present always wins over `def`, whatever it holds: a null, a string where a number is
    // read or a number where a string is read gives that node's own values (numeric value 0, no text).
    // An empty path converts `data` itself.
    // A path that meets an array, or a scalar before its last key, is an error of the document: the getter
    // throws Data::ConfigurationError naming the path.
    using Path = std::initializer_list<std::string_view>;

    // The node at the end of the path.
    static JsonValue GetObject(const JsonValue& data, Path path, const JsonValue& def);
    // True exactly when the numeric value, truncated toward zero, is 1 (so 1.7 is true, 2, -1 and the JSON
    // words true and false are false).
    static bool GetBool(const JsonValue& data, Path path, bool def);
    // The numeric value truncated toward zero; a value beyond the int range gives the nearest int.
    static int GetInt(const JsonValue& data, Path path, int def);
    // The numeric value (single precision).
    static float GetFloat(const JsonValue& data, Path path, float def);
    // The text (as written in the document); no text (nullopt) for a node that is not a string.
    static std::optional<std::string> GetString(const JsonValue& data, Path path,
                                                std::optional<std::string> def);

    // The same, for a path built at run time.
    static JsonValue GetObject(const JsonValue& data, const std::vector<std::string>& path,
                               const JsonValue& def);
    static bool GetBool(const JsonValue& data, const std::vector<std::string>& path, bool def);
    static int GetInt(const JsonValue& data, const std::vector<std::string>& path, int def);
    static float GetFloat(const JsonValue& data, const std::vector<std::string>& path, float def);
    static std::optional<std::string> GetString(const JsonValue& data, const std::vector<std::string>& path,
                                                std::optional<std::string> def);

    // A float truncated toward zero to an int, saturating beyond the int range (NaN gives 0): the rule of
    // every int read from a JSON number.
    static int TruncateToInt(float value);

    // ---- Text parsing -----------------------------------------------------------------------------------
    // Numbers in texts use one fixed, locale-independent form.
    // Whole numbers: optional white space, an optional sign ("+" or "-"), ASCII digits, optional white
    // space; nothing else (12.5 and 4,2 do not parse). Beyond the int range does not parse.
    // Fractional numbers: optional white space, an optional sign, digits with an optional decimal point
    // "." (at least one digit in all), "," group separators anywhere among the digits before the point
    // (after the first digit), an optional exponent ("e" or "E", an optional sign, digits), optional white
    // space. Beyond the float range does not parse.
    // White space is space, tab, line feed, vertical tab, form feed and carriage return.

    // The whole number of `str`; 0 and an error line in the log when it does not parse.
    static int ParseStringToInt(std::string_view str);
    // The fractional number of `str`; 0 and an error line in the log when it does not parse.
    static float ParseStringToFloat(std::string_view str);
    // The same rules without the log line: nullopt when the text does not parse.
    static std::optional<int> TryParseStringToInt(std::string_view str);
    static std::optional<float> TryParseStringToFloat(std::string_view str);

    // Replaces every backslash followed by "u" and four letters or digits with the character of that
    // hexadecimal code (UTF-8 encoded): the six characters \u00e9 become é. An escaped UTF-16 surrogate
    // pair becomes its one character; a lone surrogate becomes U+FFFD. A sequence whose four characters
    // are not all hexadecimal digits is left as it is. The rest of the text is unchanged.
    static std::string DecodeEncodedNonAsciiCharacters(std::string_view value);
};
