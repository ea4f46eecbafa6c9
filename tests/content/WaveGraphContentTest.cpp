// The shipped wave graphs, as the catalogue's wave-graph table holds them: every file is read, belongs to
// a campaign mission or a boss fight, and is a document the wave-graph player can play.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ContentTestSupport.hpp"
#include "engine/storage/Files.hpp"

namespace content_test {
namespace {

// The wave graphs of the table, by number.
std::map<int, std::string> WaveGraphs(const Items& items) {
    std::map<int, std::string> graphs;
    // Numbers start at 1 and include kWaveConfigCount. A number without a graph gets no entry, so
    // the map's size is the number of graphs present.
    for (int n = 1; n <= Items::kWaveConfigCount; ++n)
        if (auto text = items.GetWaveConfig(n)) graphs.emplace(n, std::move(*text));
    return graphs;
}

bool IsWholeNumber(const JsonValue& value) {
    // The type is tested first, so NumericValue is read only from numbers. 3.0 counts as whole,
    // 3.5 does not.
    return value.IsNumber() && std::floor(value.NumericValue()) == value.NumericValue();
}

// The keys of a node the player reads, with what each may hold.
enum class Kind { Whole, Number, Flag };
// Both bounds are inclusive. They have no meaning for a Flag, whose rows carry 0 and 0 as filler.
struct NodeKey {
    const char* key;
    Kind kind;
    bool required;
    float low;
    float high;
};
// The table does two jobs: it gives the rules for each key, and it is the list of allowed keys. A
// key added to the graphs must be added here too, or NodeProblems reports it as unknown. The
// timestamp's range reaches below 0 because opening placements use second 0 or less.
const NodeKey kNodeKeys[] = {
    {"id", Kind::Whole, true, 1, 100000},
    {"offensiveness", Kind::Number, true, 0, 1},
    {"timestamp", Kind::Whole, true, -100000, 100000},
    {"count", Kind::Whole, false, 1, 25},
    {"logicindex", Kind::Whole, false, 0, 5},      // LOGIC
    {"aisettingindex", Kind::Whole, false, 0, 1},  // AISetting
    {"waitforindex", Kind::Whole, false, 0, 3},    // WaitFor
    {"trench", Kind::Whole, false, 0, 100},
    {"isrunfromau", Kind::Flag, false, 0, 0},
    {"isreinforcementitem", Kind::Flag, false, 0, 0},
    {"isrepeatitem", Kind::Flag, false, 0, 0},
};

// Returns the problems as phrases without a subject. The caller puts the file and node in front,
// which gives "7.txt node 3 lacks "id"". One node can yield several.
std::vector<std::string> NodeProblems(const Items& items, const JsonValue& node) {
    std::vector<std::string> problems;
    if (!node.IsObject()) return {"is not an object"};
    std::set<std::string> known;
    for (const NodeKey& key : kNodeKeys) {
        known.insert(key.key);
        const JsonValue value = node.Get(key.key);
        // An absent optional key is accepted as it stands, and there is no value to test for type
        // or range.
        if (value.IsNone()) {
            if (key.required) problems.push_back(std::string("lacks \"") + key.key + "\"");
            continue;
        }
        const bool typed = key.kind == Kind::Flag    ? value.IsBoolean()
                           : key.kind == Kind::Whole ? IsWholeNumber(value)
                                                     : value.IsNumber();
        // The range is examined only once the type fits, so a string is reported as the wrong type
        // and never compared as a number. A count of 25 passes, while 30 is reported as outside 1
        // to 25.
        if (!typed) {
            problems.push_back(std::string("\"") + key.key + "\" holds " + value.ToString());
        } else if (key.kind != Kind::Flag &&
                   (value.NumericValue() < key.low || value.NumericValue() > key.high)) {
            problems.push_back(std::string("\"") + key.key + "\" " + value.ToString() + " is outside " +
                               std::to_string(static_cast<int>(key.low)) + " to " +
                               std::to_string(static_cast<int>(key.high)));
        }
    }
    // Catches misspelt optional keys. Names are compared with their case, so "Count" is reported,
    // whereas the loop above would just take "count" as left out.
    for (const auto& member : node.Members())
        if (!known.contains(member.key)) problems.push_back("has the unknown key \"" + member.key + "\"");

    // This also runs when the id already failed above, so one bad id can give two problems. The
    // cast drops any fraction: 412.7 is looked up as 412, after being reported as not whole.
    const int id = static_cast<int>(node.Get("id").NumericValue());
    if (!items.GetSceneItemById(id))
        problems.push_back("drops " + std::to_string(id) + ", which has no record");
    // An opening placement (second 0 or less) goes into a trench counted from 1; trench 0 places nothing.
    if (node.Get("timestamp").NumericValue() <= 0 && node.Get("trench").NumericValue() < 1)
        problems.push_back("is an opening placement without a trench");
    return problems;
}

TEST(WaveGraphContent, EveryShippedFileIsInTheCataloguesTable) {
    const Items& items = Shipped();
    const std::map<int, std::string> graphs = WaveGraphs(items);
    std::vector<std::string> problems;
    int files = 0;
    // The comparison goes both ways: the loop looks for each file in the table, and the size check
    // after it shows that the table holds nothing beyond the files. A missing folder makes the
    // iterator throw, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("_wave_config"))) {
        const std::string name = entry.path().filename().string();
        // Counted before the name is judged, so a misnamed file is reported by name and also makes
        // the final counts differ.
        ++files;
        // atoi reads leading digits and ignores the rest, so the number is written back and
        // compared with the full name. "07.txt" gives 7 and fails against "7.txt", and "notes.txt"
        // gives 0 and fails too.
        const int number = std::atoi(name.c_str());
        if (name != std::to_string(number) + ".txt" || number < 1 || number > Items::kWaveConfigCount) {
            problems.push_back(name + " is not named 1.txt to 1000.txt: the game never reads it");
            continue;
        }
        std::string text;
        engine::Files::ReadAllText(entry.path().string(), text);
        const auto found = graphs.find(number);
        // The text must match exactly, so the table has to hold the file's content unchanged, line
        // ends included.
        if (found == graphs.end() || found->second != text) problems.push_back(name + " is not in the table");
    }
    EXPECT_TRUE(NoProblems(problems, "the wave-graph folder"));
    EXPECT_EQ(static_cast<int>(graphs.size()), files);
    // The two numbers just outside the range, one at each end, must give no graph.
    EXPECT_EQ(items.GetWaveConfig(0), std::nullopt);
    EXPECT_EQ(items.GetWaveConfig(Items::kWaveConfigCount + 1), std::nullopt);
}

// A boss fight's graph is found under the boss id (the battle's mission number in a boss fight), so a
// boss id must lie beyond the campaign, or a campaign mission would share the boss's graph.
TEST(WaveGraphContent, TheFirstMissionsAndEveryBossHaveAGraph) {
    const Items& items = Shipped();
    for (int mission = 1; mission <= 20; ++mission)
        EXPECT_NE(items.GetWaveConfig(mission), std::nullopt) << "campaign mission " << mission;
    for (const auto& boss : items._bossItems) {
        EXPECT_NE(items.GetWaveConfig(boss->itemId), std::nullopt) << "boss " << boss->itemId;
        // Strictly greater, because missionsCount is itself a mission number: with 100 missions,
        // boss 100 fails and boss 101 passes.
        EXPECT_GT(boss->itemId, items.missionsCount) << "boss " << boss->itemId << " shares a mission number";
    }
}

TEST(WaveGraphContent, EveryGraphBelongsToAMissionOrABoss) {
    const Items& items = Shipped();
    std::vector<std::string> problems;
    for (const auto& [number, text] : WaveGraphs(items)) {
        // Having a mission record is not enough. With a missionsCount of 100, graph 120 needs a
        // boss 120 even if a mission 120 has a record.
        const bool campaign = number <= items.missionsCount && items.GetMissionItem(number);
        if (!campaign && !items.GetBossItem(number))
            problems.push_back(std::to_string(number) + ".txt names neither a campaign mission nor a boss");
    }
    EXPECT_TRUE(NoProblems(problems, "the wave graphs' numbers"));
}

TEST(WaveGraphContent, EveryGraphIsADocumentThePlayerCanPlay) {
    const Items& items = Shipped();
    std::vector<std::string> problems;
    for (const auto& [number, text] : WaveGraphs(items)) {
        const std::string file = std::to_string(number) + ".txt";
        std::string error;
        const JsonValue document = JsonValue::Parse(text, error);
        // An unreadable file is reported with the parser's message and the loop goes on to the
        // next graph, so one broken file does not hide problems in the others.
        if (!document.IsObject()) {
            problems.push_back(file + " is not a JSON object (" + error + ")");
            continue;
        }
        const JsonValue nodes = document.Get("nodes");
        if (!nodes.IsArray() || nodes.Count() == 0) {
            problems.push_back(file + " has no list of nodes");
            continue;
        }
        // Nodes are numbered from 0 in the messages, by their position in the array.
        for (std::size_t i = 0; i < nodes.Count(); ++i)
            for (const std::string& problem : NodeProblems(items, nodes.At(i)))
                problems.push_back(file + " node " + std::to_string(i) + " " + problem);
    }
    EXPECT_TRUE(NoProblems(problems, "the wave graphs"));
}

}  // namespace
}  // namespace content_test
