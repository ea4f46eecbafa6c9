/*
 * Checks the records behind the shop: market lists, shop offers, other games, slots and crates.
 * Read builds a record from the "data" value that a test gives, and the checks look at its fields
 * or, for markets and crates, at what GetItems and GenerateRewards compute from them. A crate's
 * rewards start with its guaranteed entries, followed by distinct random draws with random counts.
 * The draws come from the shared engine::Random state, so the tests of random rewards seed it
 * first.
 */
#include "data/ShopRecords.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../common/CommonTestSupport.hpp"
#include "common/Config.hpp"
#include "engine/time/Random.hpp"

namespace {

using Entries = std::vector<Data::IntMap::Entry>;
using test_support::Parse;

// Record cannot be deduced from the argument, so a caller has to name it, as in
// Read<Data::SlotItemData>.
template <typename Record>
Record Read(const std::string& dataJson) {
    return test_support::ReadRecord<Record>(291, dataJson);
}

TEST(ShopRecordsTest, MarketListsReturnIdsByPosition) {
    const struct {
        const char* il;
        std::vector<int> expected;
    } cases[] = {
        {R"([{"159": 1}, {"211": 0}])", {211, 159}},
        {R"([{"159": 0}, {"211": 0}])", {211, 0}},  // a later entry overwrites; nothing names position 1
        {R"([{"159": 5}, {"211": 0}])", {211, 0}},  // a position past the end is skipped
        {R"([{"159": -1}])", {0}},
        {"[]", {}},
    };
    // An entry is an id with its position, and the result is as long as the list of entries, so
    // {159: 1} and {211: 0} give {211, 159}. Positions that nothing names hold 0, and entries
    // outside the result, at -1 or 5, are skipped.
    for (const auto& c : cases) {
        const auto market = Read<Data::MarketItemData>(std::string(R"({"C": {"il": )") + c.il + "}}");
        EXPECT_EQ(market.GetItems(), c.expected) << c.il;
    }
    const auto market =
        Read<Data::MarketItemData>(R"({"C": {"il": [{"56": 0}, {"57": 1}], "n": "Starter%Pack", "arr": 2}})");
    EXPECT_EQ(market.name, "Starter Pack");
    EXPECT_EQ(market.arrangement, 2);
    // The map itself keeps the written order; placing ids by position is left to GetItems.
    EXPECT_EQ(market.items.Entries(), (Entries{{56, 0}, {57, 1}}));
}

TEST(ShopRecordsTest, ShopItemDefaultsAndItsReading) {
    test_support::ConfigGuard config;
    const auto bare = Read<Data::ShopItemData>("{}");
    EXPECT_EQ(bare.prefabName, "ShopItem");
    EXPECT_EQ(bare.discount, -1);
    // This 0 also relies on the tests starting in the production environment, as the others give
    // 15.
    EXPECT_EQ(bare.offerTime, 0.0f);
    EXPECT_EQ(bare.cost.costType, -1);
    EXPECT_EQ(bare.analyticsEventName, "");

    const std::string offer =
        R"({"C": {"n": "Mega%Deal", "dsc": "Best%value", "ctrt": "x%2", "spn": "deal%pic",
        "pn": "DealTile", "id": "mega_deal", "disc": 40, "ibd": 1, "idi": 1, "ot": 3600,
        "r": [{"148": 1000}], "g": [{"155": 50}], "lri": [{"291": 1}, {"306": 1}], "c": {"274": 5}},
        "AN": {"aen": "buy_mega"}})";
    const auto shop = Read<Data::ShopItemData>(offer);
    EXPECT_EQ(shop.name, "Mega Deal");
    EXPECT_EQ(shop.description, "Best value");
    EXPECT_EQ(shop.centerText, "x 2");
    EXPECT_EQ(shop.spriteName, "deal%pic");  // used as written
    EXPECT_EQ(shop.prefabName, "DealTile");
    EXPECT_EQ(shop.id, "mega_deal");
    EXPECT_EQ(shop.discount, 40);
    EXPECT_TRUE(shop.isBestDeal);
    EXPECT_TRUE(shop.isDealItem);
    EXPECT_EQ(shop.rewards.Entries(), (Entries{{148, 1000}}));  // not scaled
    EXPECT_EQ(shop.gifts.Entries(), (Entries{{155, 50}}));
    EXPECT_EQ(shop.linkedRewardItems.Entries(), (Entries{{291, 1}, {306, 1}}));
    EXPECT_EQ(shop.cost.costType, 274);
    EXPECT_EQ(shop.analyticsEventName, "buy_mega");

    // A deal's time on offer depends on the build's environment.
    const struct {
        Data::ENVIRONMENT env;
        float offerTime;
    } envs[] = {{Data::ENVIRONMENT::PRODUCTION, 3600.0f},
                {Data::ENVIRONMENT::DEVELOPMENT, 15.0f},
                {Data::ENVIRONMENT::STAGING, 15.0f}};
    for (const auto& e : envs) {
        // The environment has to be set before the read, since the time is fixed in the record
        // then. Production takes "ot", or 0 when it is missing, and the other two give 15 either
        // way.
        Config::env = e.env;
        EXPECT_EQ(Read<Data::ShopItemData>(offer).offerTime, e.offerTime) << static_cast<int>(e.env);
        EXPECT_EQ(Read<Data::ShopItemData>("{}").offerTime,
                  e.env == Data::ENVIRONMENT::PRODUCTION ? 0.0f : 15.0f);
    }
}

