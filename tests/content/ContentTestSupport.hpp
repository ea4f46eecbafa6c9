#pragma once
// What the content tests share: the catalogue built once per test run from the shipped assets by the
// game's own loader (Items::LoadConfigs over the real streaming-assets folder), the log of that build,
// a reader of the shipped translation table, and a few measures of the campaign's records.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/JsonValue.hpp"
#include "data/Items.hpp"
#include "engine/core/Log.hpp"

namespace content_test {

// A file of the shipped assets folder, by its path below it ("config/game_data.json").
std::string AssetPath(const std::string& relative);
// The file's text; fails the current test when it cannot be read.
std::string ReadAsset(const std::string& relative);

struct LogLine {
    engine::LogType type;
    std::string text;
};

// The shipped catalogue, built before the first test and kept for the whole run. It is Items::instance.
Items& Shipped();
// Whether LoadConfigs called its callback before it returned.
bool ShippedCallbackRan();
// The warnings and errors the build logged.
const std::vector<LogLine>& ShippedLoadProblems();

// The ids of a market list in position order; empty (and a test failure) when the list is missing.
std::vector<int> MarketList(const Items& items, int listId);

// An id that the reward windows can credit: a resource, a booster pack or a crate.
bool IsCreditable(const Items& items, int itemId);

// Success when no problem was found; else a failure that spells out the first 25 of them. Use as
// EXPECT_TRUE(NoProblems(problems, "what was checked")).
::testing::AssertionResult NoProblems(const std::vector<std::string>& problems, const std::string& what);

// One pass of a wave graph: what the enemy fields before the graph repeats.
struct GraphPass {
    bool parsed = false;
    int seconds = 0;         // the repeat node's second, else the last node's (at least 1)
    int priceFielded = 0;    // the drop price (any resource) of every unit the pass fields
    std::vector<int> units;  // the ids fielded, once each, in first-seen order
    double PricePerSecond() const { return seconds > 0 ? static_cast<double>(priceFielded) / seconds : 0.0; }
};
// The pass of the graph text; `parsed` false when the text is not a wave-graph document.
GraphPass ReadGraphPass(const Items& items, const std::string& text);

// The translation table as the game reads it: lines split at a line feed, cells at a comma, "^" standing
// for a comma, keys compared without case. Rows are kept with their line number; of several rows with
// one key the first counts.
class TranslationTable {
public:
    struct Row {
        int line = 0;  // counted from 1, the header being line 1
        std::vector<std::string> cells;
    };

    static TranslationTable Parse(std::string_view text);

    // The key a label looks its source text up by: line breaks and "<br>" removed, lower case.
    static std::string KeyOf(std::string_view sourceText);

    const std::vector<std::string>& languages() const { return header_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The row of a source text; null when none.
    const Row* Find(std::string_view sourceText) const;

private:
    std::vector<std::string> header_;
    std::vector<Row> rows_;
    std::map<std::string, std::size_t> byKey_;
};

}  // namespace content_test
