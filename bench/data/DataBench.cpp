// Reading the game-data configuration: parse a generated document of about 2 MB and build a record for
// every item of its groups, as the catalogue load does.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "common/JsonValue.hpp"
#include "data/BattleRecords.hpp"
#include "data/CalendarRecords.hpp"
#include "data/LevelRecords.hpp"
#include "data/MissionItemData.hpp"
#include "data/RecordServices.hpp"
#include "data/SceneItemData.hpp"
#include "data/ShopRecords.hpp"

namespace {

// Appends every part to one string.
template <typename... Parts>
std::string Cat(const Parts&... parts) {
    // The fold runs left to right, so parts land in argument order. Numbers have to go through N
    // first: an int passed directly would compile, but += would append it as a single character.
    std::string text;
    ((text += parts), ...);
    return text;
}

std::string N(int v) {
    return std::to_string(v);
}
// Writes v quarters as a decimal: 13 gives 13 / 4 = 3 and 13 % 4 * 25 = 25, so 3.25, while 4 gives
// 1.0. `v` must not be negative, as -1 would come out as 0.-25, which is not a number in JSON.
std::string F(int v) {
    return Cat(N(v / 4), ".", N(v % 4 * 25));
}

// Values are derived from the id by remainders, so items differ yet every run gets the same text.
// For id 10000, "c" is 10 + 0 = 10, "hc" is 100 * 1 = 100 and "pt" is F(3) = 0.75. Paired values
// use the same remainder: "hmx" is always "h" + 100 and "hpmx" always "hp" + 35.
std::string SceneItem(int id) {
    return Cat(
        R"({"id":)", N(id), R"(,"name":"UNIT_)", N(id), R"(","data":{"C":{"n":"Unit%)", N(id),
        R"(","dsc":"A%fine%unit%of%the%line%number%)", N(id), R"(","ur":)", N(id % 20), R"(,"c":{"151":)",
        N(10 + id % 40), R"(},"hc":{"148":)", N(100 * (id % 9)),
        R"(},"hr":[{"155":10},{"148":5}],"gr":[{"151":4},{"152":2}],"h":)", N(50 + id % 100), R"(,"hmx":)",
        N(150 + id % 100), R"(,"pt":)", F(id % 13),
        R"(,"ds":"drop_a","ws":"walk_a","dds":"die_a,die_b","dak":1,"iag":1,"et":0.5,"gd":1.25},)",
        R"("A":{"hp":)", N(5 + id % 30), R"(,"hpmx":)", N(40 + id % 30), R"(,"ar":)", F(id % 23),
        R"(,"armx":)", F(id % 29),
        R"(,"as":"fire_a","asv":0.8,"af":"muzzle,smoke","atv":"1.5:3:4","aaf":[{"58":1},{"141":5}],)",
        R"("ip":0,"lp":{"77":0},"hs":0.75,"ht":0.25,"ct":0,"sar":0,"sars":0},"AB":{"iab":0,"iabu":1},)",
        R"("W":{"iw":1,"s":)", F(id % 11), R"(,"cb":1,"at":0,"wat":0},"SI":{"d":0,"r":0,"t":0},)",
        R"("NPC":{"pt":4,"l":3,"prbl":0.25,"ur":2,"uu":[{"900":10},{"901":20}]},"AN":{"aen":"unit_)", N(id),
        R"("},"R":{"ppsn":"Sheet)", N(id), R"(","th":"thumb_)", N(id), R"(","rp":1,"invos":1}}})");
}

// Only the id and the name built from it vary; the body is the same for every mission.
std::string Mission(int id) {
    return Cat(
        R"({"id":)", N(id), R"(,"name":"CAMPAIGN_)", N(id), R"(","data":{"C":{"dff":"HARD","wt":"2.5:6",)",
        R"("pn":"StageDesert","bgpn":"DesertSky","mwc":-1,"tout":180,"r":[{"148":100},{"155":20}],)",
        R"("sr":[{"148":10},{"155":3}],"g":[{"291":1}]},"T":{"t0u":[{"56":2},{"59":1}],"t0sc":1,"t2sc":3,)",
        R"("hot":"1:30,3:45"}}})");
}

