/*
 * Reads battle records from short JSON texts and compares the resulting fields with the values
 * expected. A typed helper turns each text into a record with a fixed id, and the tests then look
 * at that record alone. Most of them read a filled text first and a bare one after it, which pins
 * down both the meaning of the short keys and the defaults used when they are absent. Malformed
 * input is covered too, since some of it is logged and replaced by a value while some throws.
 */
#include "data/BattleRecords.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/ConfigurationError.hpp"

namespace {

using test_support::Parse;

template <typename Record>
Record Read(const std::string& dataJson) {
    // The id 445 is shared by all records read here, and the resource test expects it back in
    // itemId. The argument is only the content of the record's data.
    return test_support::ReadRecord<Record>(445, dataJson);
}

TEST(BattleRecordsTest, ResourceItem) {
    // A percent sign in the configuration stands for a space, in the sprite name as well as in the
    // shown name.
    const auto full = Read<Data::ResourceItemData>(
        R"({"C": {"n": "Courage%Points", "spn": "icon%courage", "inc": 20, "mx": 300, "pr": 5, "pdt": 1.5}})");
    EXPECT_EQ(full.itemId, 445);
    EXPECT_EQ(full.name, "Courage Points");
    EXPECT_EQ(full.spriteName, "icon courage");
    EXPECT_EQ(full.initialCount, 20);
    EXPECT_EQ(full.max, 300);
    EXPECT_EQ(full.productionRate, 5);
    EXPECT_EQ(full.productionTime, 1.5f);

    // Even "C" is missing here. The reader must then leave empty strings and zeros instead of
    // failing.
    const auto bare = Read<Data::ResourceItemData>("{}");
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.spriteName, "");
    EXPECT_EQ(bare.initialCount, 0);
    EXPECT_EQ(bare.max, 0);
    EXPECT_EQ(bare.productionRate, 0);
    EXPECT_EQ(bare.productionTime, 0.0f);
}

TEST(BattleRecordsTest, TutorialItem) {
    const auto tutorial = Read<Data::TutorialItemData>(R"({"C": {"tm": 3, "evtn": "TUTORIAL_SWIPE"}})");
    EXPECT_EQ(tutorial.targettedMission, 3);
    EXPECT_EQ(tutorial.eventName, "TUTORIAL_SWIPE");
}

TEST(BattleRecordsTest, BossReferencesRenderAndRewards) {
    // A link is an object with one member whose key is the id: {"412": 0} gives unit 412, and the
    // 0 shows up in no field checked here. In "lvlu" and "r" the values do matter.
    const auto boss =
        Read<Data::BossItemData>(R"({"C": {"n": "Iron%Baron", "lu": {"412": 0}, "lm": {"5001": 1},
        "lvlu": [{"950": 3}, {"951": 6}], "r": [{"148": 100}, {"155": 10}]}, "R": {"th": "baron"}})");
    EXPECT_EQ(boss.name, "Iron Baron");
    EXPECT_EQ(boss.linkedUnit, 412);
    EXPECT_EQ(boss.linkedMission, 5001);
    // The list's one-member objects are merged into a single map that keeps their order.
    EXPECT_EQ(boss.levelUnlocks.Entries(), (std::vector<Data::IntMap::Entry>{{950, 3}, {951, 6}}));
    EXPECT_EQ(boss.rewards.Entries(),
              (std::vector<Data::IntMap::Entry>{{148, 100}, {155, 10}}));  // not scaled
    EXPECT_EQ(boss.renderData.thumbName, "baron");
    // True although "R" does not mention it, whereas the bare record below, which has no "R",
    // gives false. The default thus depends on whether the render block is present.
    EXPECT_TRUE(boss.renderData.randomizePosition);

    const auto bare = Read<Data::BossItemData>("{}");
    EXPECT_EQ(bare.linkedUnit, -1);
    EXPECT_EQ(bare.linkedMission, -1);
    EXPECT_FALSE(bare.renderData.randomizePosition);

    // The capture has to exist before the read below, or the error logged there would not be
    // counted.
    test_support::LogCapture log;
    // A link whose key is not a number logs one error and gives 0, which differs from the -1 of a
    // missing link.
    EXPECT_EQ(Read<Data::BossItemData>(R"({"C": {"lu": {"tank": 0}}})").linkedUnit, 0);
    EXPECT_EQ(log.Errors(), 1);
    // SetData is called directly because the Read helper supplies the data that this case must
    // lack.
    Data::BossItemData noData;
    EXPECT_THROW(noData.SetData(Parse(R"({"id": 9})")), Data::ConfigurationError);  // "R" needs "data"
}

