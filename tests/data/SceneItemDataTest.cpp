/*
 * Checks how a scene item record is filled from the lettered sections of its JSON: defaults, a
 * complete item, derived maximum values, costs and rewards, attack timings, settings and errors.
 * The fixture first installs a resource look-up in RecordServices, because gained resources are
 * found through it while SetData runs. Read then wraps a "data" value in a fixed envelope and
 * returns the filled record. The look-up and the Config settings are process-wide, so what a test
 * installs or changes must not outlast it.
 */
#include "data/SceneItemData.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/Config.hpp"
#include "common/ConfigurationError.hpp"
#include "data/RecordServices.hpp"

namespace {

using test_support::Parse;

// Installs a resource look-up that knows courage (151) and rage (152) points.
class SceneItemDataTest : public ::testing::Test {
protected:
    // Runs before each test body, so both resources exist before a record is read. Other ids
    // answer null, which lets a test name a resource that has no record.
    void SetUp() override {
        courage_ = std::make_shared<Data::ResourceItemData>();
        courage_->itemId = 151;
        rage_ = std::make_shared<Data::ResourceItemData>();
        rage_->itemId = 152;
        Data::RecordServices::getResourceItem = [this](int id) -> std::shared_ptr<Data::ResourceItemData> {
            if (id == 151) return courage_;
            if (id == 152) return rage_;
            return nullptr;
        };
    }
    // The look-up holds a pointer to this fixture, which is destroyed after the test, so it must
    // not stay installed.
    void TearDown() override { Data::RecordServices::getResourceItem = nullptr; }

    // The envelope's "name" does not reach the record's name, which comes from "n" in section "C"
    // and is empty without it.
    static Data::SceneItemData Read(const std::string& dataJson) {
        Data::SceneItemData record;
        record.SetData(Parse(R"({"id": 59, "name": "MACHINE_GUN", "data": )" + dataJson + "}"));
        return record;
    }

