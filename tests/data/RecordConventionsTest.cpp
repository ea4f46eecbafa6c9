/*
 * Pins down the reading rules that the record types share: cost objects, render data, integer
 * maps, texts, ids, ranges and reward scaling. RecordReader is called directly, with a parsed
 * item, a section and a key or with plain text, while the small data types are exercised through
 * SetData. Absent input mostly gives a default, whole-number fields lose any fraction, and a wrong
 * shape raises ConfigurationError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "data/CostData.hpp"
#include "data/IntMap.hpp"
#include "data/ItemData.hpp"
#include "data/RecordReader.hpp"
#include "data/RenderData.hpp"
#include "data/RewardData.hpp"

namespace {

using Data::ConfigurationError;
using Data::RecordReader;
using test_support::Parse;

TEST(RecordConventionsTest, CostObjects) {
    const struct {
        const char* json;  // the cost value of key "c"
        int costType;
        int cost;
    } cases[] = {
        {R"({"151": 25})", 151, 25},         {R"({"148": 2.9})", 148, 2},
        {R"({"272": 5, "148": 9})", 272, 5},  // keys after the first are ignored
        {R"({"coins": 25})", 0, -1},          // a first key that is not a number
        {R"({" 152 ": -3.5})", 152, -3},     {"null", -1, -1},
    };
    // The first key is the cost type and its value the amount, cut towards zero, so 2.9 gives 2
    // and -3.5 gives -3. Spaces around the key are accepted. A key that is not a number gives type
    // 0 and an amount of -1, while null leaves both at -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Data::CostData cost;
        cost.SetData(Parse(std::string("{\"c\": ") + c.json + "}").Get("c"));
        EXPECT_EQ(cost.costType, c.costType);
        EXPECT_EQ(cost.cost, c.cost);
    }
    Data::CostData none;
    // Filled first, so that the reset to -1 can be told from a record that was never set.
    none.SetData(Parse(R"({"151": 25})"));
    none.SetData(JsonValue());  // none: back to -1, -1
    EXPECT_EQ(none.costType, -1);
    EXPECT_EQ(none.cost, -1);

    Data::CostData bad;
    // An empty object has no first key to take as the type, so it is an error and not an absent
    // cost.
    EXPECT_THROW(bad.SetData(Parse("{}")), ConfigurationError);
    EXPECT_THROW(bad.SetData(Parse("[5]")), ConfigurationError);
}

TEST(RecordConventionsTest, RenderDataWithAndWithoutAnRSection) {
    Data::RenderData empty;
    // A section that is there but empty turns randomizePosition and invisibleOnOutOfScreen on,
    // while in the loop below an absent or null section leaves both off. An absent section must
    // therefore not be replaced by an empty object.
    empty.SetData(Parse("{}"));
    EXPECT_EQ(empty.prefabPixelSpriteName, "");
    EXPECT_EQ(empty.armaturePrefabName, "");
    EXPECT_EQ(empty.prefabSpriteName, "");
    EXPECT_EQ(empty.thumbName, "");
    EXPECT_EQ(empty.avatar, "");
    EXPECT_FALSE(empty.showShadow);
    EXPECT_TRUE(empty.randomizePosition);
    EXPECT_TRUE(empty.invisibleOnOutOfScreen);

    for (const JsonValue& absent : {JsonValue(), JsonValue::NewNull()}) {
        Data::RenderData none;
        none.SetData(absent);
        EXPECT_FALSE(none.showShadow);
        EXPECT_FALSE(none.randomizePosition);
        EXPECT_FALSE(none.invisibleOnOutOfScreen);
    }

    Data::RenderData full;
    full.SetData(Parse(R"({"ppsn": "SoldierSheet", "apn": "TankArmature", "psn": "TankGroup", "ss": 1,
                          "th": "thumb_tank", "avtr": "avatar%tank", "rp": 0, "invos": 0})"));
    EXPECT_EQ(full.prefabPixelSpriteName, "SoldierSheet");
    EXPECT_EQ(full.armaturePrefabName, "TankArmature");
    EXPECT_EQ(full.prefabSpriteName, "TankGroup");
    EXPECT_EQ(full.thumbName, "thumb_tank");
    EXPECT_EQ(full.avatar, "avatar%tank");  // picture names are used as written
    EXPECT_TRUE(full.showShadow);
    EXPECT_FALSE(full.randomizePosition);
    EXPECT_FALSE(full.invisibleOnOutOfScreen);
}

TEST(RecordConventionsTest, RewardScalingInSinglePrecision) {
    test_support::ConfigGuard config;
    const int cases[][2] = {{10, 18}, {3, 6},     {0, 0}, {1, 2},  {20, 36},
                            {25, 45}, {100, 180}, {5, 9}, {-5, -9}};
    // The default factor is 1.8 and the result is rounded up: 3 gives 5.4 and so 6. Whole products
    // such as 25 * 1.8 = 45 are the sensitive ones, since an error slightly above them would round
    // up to 46.
    for (const auto& c : cases)
        EXPECT_EQ(RecordReader::ScaleReward(c[0]), c[1]) << c[0];

    // The multiplier is a build setting.
    Config::rewardsMultiplier = 0.5f;
    // The setting is the part added to 1, so 0.5 means a factor of 1.5: 10 gives 15, and 3 gives
    // 4.5 and so 5.
    EXPECT_EQ(RecordReader::ScaleReward(10), 15);
    EXPECT_EQ(RecordReader::ScaleReward(3), 5);
}

TEST(RecordConventionsTest, IntegerMapsKeepArrayOrderAndScaleOnlyNamedIds) {
    const JsonValue data =
        Parse(R"({"C": {"r": [{"155": 10}, {"148": 5}, {"291": 1.9}], "e": [], "n": null}})");
    // The last argument names the ids to scale: 155 goes from 10 to 18, 148 stays at 5, and the
    // 1.9 of 291 is cut to 1.
    const Data::IntMap map = RecordReader::ReadIntMap(data, "C", "r", {155});
    EXPECT_EQ(map.Entries(), (std::vector<Data::IntMap::Entry>{{155, 18}, {148, 5}, {291, 1}}));
    EXPECT_TRUE(RecordReader::ReadIntMap(data, "C", "e").Empty());
    EXPECT_TRUE(RecordReader::ReadIntMap(data, "C", "n").Empty());
    EXPECT_TRUE(RecordReader::ReadIntMap(data, "C", "missing").Empty());
    EXPECT_TRUE(RecordReader::ReadIntMap(JsonValue(), "C", "r").Empty());

    {
        test_support::LogCapture log;  // an unparsable key is logged and reads as 0
        const Data::IntMap words =
            RecordReader::ReadIntMap(Parse(R"({"C": {"r": [{"coins": 4}]}})"), "C", "r");
        // The fallback is -1, so reading 4 shows that the entry survives under key 0; a cost
        // object with such a key loses its amount.
        EXPECT_EQ(words.Get(0, -1), 4);
        EXPECT_EQ(log.Errors(), 1);
    }

    const char* bad[] = {
        R"({"C": {"r": [{"148": 1}, {"148": 2}]}})",  // the same key twice
        R"({"C": {"r": [5]}})",                       // an element that is not an object
        R"({"C": {"r": [{}]}})",                      // an element without a key
        R"({"C": {"r": {"148": 1}}})",                // not a list
    };
    for (const char* json : bad) {
        EXPECT_THROW(RecordReader::ReadIntMap(Parse(json), "C", "r"), ConfigurationError) << json;
    }
}

TEST(RecordConventionsTest, DisplayTextsReplacePercentBySpace) {
    const JsonValue data = Parse(R"({"C": {"n": "Heavy%Tank", "d": "two%%spaces", "x": 5, "s": "keep%"}})");
    // DisplayText turns each percent sign into one space and refuses a value that is not text.
    // Text leaves the signs alone and answers such a value with an empty string, using the given
    // default just for a missing key.
    EXPECT_EQ(RecordReader::DisplayText(data, "C", "n"), "Heavy Tank");
    EXPECT_EQ(RecordReader::DisplayText(data, "C", "d"), "two  spaces");
    EXPECT_EQ(RecordReader::DisplayText(data, "C", "missing"), "");
    EXPECT_THROW(RecordReader::DisplayText(data, "C", "x"), ConfigurationError);  // no text to read
    EXPECT_EQ(RecordReader::Text(data, "C", "s"), "keep%");
    EXPECT_EQ(RecordReader::Text(data, "C", "missing", "Default"), "Default");
    EXPECT_EQ(RecordReader::Text(data, "C", "x", "Default"), "");
}

TEST(RecordConventionsTest, ItemEnvelopeRangesAndLists) {
    const JsonValue item = Parse(R"({"id": 12.9, "name": "SOLDIER", "data": {"C": {}}})");
    Data::ItemData envelope;
    envelope.SetData(item);
    EXPECT_EQ(envelope.name, "SOLDIER");
    // The envelope's data refers to the whole item node, not to the inner "data" object.
    EXPECT_TRUE(envelope.data.SameNode(item));
    EXPECT_EQ(RecordReader::ItemId(item), 12);
    EXPECT_EQ(RecordReader::ItemId(Parse(R"({"id": -2.9})")), -2);
    EXPECT_THROW(RecordReader::ItemId(Parse(R"({"name": "x"})")), ConfigurationError);
    EXPECT_THROW(envelope.SetData(Parse(R"({"id": 1})")), ConfigurationError);

    float min = 0.0f, max = 0.0f;
    // Two parts are required, and a third one is ignored.
    RecordReader::ReadRange("1.5:3:4", "test", min, max);
    EXPECT_EQ(min, 1.5f);
    EXPECT_EQ(max, 3.0f);
    EXPECT_THROW(RecordReader::ReadRange("1.5", "test", min, max), ConfigurationError);

    // Empty parts are kept, and an empty text still yields one part, so the size of the result
    // does not reveal a missing text.
    EXPECT_EQ(RecordReader::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(RecordReader::Split("", ','), (std::vector<std::string>{""}));

    const Data::RewardData line(Data::ResourceItemIDs::COIN, 30);
    EXPECT_EQ(line.resourceItemId, Data::ResourceItemIDs::COIN);
    EXPECT_EQ(line.count, 30);
}

TEST(RecordConventionsTest, IntMapKeepsInsertionOrder) {
    Data::IntMap map;
    EXPECT_TRUE(map.Add(5, 1));
    EXPECT_TRUE(map.Add(2, 2));
    // Add refuses a key that is present and leaves its value alone, so 5 still holds 1 below.
    EXPECT_FALSE(map.Add(5, 9));
    map.Set(7, 3);
    // Set replaces the value in place, so 2 stays ahead of 7 in the order.
    map.Set(2, 4);
    EXPECT_EQ(map.Keys(), (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(map.Values(), (std::vector<int>{1, 4, 3}));
    EXPECT_TRUE(map.Remove(5));
    EXPECT_FALSE(map.Remove(5));
    EXPECT_EQ(map.Keys(), (std::vector<int>{2, 7}));
    EXPECT_EQ(map.Get(9, -1), -1);
}

}  // namespace
