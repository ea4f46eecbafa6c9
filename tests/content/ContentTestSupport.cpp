/*
 * Builds one item catalogue from the source assets before any test runs and gives the tests read
 * access to it. A global googletest environment fills static members, and the free functions below
 * hand those out, so they are usable only between its SetUp and TearDown. The rest turns raw
 * content into something a test can compare: a wave graph becomes a time, a price and a unit list,
 * and translation text becomes rows with a lookup by normalised key.
 */
#include "ContentTestSupport.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "common/Config.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

namespace content_test {
namespace {

// Builds the shipped catalogue once for the whole run, the way the start-up sequence does: the document
// text handed to the catalogue, LoadConfigs, the wave-graph table read from the streaming-assets folder.
class ShippedContentEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Config::ResetToDefaults();
        // Set before the load, which reads the wave graphs from this folder.
        engine::Files::SetStreamingAssetsPath(LANEWAR_SOURCE_ASSETS);
        host = std::make_unique<engine::TestHost>();

        const bool consoleWasOn = engine::Debug::ConsoleEnabled();
        engine::Debug::SetConsoleEnabled(false);
        // The listener is in place only while the catalogue loads, so later log output never lands
        // in problems.
        const engine::ListenerId listener =
            engine::Debug::Listeners().Add([](engine::LogType type, const std::string& text) {
                if (type != engine::LogType::Log) problems.push_back({type, text});
            });

        items = std::make_unique<Items>(false);
        items->appConfig = ReadAsset("config/game_data.json");
        items->LoadConfigs([] { callbackRan = true; });
        host->Frames(3);  // the routines' closing waits

        engine::Debug::Listeners().Remove(listener);
        engine::Debug::SetConsoleEnabled(consoleWasOn);
    }
    void TearDown() override {
        // Reverse order of SetUp: the catalogue goes while the host it was loaded under still
        // exists.
        items.reset();
        host.reset();
        engine::Files::SetStreamingAssetsPath("");
    }

    // Static, so that the free functions can reach them without the environment object. Both
    // pointers are null until SetUp has run, so Shipped() must not be called from a static
    // initialiser.
    static inline std::unique_ptr<engine::TestHost> host;
    static inline std::unique_ptr<Items> items;
    static inline bool callbackRan = false;
    static inline std::vector<LogLine> problems;
};

// Initialising this constant registers the environment before the tests start. Googletest takes
// ownership of the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ShippedContentEnvironment);

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Empty parts are kept and there is always at least one part: "a,,b" gives "a", "", "b", and an
// empty text gives one empty string. Parse relies on this when it reads cells[0].
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement is never replaced again. An
    // empty from would match everywhere and never finish.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string AssetPath(const std::string& relative) {
    return std::string(LANEWAR_SOURCE_ASSETS) + "/" + relative;
}

std::string ReadAsset(const std::string& relative) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(AssetPath(relative), text)) << "cannot read " << relative;
    return text;
}

Items& Shipped() {
    return *ShippedContentEnvironment::items;
}

bool ShippedCallbackRan() {
    return ShippedContentEnvironment::callbackRan;
}

const std::vector<LogLine>& ShippedLoadProblems() {
    return ShippedContentEnvironment::problems;
}

std::vector<int> MarketList(const Items& items, int listId) {
    const auto list = items.GetMarketItem(listId);
    EXPECT_NE(list, nullptr) << "market list " << listId;
    return list ? list->GetItems() : std::vector<int>{};
}

bool IsCreditable(const Items& items, int itemId) {
    return items.GetResourceItem(itemId) || items.GetBoosterPackItem(itemId) || items.GetCrateItem(itemId);
}

::testing::AssertionResult NoProblems(const std::vector<std::string>& problems, const std::string& what) {
    if (problems.empty()) return ::testing::AssertionSuccess();
    std::string text = std::to_string(problems.size()) + " problem(s) with " + what + ":";
    for (std::size_t i = 0; i < problems.size() && i < 25; ++i)
        text += "\n  " + problems[i];
    if (problems.size() > 25) text += "\n  ...";
    return ::testing::AssertionFailure() << text;
}

GraphPass ReadGraphPass(const Items& items, const std::string& text) {
    GraphPass pass;
    const JsonValue document = JsonValue::Parse(text);
    if (!document.IsObject() || !document.Get("nodes").IsArray()) return pass;
    pass.parsed = true;
    int lastSecond = 0;
    for (const JsonValue& node : document.Get("nodes").Elements()) {
        const int second = static_cast<int>(node.Get("timestamp").NumericValue());
        // The repeat node ends the pass and its second replaces the maximum so far: nodes at 5 and
        // 12 with a repeat at 20 give 20 seconds. Nodes listed after it are ignored.
        if (node.Get("isrepeatitem").BoolValue()) {
            lastSecond = second;
            break;
        }
        lastSecond = std::max(lastSecond, second);
        if (node.Get("isreinforcementitem").BoolValue()) continue;  // a random wave, not a unit of the graph
        const int id = static_cast<int>(node.Get("id").NumericValue());
        // A missing count means one unit; a given one is held to 1..25, so 0 counts as 1 and 40 as
        // 25.
        const int count =
            node.Has("count") ? std::clamp(static_cast<int>(node.Get("count").NumericValue()), 1, 25) : 1;
        const auto unit = items.GetSceneItemById(id);
        // An id without a catalogue entry adds no price but is still listed in units, so a caller
        // can detect it.
        if (unit && unit->cost.cost > 0) pass.priceFielded += unit->cost.cost * count;
        if (std::find(pass.units.begin(), pass.units.end(), id) == pass.units.end()) pass.units.push_back(id);
    }
    pass.seconds = std::max(lastSecond, 1);
    return pass;
}

TranslationTable TranslationTable::Parse(std::string_view text) {
    TranslationTable table;
    const std::vector<std::string> lines = Split(text, '\n');
    if (lines.empty()) return table;
    table.header_ = Split(lines[0], ',');
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (lines[n].empty() && n + 1 == lines.size()) break;  // the line after the final line feed
        Row row;
        row.line = static_cast<int>(n) + 1;
        row.cells = Split(lines[n], ',');
        // Done after the split, so a comma inside a text does not start a new cell: "Wait^ stop"
        // becomes "Wait, stop". The key is taken afterwards and contains the real comma.
        for (std::string& cell : row.cells)
            ReplaceAll(cell, "^", ",");
        const std::string key = LowerAscii(row.cells[0]);
        // emplace leaves an existing key alone, though the duplicate row still enters rows_. An
        // index is stored because growing rows_ would invalidate pointers.
        table.byKey_.emplace(key, table.rows_.size());  // the first row of a key counts
        table.rows_.push_back(std::move(row));
    }
    return table;
}

std::string TranslationTable::KeyOf(std::string_view sourceText) {
    std::string key(sourceText);
    // The pair must go before the lone line feed, or its carriage return would stay in the key.
    // "Hold<br>The Line" ends as "holdthe line".
    ReplaceAll(key, "\r\n", "");
    ReplaceAll(key, "\n", "");
    ReplaceAll(key, "<br>", "");
    return LowerAscii(std::move(key));
}

const TranslationTable::Row* TranslationTable::Find(std::string_view sourceText) const {
    const auto found = byKey_.find(KeyOf(sourceText));
    // The pointer refers into rows_, so it is valid only as long as the table is.
    return found == byKey_.end() ? nullptr : &rows_[found->second];
}

}  // namespace content_test
