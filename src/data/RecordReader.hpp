#pragma once
// The reading rules every record reader shares. A record's SetData is given the whole configuration item
// ({"id", "name", "data"}); it keeps "data" and reads each value with a two-key path inside it: a short
// section key ("C", "A", "W", "SI", "NPC", "R", "AN", "T"), then a short value key, each with a default.
//
// Encodings:
// - int fields are JSON numbers truncated toward zero; -1 usually marks "not set".
// - Display texts (names, descriptions, some picture names) have every "%" replaced by a space.
// - An integer map is a JSON array of one-key objects: the key is the map key written as a text of
//   digits, its value the number. Entries keep array order; a key may appear only once.
// - A single reference is a one-key object whose key is an id written as a text of digits.
// - A range text is "min:max" (further parts carry further values); a comma list keeps empty parts.
// - A map, cost, single reference or "R" section that holds JSON null counts as absent.
//
// Errors of the configuration throw Data::ConfigurationError; text that does not parse as a number
// inside a pair or as a map key is not an error: it logs an error line and gives 0.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonValue.hpp"
#include "data/IntMap.hpp"

namespace Data {

class RecordReader {
public:
    // The item's "id", truncated toward zero. An item without "id" is an error.
    static int ItemId(const JsonValue& item);
    // The item's "name" text (empty when it is not a string). An item without "name" is an error.
    static std::string ItemName(const JsonValue& item);
    // The item's "data" object, or none.
    static JsonValue ItemDataObject(const JsonValue& item);
    // The "R" section of an item's "data", or none. Reading "R" needs "data": an item without it is an
    // error.
    static JsonValue RenderSection(const JsonValue& data);

    // None or a JSON null.
    static bool IsAbsent(const JsonValue& node) { return node.IsNone() || node.IsNull(); }

    // A display text: "%" read as a space; the empty text when the key is missing. A present key that
    // holds no text (a number, a null) is an error: the text cannot be read.
    static std::string DisplayText(const JsonValue& data, std::string_view section, std::string_view key);
    // A text used as written; `def` when the key is missing, the empty text when it holds no text.
    static std::string Text(const JsonValue& data, std::string_view section, std::string_view key,
                            std::string_view def = {});
    // A text used as written, or nullopt when the key is missing or holds no text.
    static std::optional<std::string> OptionalText(const JsonValue& data, std::string_view section,
                                                   std::string_view key);
    static std::string ReplacePercent(std::string text);

    // The integer map at section/key (empty when absent). Values whose key is one of `scaledIds` get the
    // reward scaling (ScaleReward).
    static IntMap ReadIntMap(const JsonValue& data, std::string_view section, std::string_view key,
                             std::initializer_list<int> scaledIds = {});
    // The same from the list node itself; `where` names it in error messages.
    static IntMap IntMapFrom(const JsonValue& list, std::string_view where,
                             std::initializer_list<int> scaledIds = {});
    // The same form read as two parallel lists, keys and values in array order (repeated keys allowed).
    static void ParallelListsFrom(const JsonValue& list, std::string_view where, std::vector<int>& keys,
                                  std::vector<int>& values);
    // The first entry of a one-key object (map element, cost, single reference). A node that is not an
    // object, or an object without keys, is an error.
    static const JsonValue::Member& FirstEntry(const JsonValue& object, std::string_view where);

    // ceil(v * rewardsMultiplier + v), in single precision: 10 gives 18, 3 gives 6.
    static int ScaleReward(int value);

    // Splits at every separator, keeping empty parts ("a,,b" gives three parts, "" gives one).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The first two parts of a range text "min:max" as floats. A text without ":" is an error.
    static void ReadRange(std::string_view text, std::string_view where, float& min, float& max);
};

}  // namespace Data
