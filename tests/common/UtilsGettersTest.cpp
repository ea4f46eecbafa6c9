#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "CommonTestSupport.hpp"
#include "common/ConfigurationError.hpp"
#include "common/UtilsBase.hpp"

namespace {

using test_support::Parse;

const char* const kItem = R"({
  "C": {"one": 1, "frac": 1.7, "neg": -1, "two": 2, "t": true, "f": false, "nul": null,
        "digits": "12", "n399": 3.99, "mhalf": -0.5, "m29": -2.9, "big": 3e9, "mbig": -3e9,
        "name": "Tank%Man", "list": [1], "obj": {"x": 4}, "dup": 1, "dup": 2},
  "A": [1, 2],
  "S": "text",
  "N": 5
})";

struct BoolCase {
    const char* key;
    bool def;
    bool expected;
};

TEST(UtilsGettersTest, GetBoolIsTrueExactlyWhenTheValueTruncatesToOne) {
    const JsonValue data = Parse(kItem);
    const BoolCase cases[] = {
        {"one", false, true},    {"frac", false, true},     {"neg", true, false},
        {"two", true, false},    {"t", true, false},  // the JSON word true reads as false
        {"f", true, false},      {"nul", true, false},      {"digits", true, false},
        {"missing", true, true}, {"missing", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilsBase::GetBool(data, {"C", c.key}, c.def), c.expected) << c.key << " default " << c.def;
    }
}

struct IntCase {
    const char* key;
    int def;
    int expected;
};

TEST(UtilsGettersTest, GetIntTruncatesTowardZeroAndAPresentKeyBeatsTheDefault) {
    const JsonValue data = Parse(kItem);
    const IntCase cases[] = {
        {"n399", 7, 3},      {"mhalf", 7, 0},      {"m29", 7, -2}, {"one", 7, 1},
        {"digits", 7, 0},  // a string of digits reads as 0, not as the default
        {"nul", 7, 0},       {"t", 7, 0},          {"obj", 7, 0},  {"missing", 7, 7},
        {"big", 7, INT_MAX}, {"mbig", 7, INT_MIN}, {"dup", 7, 1},  // the first of two entries
    };
    for (const auto& c : cases)
        EXPECT_EQ(UtilsBase::GetInt(data, {"C", c.key}, c.def), c.expected) << c.key;
    EXPECT_EQ(UtilsBase::GetInt(data, {"C", "obj", "x"}, 0), 4);
    EXPECT_EQ(UtilsBase::GetInt(data, {"N"}, 0), 5);
}

TEST(UtilsGettersTest, GetFloatGetStringAndGetObject) {
    const JsonValue data = Parse(kItem);
    EXPECT_EQ(UtilsBase::GetFloat(data, {"C", "frac"}, 9.0f), 1.7f);
    EXPECT_EQ(UtilsBase::GetFloat(data, {"C", "digits"}, 9.0f), 0.0f);
    EXPECT_EQ(UtilsBase::GetFloat(data, {"C", "missing"}, 9.5f), 9.5f);

    // The getter gives the text as written; "%" is a record reader's concern.
    EXPECT_EQ(UtilsBase::GetString(data, {"C", "name"}, "x"), std::optional<std::string>("Tank%Man"));
    EXPECT_EQ(UtilsBase::GetString(data, {"C", "one"}, "x"), std::nullopt);  // a number has no text
    EXPECT_EQ(UtilsBase::GetString(data, {"C", "nul"}, "x"), std::nullopt);
    EXPECT_EQ(UtilsBase::GetString(data, {"C", "missing"}, ""), std::optional<std::string>(""));
    EXPECT_EQ(UtilsBase::GetString(data, {"C", "missing"}, std::nullopt), std::nullopt);

    const JsonValue def = JsonValue::NewString("default");
    EXPECT_TRUE(UtilsBase::GetObject(data, {"C", "obj"}, def).SameNode(data.Get("C").Get("obj")));
    EXPECT_TRUE(UtilsBase::GetObject(data, {"C", "nul"}, def).IsNull());  // present: the null node itself
    EXPECT_TRUE(UtilsBase::GetObject(data, {"C", "missing"}, def).SameNode(def));
    EXPECT_TRUE(UtilsBase::GetObject(data, {"C", "missing"}, JsonValue()).IsNone());

    // A path built at run time reads the same.
    std::string key = "n";
    key += std::to_string(399);
    const std::vector<std::string> path = {"C", key};
    EXPECT_EQ(UtilsBase::GetInt(data, path, 0), 3);
    EXPECT_EQ(UtilsBase::GetString(data, std::vector<std::string>{"S"}, std::nullopt),
              std::optional<std::string>("text"));
}

// Where the path cannot be followed the default comes back; where it runs into an array, or into a scalar
// before its last key, the document is wrong and the getter throws.
TEST(UtilsGettersTest, StartNodesAndPathsThatCannotBeFollowed) {
    const JsonValue data = Parse(kItem);
    EXPECT_EQ(UtilsBase::GetInt(JsonValue(), {"C", "one"}, 7), 7);              // no data
    EXPECT_EQ(UtilsBase::GetInt(JsonValue::NewNumber(3), {"C", "one"}, 7), 7);  // a scalar start
    EXPECT_EQ(UtilsBase::GetInt(JsonValue::NewNull(), {"C"}, 7), 7);
    EXPECT_EQ(UtilsBase::GetInt(JsonValue::NewNumber(3), {}, 7), 7);  // empty path on a scalar
    EXPECT_EQ(UtilsBase::GetInt(data, {}, 7), 0);                     // empty path: data itself
    EXPECT_EQ(UtilsBase::GetInt(data, {"X", "one"}, 7), 7);           // section missing

    EXPECT_THROW(UtilsBase::GetInt(data, {"A", "one"}, 7), Data::ConfigurationError);  // section is an array
    EXPECT_THROW(UtilsBase::GetInt(data, {"C", "list", "x"}, 7), Data::ConfigurationError);
    EXPECT_THROW(UtilsBase::GetInt(data, {"S", "x"}, 7),
                 Data::ConfigurationError);  // a scalar before the end
    EXPECT_THROW(UtilsBase::GetBool(data, {"C", "one", "x"}, true), Data::ConfigurationError);
    EXPECT_THROW(UtilsBase::GetString(Parse("[1]"), {"a"}, "x"), Data::ConfigurationError);
    EXPECT_THROW(UtilsBase::GetObject(data, {"A", "x"}, JsonValue()), Data::ConfigurationError);
}

TEST(UtilsGettersTest, TruncateToIntSaturates) {
    EXPECT_EQ(UtilsBase::TruncateToInt(2.9f), 2);
    EXPECT_EQ(UtilsBase::TruncateToInt(-2.9f), -2);
    EXPECT_EQ(UtilsBase::TruncateToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
    EXPECT_EQ(UtilsBase::TruncateToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(UtilsBase::TruncateToInt(-2147483648.0f), INT_MIN);
    EXPECT_EQ(UtilsBase::TruncateToInt(std::numeric_limits<float>::infinity()), INT_MAX);
    EXPECT_EQ(UtilsBase::TruncateToInt(std::nanf("")), 0);
}

}  // namespace