TEST(ShopRecordsTest, OtherGamesAndSlots) {
    const auto other = Read<Data::OtherGamesItemData>(R"({"C": {"n": "Sky%Wars", "dsc": "Fly%high",
        "gpl": "https://example.com/a", "iosl": "https://example.com/i", "th": "a,b",
        "r": [{"148": 999}], "lri": [{"148": 50}]}})");
    EXPECT_EQ(other.name, "Sky Wars");
    EXPECT_EQ(other.description, "Fly high");
    EXPECT_EQ(other.googlePlayLink, "https://example.com/a");
    EXPECT_EQ(other.iosLink, "https://example.com/i");
    EXPECT_EQ(other.thumb, "a,b");
    EXPECT_EQ(other.rewards.Entries(), (Entries{{148, 50}}));  // from "lri"; "r" is not read

    const auto slot =
        Read<Data::SlotItemData>(R"({"C": {"um": 30, "c": {"148": 900}, "lul": [{"259": 3}]}})");
    EXPECT_EQ(slot.unlockMission, 30);
    EXPECT_EQ(slot.cost.cost, 900);
    EXPECT_EQ(slot.linkedUnitUnlocks.Entries(), (Entries{{259, 3}}));
    const auto bareSlot = Read<Data::SlotItemData>("{}");
    // A missing mission is marked by -1 here, where a booster pack without one gets 99999.
    EXPECT_EQ(bareSlot.unlockMission, -1);
    EXPECT_TRUE(bareSlot.linkedUnitUnlocks.Empty());
}

TEST(ShopRecordsTest, BoosterPackPicks) {
    const struct {
        std::vector<int> excluded;
        int expected;
    } cases[] = {
        {{}, 106},         {{106}, 107},           {{107}, 106},
        {{106, 107}, 108}, {{106, 107, 108}, 658}, {{658, 108, 107, 106}, -1},
        {{1, 2}, 106},
    };
    // Packs are tried in the order 106, 107, 108, 658 and the first one not excluded is returned,
    // so excluding 107 still gives 106. With all four excluded the answer is -1, and ids that are
    // not packs change nothing.
    for (const auto& c : cases)
        EXPECT_EQ(Data::CrateItemData::GetBoosterPack(c.excluded), c.expected);
}

TEST(ShopRecordsTest, GuaranteedEntriesAndThePackKey) {
    const struct {
        const char* grnt;
        Entries expected;
    } cases[] = {
        {R"([{"148": 100}, {"108": 2}])", {{148, 100}, {106, 1}, {107, 1}}},
        {R"([{"108": 1}])", {{106, 1}}},
        {R"([{"108": 3}, {"272": 5}])", {{106, 1}, {107, 1}, {108, 1}, {272, 5}}},
        {R"([{"108": 6}])", {{106, 1}, {107, 1}, {108, 1}, {658, 1}}},
        {R"([{"108": 0}])", {}},
    };
    // Key 108 is not taken as an id but as a request for that many distinct packs, one of each,
    // placed where the key stood: {108: 2} gives 106 and 107. Asking for 6 gives the four there
    // are. "nri" 0 turns off the random draw, which would otherwise default to 2.
    for (const auto& c : cases) {
        const auto crate =
            Read<Data::CrateItemData>(std::string(R"({"C": {"nri": 0, "grnt": )") + c.grnt + "}}");
        EXPECT_EQ(crate.GenerateRewards().Entries(), c.expected) << c.grnt;
    }
    // An id that reaches the result twice keeps one entry with both counts.
    test_support::LogCapture log;
    // The request for one pack picks 106 although it is guaranteed already, so the counts 2 and 1
    // add up to 3.
    const auto twice = Read<Data::CrateItemData>(R"({"C": {"nri": 0, "grnt": [{"106": 2}, {"108": 1}]}})");
    EXPECT_EQ(twice.GenerateRewards().Entries(), (Entries{{106, 3}}));
    EXPECT_EQ(log.Warnings(), 1);
}