TEST(BattleRecordsTest, LocationTypesMatchTheirWordsExactly) {
    // The word for INTENSE_WAR is "INTENSE_WW". The enumerator's own spelling is not recognised
    // and falls back to LOCATION_1, as does a known word in lower case.
    const struct {
        const char* lt;
        Data::LocationType expected;
    } cases[] = {
        {"LOCATION_1", Data::LocationType::LOCATION_1},  {"LOCATION_2", Data::LocationType::LOCATION_2},
        {"LOCATION_3", Data::LocationType::LOCATION_3},  {"LOCATION_4", Data::LocationType::LOCATION_4},
        {"COLDWAR", Data::LocationType::COLDWAR},        {"INTENSE_WW", Data::LocationType::INTENSE_WAR},
        {"INTENSE_WAR", Data::LocationType::LOCATION_1}, {"coldwar", Data::LocationType::LOCATION_1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read<Data::LocationItemData>(std::string(R"({"C": {"lt": ")") + c.lt + "\"}}").locationType,
                  c.expected)
            << c.lt;
    }
    // The cost is a one-member object as well, but here both halves count: {"272": 50} means type
    // 272 and amount 50.
    const auto full = Read<Data::LocationItemData>(R"({"C": {"n": "Cold%War", "th": "loc_cold", "sm": 71,
        "em": 100, "evtn": "coldwar", "sf": "coldwar_wins", "ur": 8, "c": {"272": 50}, "lt": "COLDWAR"}})");
    EXPECT_EQ(full.name, "Cold War");
    EXPECT_EQ(full.thumb, "loc_cold");
    EXPECT_EQ(full.startMisison, 71);
    EXPECT_EQ(full.endMission, 100);
    EXPECT_EQ(full.eventName, "coldwar");
    EXPECT_EQ(full.storeField, "coldwar_wins");
    EXPECT_EQ(full.unlockRank, 8);
    EXPECT_EQ(full.cost.costType, 272);
    EXPECT_EQ(full.cost.cost, 50);

    // Defaults differ by field: the mission bounds and the cost become -1, while the unlock rank
    // becomes 0.
    const auto bare = Read<Data::LocationItemData>("{}");
    EXPECT_EQ(bare.unlockRank, 0);
    EXPECT_EQ(bare.startMisison, -1);
    EXPECT_EQ(bare.endMission, -1);
    EXPECT_EQ(bare.locationType, Data::LocationType::LOCATION_1);
    EXPECT_EQ(bare.cost.cost, -1);
}

TEST(BattleRecordsTest, ProjectileItem) {
    // The numbers chosen here, such as 2.5 and 0.25, are exact in binary, so the floats can be
    // compared with plain equality.
    const auto p = Read<Data::ProjectileItemData>(
        R"({"C": {"pn": "Shell", "hgt": 2.5, "s": 8, "et": 0.25, "awd": 0, "as": "whistle"}})");
    EXPECT_EQ(p.prefabName, "Shell");
    EXPECT_EQ(p.height, 2.5f);
    EXPECT_EQ(p.speed, 8.0f);
    EXPECT_EQ(p.entryTime, 0.25f);
    EXPECT_FALSE(p.alignWithDirection);
    EXPECT_EQ(p.attackSound, "whistle");
    EXPECT_FALSE(p.renderData.has_value());

    // Alignment is on unless the configuration turns it off with 0, as the record above does.
    const auto bare = Read<Data::ProjectileItemData>(R"({"C": {}})");
    EXPECT_TRUE(bare.alignWithDirection);
    EXPECT_EQ(bare.attackSound, "");
}

TEST(BattleRecordsTest, DialogueLines) {
    // As written in the document: the backslash and n are two characters of the text.
    const auto d = Read<Data::DialoguesData>(R"({"C": {"dsc": "Hold%the%line!,Move\nout%now,,Last"}})");
    // Adjoining commas give an empty line that keeps its place, so "Last" is the fourth entry. The
    // written backslash and n become one line break.
    EXPECT_EQ(d.dialogues, (std::vector<std::string>{"Hold the line!", "Move\nout now", "", "Last"}));
    // A missing text gives one empty line, not an empty list.
    EXPECT_EQ(Read<Data::DialoguesData>("{}").dialogues, (std::vector<std::string>{""}));
}

}  // namespace