    // As a member it is built before SetUp and lives until after TearDown, so it spans any setting
    // that a test changes.
    test_support::ConfigGuard config_;
    std::shared_ptr<Data::ResourceItemData> courage_;
    std::shared_ptr<Data::ResourceItemData> rage_;
};

TEST_F(SceneItemDataTest, AnItemWithoutValuesTakesEveryDefault) {
    const Data::SceneItemData r = Read("{}");
    EXPECT_EQ(r.itemId, 59);
    EXPECT_TRUE(r.data.IsObject());
    EXPECT_EQ(r.name, "");
    // A missing cost is marked by -1 in both fields, while a missing hire cost is an empty
    // optional.
    EXPECT_EQ(r.cost.costType, -1);
    EXPECT_EQ(r.cost.cost, -1);
    EXPECT_FALSE(r.hireCost.has_value());
    EXPECT_TRUE(r.hireRewards.Empty());
    EXPECT_TRUE(r.attackAffinity.Empty());
    EXPECT_TRUE(r.npcUnitUpgrades.Empty());
    EXPECT_TRUE(r.gainResources.empty());
    EXPECT_TRUE(r.requiredItems.empty());
    EXPECT_TRUE(r.crossBorder);
    EXPECT_TRUE(r.isAttackableByUnits);
    EXPECT_TRUE(r.isAttackableByGas);
    EXPECT_TRUE(r.destroyAfterKill);
    EXPECT_FALSE(r.isWalkable);
    EXPECT_FALSE(r.isVehicle);
    EXPECT_EQ(r.unlockRank, 1);
    EXPECT_EQ(r.npcUnlockRank, 1);
    EXPECT_EQ(r.npcItemLimit, -1);
    EXPECT_EQ(r.attackSoundVolume, 1.0f);
    EXPECT_EQ(r.attackCycles, -1);
    EXPECT_EQ(r.attackStartTimeMin, 0.0f);
    // Missing references have different marks: -1 for the linked projectile, 0 for the next and
    // parent level. A key that does not parse gives the reverse, 0 for the projectile and -1 for
    // the parent level.
    EXPECT_EQ(r.linkedProjectile, -1);
    EXPECT_EQ(r.nextLevel, 0);
    EXPECT_EQ(r.parentLevel, 0);
    EXPECT_FALSE(r.attackFXs.has_value());
    // No "R": every render switch stays off.
    EXPECT_FALSE(r.renderData.randomizePosition);
    EXPECT_FALSE(r.renderData.invisibleOnOutOfScreen);
    EXPECT_FALSE(r.renderData.showShadow);
}

TEST_F(SceneItemDataTest, ASmallItemReadsEverySection) {
    // Keys belong to their section: "ur" and "pt" occur in both "C" and "NPC" with different
    // values, so that a mix-up shows. The ranks are 4 and 6, the prepare times 2.5 and 4.
    const Data::SceneItemData r = Read(R"({
      "C": {"n": "Machine%Gun", "dsc": "Holds%the%line", "ur": 4, "iv": 0, "c": {"151": 30},
            "hc": {"148": 500}, "h": 80, "hmx": 160, "pt": 2.5, "dd": 1, "drffu": 1, "et": 0.5, "gd": 1.25,
            "ist": 3, "hsh": 1, "dak": 0, "iag": 0, "ds": "drop", "ws": "walk", "dds": "die1,die2",
            "nl": {"260": 1}, "pl": {"nope": 1}},
      "A": {"hp": 12, "hpmx": 24, "ar": 4.5, "armx": 6, "as": "mg_fire", "asv": 0.6, "af": "muzzle,,smoke",
            "aaf": [{"58": 1}, {"141": 5}], "ip": 1, "lp": {"77": 0}, "ato": 1, "hs": 0.8, "ht": 0.2,
            "ct": 1.5, "itr": 1, "ita": 1, "rh": 1, "sar": 2, "sars": 0.5, "prn": "bullet"},
      "AB": {"iab": 1, "iabu": 0},
      "W": {"iw": 1, "s": 1.5, "cb": 0, "at": 1, "wat": 1},
      "SI": {"d": 10, "r": 3.5, "t": 7, "ri": [{"57": 1}, {"58": 2}]},
      "NPC": {"pt": 4, "l": 3, "prbl": 0.25, "ur": 6, "uu": [{"900": 10}]},
      "AN": {"aen": "mg_tapped"},
      "R": {"ppsn": "MGSheet", "th": "mg_thumb"}
    })");
    EXPECT_EQ(r.name, "Machine Gun");
    EXPECT_EQ(r.description, "Holds the line");
    EXPECT_EQ(r.unlockRank, 4);
    EXPECT_EQ(r.analyticsEventName, "mg_tapped");
    EXPECT_EQ(r.cost.costType, 151);
    EXPECT_EQ(r.cost.cost, 30);
    ASSERT_TRUE(r.hireCost.has_value());
    EXPECT_EQ(r.hireCost->cost, 500);
    EXPECT_EQ(r.healthPoints, 80);
    EXPECT_EQ(r.healthPointsMax, 160);
    EXPECT_EQ(r.prepareTime, 2.5f);
    EXPECT_TRUE(r.dragAndDrop);
    EXPECT_TRUE(r.dragRangeFromFrontUnit);
    EXPECT_EQ(r.entryTime, 0.5f);
    EXPECT_EQ(r.guardDistance, 1.25f);
    EXPECT_EQ(r.initialShieldTime, 3.0f);
    EXPECT_TRUE(r.hasShield);
    EXPECT_FALSE(r.destroyAfterKill);
    EXPECT_FALSE(r.isAttackableByGas);
    EXPECT_EQ(r.dropSound, "drop");
    EXPECT_EQ(r.walkSound, "walk");
    // The comma list of dead sounds stays one text, whereas the attack effects below are split and
    // keep the empty part in the middle.
    EXPECT_EQ(r.deadSound, "die1,die2");
    // The id is the key of the object {"260": 1}, not its value.
    EXPECT_EQ(r.nextLevel, 260);
    EXPECT_EQ(r.parentLevel, -1);  // a key that does not parse
    EXPECT_EQ(r.hitPoints, 12);
    EXPECT_EQ(r.hitPointsMax, 24);
    EXPECT_EQ(r.attackRange, 4.5f);
    EXPECT_EQ(r.attackRangeMax, 6.0f);
    EXPECT_EQ(r.attackSound, "mg_fire");
    EXPECT_EQ(r.attackSoundVolume, 0.6f);
    EXPECT_EQ(r.attackFXs, (std::vector<std::string>{"muzzle", "", "smoke"}));
    EXPECT_EQ(r.attackAffinity.Entries(), (std::vector<Data::IntMap::Entry>{{58, 1}, {141, 5}}));
    EXPECT_TRUE(r.isProjectile);
    EXPECT_EQ(r.linkedProjectile, 77);
    EXPECT_TRUE(r.attackTrenchOnly);
    EXPECT_EQ(r.hitSpeed, 0.8f);
    EXPECT_EQ(r.hitTime, 0.2f);
    EXPECT_EQ(r.cooldownTime, 1.5f);
    EXPECT_TRUE(r.isTriggerItem);
    EXPECT_TRUE(r.inTrenchAttack);
    EXPECT_TRUE(r.runAndHit);
    EXPECT_EQ(r.splashAttackRadius, 2.0f);
    EXPECT_EQ(r.splashAttackRadiusSpeed, 0.5f);
    EXPECT_EQ(r.projectileName, "bullet");
    EXPECT_TRUE(r.isAttackBuilding);
    EXPECT_FALSE(r.isAttackableByUnits);
    EXPECT_TRUE(r.isWalkable);
    EXPECT_EQ(r.speed, 1.5f);
    EXPECT_FALSE(r.crossBorder);
    EXPECT_TRUE(r.avoidTrench);
    EXPECT_TRUE(r.walkAboveTrench);
    EXPECT_EQ(r.specialItemDuration, 10.0f);
    EXPECT_EQ(r.radius, 3.5f);
    EXPECT_EQ(r.specialItemTime, 7.0f);
    // The two lists are parallel: item 57 is needed once and item 58 twice.
    EXPECT_EQ(r.requiredItems, (std::vector<int>{57, 58}));
    EXPECT_EQ(r.numberOfItemsRequired, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.npcPrepareTime, 4.0f);
    EXPECT_EQ(r.npcItemLimit, 3);
    EXPECT_EQ(r.probablility, 0.25f);
    EXPECT_EQ(r.npcUnlockRank, 6);
    EXPECT_EQ(r.npcUnitUpgrades.Get(900, 0), 10);
    EXPECT_EQ(r.renderData.prefabPixelSpriteName, "MGSheet");
    EXPECT_EQ(r.renderData.thumbName, "mg_thumb");
    // Neither switch is written in "R"; both are on because the section exists, and without it
    // they would be off.
    EXPECT_TRUE(r.renderData.randomizePosition);
    EXPECT_TRUE(r.renderData.invisibleOnOutOfScreen);
}