TEST(ShopRecordsTest, RandomDrawIsDistinctInclusiveAndReproducible) {
    const auto crate = Read<Data::CrateItemData>(R"({"C": {"spn": "crate%gold", "grnt": [{"148": 100}],
        "rnd": [{"272": 10}, {"155": 1}, {"257": 0}, {"106": 7}, {"658": 3}]}})");
    EXPECT_EQ(crate.numberOfRandomItems, 2);  // the default
    EXPECT_EQ(crate.spriteName, "crate gold");

    std::set<int> countsOf272;
    std::set<int> countsOf155;
    // Fixed seeds keep the outcome repeatable, and the many rounds let both ends of the count
    // ranges turn up.
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        const Data::IntMap rewards = crate.GenerateRewards();
        // Asserted because entries 1 and 2 are indexed below. A draw whose count is 0, such as
        // 257, is still an entry, so the total stays at 3.
        ASSERT_EQ(rewards.Count(), 3u) << seed;  // the guaranteed entry first, then two distinct draws
        EXPECT_EQ(rewards.Entries()[0], (Data::IntMap::Entry{148, 100}));
        const int a = rewards.Entries()[1].first;
        const int b = rewards.Entries()[2].first;
        EXPECT_NE(a, b);
        for (const auto& [id, count] : rewards) {
            if (id == 148) continue;
            // A result of -1 would mean that an id was drawn which is not among the candidates.
            const int full = crate.randomItems.Get(id, -1);
            ASSERT_GE(full, 0) << id;
            // The lower end is half the listed count in whole numbers: 7 gives 3 to 7.
            EXPECT_GE(count, full / 2);
            EXPECT_LE(count, full);
            if (id == 272) countsOf272.insert(count);
            if (id == 155) countsOf155.insert(count);
        }
    }
    // Both ends of the count range are reached: 5 to 10 for 10, and 0 or 1 for 1.
    EXPECT_EQ(countsOf272, (std::set<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(countsOf155, (std::set<int>{0, 1}));

    // The same seed draws the same rewards.
    engine::Random::InitState(1234);
    const Data::IntMap first = crate.GenerateRewards();
    // The generator moves on with each call, so the two results may differ, and both calls have to
    // be repeated in order after a single reseed.
    const Data::IntMap second = crate.GenerateRewards();
    engine::Random::InitState(1234);
    EXPECT_EQ(crate.GenerateRewards(), first);
    EXPECT_EQ(crate.GenerateRewards(), second);
}

TEST(ShopRecordsTest, RandomDrawWithoutGuaranteedEntriesAndWithTooFewCandidates) {
    engine::Random::InitState(7);
    const auto single = Read<Data::CrateItemData>(R"({"C": {"nri": 1, "rnd": [{"272": 10}]}})");
    const Data::IntMap one = single.GenerateRewards();
    ASSERT_EQ(one.Count(), 1u);
    EXPECT_GE(one.Get(272, -1), 5);
    EXPECT_LE(one.Get(272, -1), 10);

    // Asking for more distinct candidates than there are draws every candidate once, and ends.
    test_support::LogCapture log;
    const auto few = Read<Data::CrateItemData>(R"({"C": {"nri": 5, "rnd": [{"272": 4}, {"148": 8}]}})");
    const Data::IntMap all = few.GenerateRewards();
    EXPECT_EQ(all.Count(), 2u);
    EXPECT_TRUE(all.ContainsKey(272));
    EXPECT_TRUE(all.ContainsKey(148));
    // "nri" is missing and defaults to 2, but there are no candidates, so just the guaranteed
    // entry is left.
    const auto none = Read<Data::CrateItemData>(R"({"C": {"grnt": [{"148": 1}]}})");
    EXPECT_EQ(none.GenerateRewards().Entries(), (Entries{{148, 1}}));
    // Covers the two crates that ran short of candidates; the capture began after the single draw
    // above.
    EXPECT_EQ(log.Warnings(), 2);
}

}  // namespace