// A list of 24 one-key objects, from {"1000":0} to {"1023":23}, the same in every market item.
std::string Market(int id) {
    std::string il;
    for (int i = 0; i < 24; ++i)
        il += Cat(i ? "," : "", R"({")", N(1000 + i), R"(":)", N(i), "}");
    return Cat(R"({"id":)", N(id), R"(,"name":"LIST_)", N(id),
               R"(","data":{"C":{"n":"Shop%Set","arr":1,"il":[)", il, "]}}}");
}

std::string Quest(int id) {
    return Cat(R"({"id":)", N(id), R"(,"name":"QUEST_)", N(id),
               R"(","data":{"C":{"dsc":"Destroy%20%enemies","lqg":{"712":20},"lri":[{"148":50},{"719":1}],)",
               R"("um":3,"qt":"DAILY"}}})");
}

std::string Crate(int id) {
    return Cat(R"({"id":)", N(id), R"(,"name":"CRATE_)", N(id),
               R"(","data":{"C":{"spn":"crate%gold","nri":2,"grnt":[{"148":100},{"108":2}],)",
               R"("rnd":[{"272":10},{"155":1},{"257":5},{"106":7}]}}})");
}

struct Document {
    std::string text;
};

// About 2 MB: scene items, missions, market lists, quests and crates in the catalogue's envelope.
const Document& Generated() {
    // Built once, on first use, and shared by all the benchmarks here, so they measure the same
    // bytes. Each of them fetches the text before its timed loop.
    static const Document doc = [] {
        // Items are produced interleaved, but the document needs each group in one piece, so they
        // are collected by kind first.
        std::vector<std::string> scene, missions, markets, quests, crates;
        std::size_t size = 0;
        // The size is tested before each item, so the last one may take the sum a little past
        // 2,097,152 bytes, and the group envelopes come on top. The id bases lie 10,000 apart,
        // which keeps ids distinct while i stays below 10,000; half the items are scene items of
        // over 700 bytes, so the loop ends well before that.
        for (int i = 0; size < 2 * 1024 * 1024; ++i) {
            std::string item;
            switch (i % 6) {
                case 0:
                case 1:
                case 2:
                    // `item` keeps its text after the push, which stores a copy, because its size
                    // is added after the switch.
                    scene.push_back(item = SceneItem(10000 + i));
                    break;
                case 3:
                    missions.push_back(item = Mission(20000 + i));
                    break;
                case 4:
                    // Splits this case evenly: i = 4 makes a market list and i = 10 a quest. Every
                    // twelve items thus hold six scene items, two missions, one market list, one
                    // quest and two crates.
                    if (i % 12 == 4) {
                        markets.push_back(item = Market(30000 + i));
                    } else {
                        quests.push_back(item = Quest(30000 + i));
                    }
                    break;
                default:
                    crates.push_back(item = Crate(40000 + i));
                    break;
            }
            // The extra byte stands for the comma between items.
            size += item.size() + 1;
        }
        // Wraps finished items as {"NAME":{"items":[...]}}, with a comma before each item but the
        // first; an empty list gives a valid empty array. No "subgroups" member is written.
        auto group = [](const std::string& name, const std::vector<std::string>& items) {
            std::string text = Cat("{\"", name, "\":{\"items\":[");
            for (std::size_t i = 0; i < items.size(); ++i)
                text += Cat(i ? "," : "", items[i]);
            return text + "]}}";
        };
        Document d;
        d.text = Cat(R"({"groups":[{"ROOT":{"items":[],"subgroups":[)", group("SCENE_ITEMS", scene), ",",
                     group("MISSIONS", missions), ",", group("MARKET", markets), ",",
                     group("QUEST_ITEMS", quests), ",", group("CRATES", crates), "]}}]}");
        return d;
    }();
    return doc;
}

// One list per kind, since each group has its own record type. Records keep the order of their
// items in the document.
struct Built {
    std::vector<std::shared_ptr<Data::SceneItemData>> scene;
    std::vector<std::shared_ptr<Data::MissionItemData>> missions;
    std::vector<std::shared_ptr<Data::MarketItemData>> markets;
    std::vector<std::shared_ptr<Data::QuestItemData>> quests;
    std::vector<std::shared_ptr<Data::CrateItemData>> crates;
};

// Works for any default-constructible record with a SetData that takes the item's JSON. It reads
// only the group's own "items" and doesn't go down into subgroups, which suits the flat groups
// that Generated writes.
template <typename Record>
void BuildGroup(const JsonValue& group, std::vector<std::shared_ptr<Record>>& out) {
    for (const JsonValue& item : group.Get("items").Elements()) {
        auto record = std::make_shared<Record>();
        record->SetData(item);
        out.push_back(std::move(record));
    }
}

