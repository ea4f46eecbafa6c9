#pragma once
// Helpers for the tests of the shared helpers and the records: a capture of the engine log, a parse that
// fails the test on bad text, a deep comparison of two JSON trees, and a guard that puts the build
// settings back after a test changed them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Config.hpp"
#include "common/JsonValue.hpp"
#include "support/LogCapture.hpp"

namespace test_support {

// Puts every build setting back to its shipped value when the test ends.
class ConfigGuard {
public:
    ConfigGuard() { Config::ResetToDefaults(); }
    ~ConfigGuard() { Config::ResetToDefaults(); }
};

// The parsed document; the test fails when the text does not parse.
inline JsonValue Parse(std::string_view text) {
    std::string error;
    JsonValue value = JsonValue::Parse(text, error);
    if (value.IsNone()) ADD_FAILURE() << "does not parse (" << error << "): " << text;
    return value;
}

// Same type, numeric value, text and boolean at every node, and the same keys in the same order.
// On a difference, `where` names the first differing node.
inline bool SameTree(const JsonValue& a, const JsonValue& b, std::string& where,
                     const std::string& at = "$") {
    if (a.Type() != b.Type() || a.Text() != b.Text() || a.BoolValue() != b.BoolValue() ||
        a.Count() != b.Count()) {
        where = at;
        return false;
    }
    // Bit-equal floats (NaN cannot come from a document).
    if (!(a.NumericValue() == b.NumericValue())) {
        where = at;
        return false;
    }
    if (a.IsObject()) {
        for (std::size_t i = 0; i < a.Count(); ++i) {
            const auto& ma = a.Members()[i];
            const auto& mb = b.Members()[i];
            const std::string here = at + "." + ma.key;
            if (ma.key != mb.key) {
                where = here;
                return false;
            }
            if (!SameTree(ma.value, mb.value, where, here)) return false;
        }
    }
    if (a.IsArray()) {
        for (std::size_t i = 0; i < a.Count(); ++i) {
            if (!SameTree(a.At(i), b.At(i), where, at + "[" + std::to_string(i) + "]")) return false;
        }
    }
    return true;
}

// A record of type Record read from an item {"id": id, "name": "ITEM", "data": <dataJson>}.
template <typename Record>
Record ReadRecord(int id, const std::string& dataJson) {
    Record record;
    record.SetData(
        Parse(R"({"id": )" + std::to_string(id) + R"(, "name": "ITEM", "data": )" + dataJson + "}"));
    return record;
}

}  // namespace test_support