TEST_F(SceneItemDataTest, TopLevelStatsDefaultToTheLowestLevel) {
    const struct {
        const char* json;
        int hitPointsMax;
        int healthPointsMax;
        float attackRangeMax;
    } cases[] = {
        {R"({"A": {"hp": 12, "ar": 2.5}, "C": {"h": 50}})", 12, 50, 2.5f},
        {R"({"A": {"hp": 12, "hpmx": 0, "ar": 2.5, "armx": 0}, "C": {"h": 50, "hmx": 0}})", 12, 50, 2.5f},
        {R"({"A": {"hp": 12, "hpmx": 30, "ar": 2.5, "armx": 4}, "C": {"h": 50, "hmx": 90}})", 30, 90, 4.0f},
    };
    // A maximum that is missing or 0 takes the base value, so "hp" 12 with "hpmx" 0 gives 12,
    // while a written 30 is kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Data::SceneItemData r = Read(c.json);
        EXPECT_EQ(r.hitPointsMax, c.hitPointsMax);
        EXPECT_EQ(r.healthPointsMax, c.healthPointsMax);
        EXPECT_EQ(r.attackRangeMax, c.attackRangeMax);
    }
}

TEST_F(SceneItemDataTest, CostsHireRewardsAndGainedResources) {
    const Data::SceneItemData r = Read(R"({"C": {"c": {"151": 25}, "hc": {"148": 300},
        "hr": [{"155": 10}, {"148": 5}], "gr": [{"151": 4}, {"999": 7}, {"152": 2}]}})");
    EXPECT_EQ(r.cost.costType, 151);
    EXPECT_EQ(r.cost.cost, 25);
    ASSERT_TRUE(r.hireCost.has_value());
    EXPECT_EQ(r.hireCost->costType, 148);
    EXPECT_EQ(r.hireCost->cost, 300);
    // Experience is scaled, coins are not.
    EXPECT_EQ(r.hireRewards.Entries(), (std::vector<Data::IntMap::Entry>{{155, 18}, {148, 5}}));
    // 999 has no resource record: left out, the arrays stay parallel.
    ASSERT_EQ(r.gainResources.size(), 2u);
    // This compares pointers: the record holds the very objects that the look-up handed out, not
    // copies.
    EXPECT_EQ(r.gainResources[0], courage_);
    EXPECT_EQ(r.gainResources[1], rage_);
    // The 7 of id 999 is dropped together with its resource; if it stayed, rage would be paired
    // with the wrong count.
    EXPECT_EQ(r.gainResourceCounts, (std::vector<int>{4, 2}));

    const Data::SceneItemData unknownOnly = Read(R"({"C": {"gr": [{"151": 4}, {"153": 1}]}})");
    EXPECT_EQ(unknownOnly.gainResources.size(), 1u);
    EXPECT_EQ(unknownOnly.gainResourceCounts, (std::vector<int>{4}));
}