Built Build(const JsonValue& config) {
    Built built;
    // Follows the envelope written by Generated: the first entry of "groups", then ROOT, then its
    // subgroups.
    const JsonValue subgroups = config.Get("groups").At(0).Get("ROOT").Get("subgroups");
    for (const JsonValue& entry : subgroups.Elements()) {
        // Each entry is an object with a single key, the group's name, so the first member is the
        // whole group. front() requires that the object isn't empty.
        const auto& member = entry.Members().front();
        // Groups are matched by name, so their order in the document doesn't matter, and one with
        // any other name is passed over without an error.
        if (member.key == "SCENE_ITEMS") BuildGroup(member.value, built.scene);
        if (member.key == "MISSIONS") BuildGroup(member.value, built.missions);
        if (member.key == "MARKET") BuildGroup(member.value, built.markets);
        if (member.key == "QUEST_ITEMS") BuildGroup(member.value, built.quests);
        if (member.key == "CRATES") BuildGroup(member.value, built.crates);
    }
    return built;
}

// Installs the resource lookup, a process-wide hook, and so has to run before records are built.
// The two resources are static because the lookup outlives this call; calling again reuses them.
// Ids other than 151 and 152, such as 148, get null.
void InstallResources() {
    static auto courage = std::make_shared<Data::ResourceItemData>();
    static auto rage = std::make_shared<Data::ResourceItemData>();
    courage->itemId = 151;
    rage->itemId = 152;
    Data::RecordServices::getResourceItem = [](int id) -> std::shared_ptr<Data::ResourceItemData> {
        return id == 151 ? courage : id == 152 ? rage : nullptr;
    };
}

// Parse and build, as at start-up. Tearing the tree and the records down again is left out of the time:
// the game keeps them for the life of the process.
void BM_ParseAndBuildRecords(benchmark::State& state) {
    InstallResources();
    const std::string& text = Generated().text;
    // Lives outside the loop so that the last round's count is still there for the counter at the
    // end.
    std::size_t records = 0;
    for (auto _ : state) {
        // Both results sit on the heap so that reset() can destroy them at a chosen moment, with
        // the clock paused; plain locals would be destroyed at the end of the round, inside the
        // timing.
        auto config = std::make_unique<JsonValue>(JsonValue::Parse(text));
        auto built = std::make_unique<Built>(Build(*config));
        records = built->scene.size() + built->missions.size() + built->markets.size() +
                  built->quests.size() + built->crates.size();
        benchmark::DoNotOptimize(records);
        state.PauseTiming();
        // The records go before the tree they were built from.
        built.reset();
        config.reset();
        state.ResumeTiming();
    }
    // The total over all rounds, from which the library reports a throughput in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ParseAndBuildRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Building the records from a tree parsed once, without the parse.
void BM_BuildRecordsOnly(benchmark::State& state) {
    InstallResources();
    // One tree serves every round, which works because Build takes it by const reference.
    const JsonValue config = JsonValue::Parse(Generated().text);
    for (auto _ : state) {
        auto built = std::make_unique<Built>(Build(config));
        benchmark::DoNotOptimize(built->scene.size());
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildRecordsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Pairs with the two benchmarks above: the same text and the same pausing, but no records, so the
// cost of parsing can be set against that of building.
void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = Generated().text;
    for (auto _ : state) {
        auto config = std::make_unique<JsonValue>(JsonValue::Parse(text));
        benchmark::DoNotOptimize(config->Count());
        state.PauseTiming();
        config.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Tearing a parsed tree down, for comparison.
void BM_Teardown(benchmark::State& state) {
    const std::string& text = Generated().text;
    for (auto _ : state) {
        // The pauses are the other way round here: parsing is hidden and only reset() is timed.
        state.PauseTiming();
        auto config = std::make_unique<JsonValue>(JsonValue::Parse(text));
        state.ResumeTiming();
        config.reset();
    }
}
BENCHMARK(BM_Teardown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Write(benchmark::State& state) {
    // Parsed once ahead of the loop, so the rounds time ToString alone and need no pauses.
    const JsonValue config = JsonValue::Parse(Generated().text);
    for (auto _ : state)
        benchmark::DoNotOptimize(config.ToString());
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
