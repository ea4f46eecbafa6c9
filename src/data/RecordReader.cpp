/*
 * Implements the shared decoding of configuration values. Record readers take the id, name and
 * "data" from an item, then use the section/key readers, which rest on UtilsBase for the path
 * look-up and the defaults. ReadIntMap finds a list and hands it to IntMapFrom; that and
 * ParallelListsFrom take each element apart through FirstEntry. The class keeps no state, and
 * structural errors throw with the place named in the message.
 */
#include "data/RecordReader.hpp"

#include <algorithm>
#include <cmath>

#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "common/UtilsBase.hpp"

namespace Data {

namespace {

// Builds the quoted place used in error messages: section "C" and key "r" give "C/r".
std::string Where(std::string_view section, std::string_view key) {
    std::string where(1, '"');
    where.append(section).append("/").append(key) += '"';
    return where;
}

}  // namespace

int RecordReader::ItemId(const JsonValue& item) {
    const JsonValue* id = item.Find("id");
    if (id == nullptr) throw ConfigurationError("an item has no \"id\"");
    return UtilsBase::TruncateToInt(id->NumericValue());
}

std::string RecordReader::ItemName(const JsonValue& item) {
    const JsonValue* name = item.Find("name");
    if (name == nullptr) throw ConfigurationError("an item has no \"name\"");
    return name->Text();
}

JsonValue RecordReader::ItemDataObject(const JsonValue& item) {
    return item.Get("data");
}

JsonValue RecordReader::RenderSection(const JsonValue& data) {
    // Only missing "data" is an error; "data" without an "R" section passes and gives none.
    if (data.IsNone()) throw ConfigurationError("an item that needs \"R\" has no \"data\"");
    return data.Get("R");
}

std::string RecordReader::DisplayText(const JsonValue& data, std::string_view section, std::string_view key) {
    // The default separates two cases: a missing key gives the empty text, so an empty optional
    // can only mean a present value that is not a text.
    const auto text = UtilsBase::GetString(data, {section, key}, std::string());
    if (!text) throw ConfigurationError("the display text " + Where(section, key) + " is not a text");
    return ReplacePercent(std::move(*text));
}

std::string RecordReader::Text(const JsonValue& data, std::string_view section, std::string_view key,
                               std::string_view def) {
    // The default covers a missing key, and value_or covers a key that holds no text; `def` is not
    // used for the latter.
    return UtilsBase::GetString(data, {section, key}, std::string(def)).value_or(std::string());
}

std::optional<std::string> RecordReader::OptionalText(const JsonValue& data, std::string_view section,
                                                      std::string_view key) {
    // With nullopt as the default, a missing key and a value without text look the same to the
    // caller.
    return UtilsBase::GetString(data, {section, key}, std::nullopt);
}

std::string RecordReader::ReplacePercent(std::string text) {
    // Each "%" becomes one space, so the length is unchanged: "Heavy%Tank" reads "Heavy Tank".
    std::replace(text.begin(), text.end(), '%', ' ');
    return text;
}

IntMap RecordReader::ReadIntMap(const JsonValue& data, std::string_view section, std::string_view key,
                                std::initializer_list<int> scaledIds) {
    return IntMapFrom(UtilsBase::GetObject(data, {section, key}, JsonValue()), Where(section, key),
                      scaledIds);
}

// Keys after the first are ignored: {"148": 10, "155": 5} yields only 148. The result refers into
// `object`, which must outlive it.
const JsonValue::Member& RecordReader::FirstEntry(const JsonValue& object, std::string_view where) {
    if (!object.IsObject()) throw ConfigurationError(std::string(where) + ": an entry is not an object");
    if (object.Count() == 0) throw ConfigurationError(std::string(where) + ": an entry has no key");
    return object.Members().front();
}

IntMap RecordReader::IntMapFrom(const JsonValue& list, std::string_view where,
                                std::initializer_list<int> scaledIds) {
    IntMap map;
    // An absent list is an empty map, but any other node that is not an array throws.
    if (IsAbsent(list)) return map;
    if (!list.IsArray()) throw ConfigurationError(std::string(where) + " is not a list");
    map.Reserve(list.Count());
    for (const JsonValue& element : list.Elements()) {
        const JsonValue::Member& entry = FirstEntry(element, where);
        const int key = UtilsBase::ParseStringToInt(entry.key);
        int value = UtilsBase::TruncateToInt(entry.value.NumericValue());
        // Scaling works on the truncated number: 10.9 becomes 10 first and is then scaled to 18.
        if (std::find(scaledIds.begin(), scaledIds.end(), key) != scaledIds.end()) value = ScaleReward(value);
        // Add refuses a key already in the map. Keys are compared as numbers, and a text that does
        // not parse becomes 0, so two such keys collide and throw.
        if (!map.Add(key, value)) {
            throw ConfigurationError(
                std::string(where).append(" names the key ").append(std::to_string(key)) + " twice");
        }
    }
    return map;
}

// Appends without clearing, so the caller passes empty vectors if it wants only this list. Each
// entry adds one element to both, which keeps positions matched, and a repeated key simply gives a
// second pair.
void RecordReader::ParallelListsFrom(const JsonValue& list, std::string_view where, std::vector<int>& keys,
                                     std::vector<int>& values) {
    if (IsAbsent(list)) return;
    if (!list.IsArray()) throw ConfigurationError(std::string(where) + " is not a list");
    for (const JsonValue& element : list.Elements()) {
        const JsonValue::Member& entry = FirstEntry(element, where);
        keys.push_back(UtilsBase::ParseStringToInt(entry.key));
        values.push_back(UtilsBase::TruncateToInt(entry.value.NumericValue()));
    }
}

// The float arithmetic matters because of the ceil: a result slightly above a whole number moves
// up to the next one, so computing in double could change some rewards. Zero stays 0.
int RecordReader::ScaleReward(int value) {
    const float v = static_cast<float>(value);
    const float scaled = v * Config::rewardsMultiplier + v;
    return UtilsBase::TruncateToInt(std::ceil(scaled));
}

std::vector<std::string> RecordReader::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest after the last separator is always added, even when empty. For "a," start
            // equals the text's length, where substr is still valid and gives "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void RecordReader::ReadRange(std::string_view text, std::string_view where, float& min, float& max) {
    const auto parts = Split(text, ':');
    // Checked before either output is written, so a text without ":" leaves min and max unchanged.
    // Parts after the second are ignored: "5:10:3" gives 5 and 10.
    if (parts.size() < 2)
        throw ConfigurationError(std::string(where) + ": the range \"" + std::string(text) +
                                 "\" has no \":\"");
    min = UtilsBase::ParseStringToFloat(parts[0]);
    max = UtilsBase::ParseStringToFloat(parts[1]);
}

}  // namespace Data