TEST_F(SceneItemDataTest, AttackTimingsAndReferences) {
    // The parts fill the minimum, the maximum and the cycle count, in that order.
    const Data::SceneItemData timed = Read(R"({"A": {"atv": "1.5:3:4"}})");
    EXPECT_EQ(timed.attackStartTimeMin, 1.5f);
    EXPECT_EQ(timed.attackStartTimeMax, 3.0f);
    EXPECT_EQ(timed.attackCycles, 4);

    {
        test_support::LogCapture log;  // an unparsable part reads as 0 with an error line
        const Data::SceneItemData words = Read(R"({"A": {"atv": "soon:3:x", "lp": {"rocket": 1}}})");
        EXPECT_EQ(words.attackStartTimeMin, 0.0f);
        EXPECT_EQ(words.attackCycles, 0);
        EXPECT_EQ(words.linkedProjectile, 0);
        // One error each for "soon", "x" and "rocket"; the middle part 3 parses.
        EXPECT_EQ(log.Errors(), 3);
    }
    EXPECT_THROW(Read(R"({"A": {"atv": "1:2"}})"), Data::ConfigurationError);
    // An empty text is an error here, while a mission's wait time accepts one.
    EXPECT_THROW(Read(R"({"A": {"atv": ""}})"), Data::ConfigurationError);
    // Without a key there is no id to read, which is stricter than a key that fails to parse.
    EXPECT_THROW(Read(R"({"A": {"lp": {}}})"), Data::ConfigurationError);
}

TEST_F(SceneItemDataTest, SpeedFollowsTheSlownessSetting) {
    EXPECT_EQ(Read(R"({"W": {"s": 1.5}})").speed, 1.5f);
    // Must be set before the read, because SetData stores the product 1.5 * 0.5 = 0.75 in the
    // record.
    Config::slowness = 0.5f;
    EXPECT_EQ(Read(R"({"W": {"s": 1.5}})").speed, 0.75f);
    Config::rewardsMultiplier = 1.0f;
    // The multiplier is added to 1, so 1.0 doubles the 10 to 20.
    EXPECT_EQ(Read(R"({"C": {"hr": [{"155": 10}]}})").hireRewards.Get(155, 0), 20);
}

TEST_F(SceneItemDataTest, ConfigurationErrorsStopTheRecord) {
    // SetData is called directly at first because Read supplies both an id and "data", and these
    // two cases need one of them gone.
    Data::SceneItemData r;
    EXPECT_THROW(r.SetData(Parse(R"({"id": 5})")), Data::ConfigurationError);     // "R" needs "data"
    EXPECT_THROW(r.SetData(Parse(R"({"data": {}})")), Data::ConfigurationError);  // no "id"
    EXPECT_THROW(Read(R"({"C": [1]})"), Data::ConfigurationError);       // a section that is an array
    EXPECT_THROW(Read(R"({"C": {"n": 5}})"), Data::ConfigurationError);  // a display text without text
    // A repeated key is refused, not summed or overwritten.
    EXPECT_THROW(Read(R"({"C": {"hr": [{"155": 1}, {"155": 2}]}})"), Data::ConfigurationError);
    EXPECT_THROW(Read(R"({"C": {"c": [{"151": 30}]}})"), Data::ConfigurationError);  // a cost that is a list
}

}  // namespace
