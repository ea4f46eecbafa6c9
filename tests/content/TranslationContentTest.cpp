// The shipped translation table and language list: every text the configuration's records show has a
// row with a text in every language, and every language has a font that ships.

#include <string>
#include <utility>
#include <vector>

#include "ContentTestSupport.hpp"
#include "engine/storage/Files.hpp"

namespace content_test {
namespace {

// GoogleTest creates a new fixture object for each TEST_F, so both files are read and parsed again
// for every test, and no test can see what another did to the table or the list.
class TranslationContentTest : public ::testing::Test {
protected:
    TranslationTable table = TranslationTable::Parse(ReadAsset("localization/localization.csv"));
    JsonValue languages = JsonValue::Parse(ReadAsset("localization/languages.json")).Get("languages");
};

// A text a label shows: not empty and not a bare number (the calendar's day names are numbers).
bool IsShownText(const std::string& text) {
    // Digits, spaces and tabs alone do not count as text: "" and "12 " give false, "Day 3" gives
    // true. Any other character is enough, so "1.5" counts as shown because of its point.
    return text.find_first_not_of(" \t0123456789") != std::string::npos;
}

// The texts the records hand to labels, with where each comes from.
std::vector<std::pair<std::string, std::string>> ShownTexts(const Items& items) {
    std::vector<std::pair<std::string, std::string>> texts;
    // Filters and labels in one place, so the loops below can pass each field without testing it.
    // An entry reads like "shop item 12" paired with the text.
    const auto add = [&](const std::string& where, int id, const std::string& text) {
        if (IsShownText(text)) texts.emplace_back(where + " " + std::to_string(id), text);
    };
    for (const auto& r : items._resourceItems)
        add("resource", r->itemId, r->name);
    for (const auto& r : items._boosterPackItems) {
        add("booster pack", r->itemId, r->name);
        add("booster pack text", r->itemId, r->description);
    }
    for (const auto& r : items._sceneItems) {
        add("scene item", r->itemId, r->name);
        add("scene item text", r->itemId, r->description);
    }
    for (const auto& r : items._bossItems)
        add("boss", r->itemId, r->name);
    // The locations window shows a location's name without its first nine characters.
    for (const auto& r : items._locationItems)
        add("location", r->itemId, r->name.size() > 9 ? r->name.substr(9) : std::string());
    for (const auto& r : items._marketItems)
        add("market list", r->itemId, r->name);
    for (const auto& r : items._shopItems) {
        add("shop item", r->itemId, r->name);
        add("shop item text", r->itemId, r->description);
        add("shop item centre text", r->itemId, r->centerText);
    }
    for (const auto& r : items._otherGamesItems) {
        add("other game", r->itemId, r->name);
        add("other game text", r->itemId, r->description);
    }
    for (const auto& r : items._dailyRewardItems)
        add("daily reward", r->itemId, r->name);
    for (const auto& r : items._localNotificationItems) {
        add("notification", r->itemId, r->name);
        add("notification text", r->itemId, r->description);
    }
    // For quests the description is collected and the name is not.
    for (const auto& r : items._questItems)
        add("quest", r->itemId, r->description);
    // Each line of a dialogue is looked up on its own, so each needs its own row. Empty lines,
    // which two adjoining commas in the configuration produce, are dropped by add.
    for (const auto& r : items._dialoguesItems)
        for (const std::string& line : r->dialogues)
            add("dialogue", r->itemId, line);
    return texts;
}

TEST_F(TranslationContentTest, TheTableHasATextForEveryLanguageInEveryRow) {
    ASSERT_GE(table.languages().size(), 2u);
    ASSERT_FALSE(table.rows().empty());
    std::vector<std::string> problems;
    std::vector<std::string> keys;
    for (const TranslationTable::Row& row : table.rows()) {
        // The first cell is the row's key and also the text of the first language, which is why
        // the cell count is compared with the language count without one extra.
        const std::string where = "line " + std::to_string(row.line) + " (" + row.cells[0] + ")";
        // With three languages, a row whose text holds one plain comma splits into four cells.
        // Such a row is skipped after it is reported, because the loop below uses the cell's index
        // in languages() and would run past its end.
        if (row.cells.size() != table.languages().size()) {
            problems.push_back(where + " has " + std::to_string(row.cells.size()) + " cells, not " +
                               std::to_string(table.languages().size()) + " (a comma not written as ^?)");
            continue;
        }
        for (std::size_t language = 0; language < row.cells.size(); ++language) {
            const std::string& cell = row.cells[language];
            if (cell.empty()) problems.push_back(where + " is empty in " + table.languages()[language]);
            // A carriage return is invisible in most editors and makes a cell non-empty, so the
            // check above would not notice it. The test for empty comes first because back() needs
            // at least one character.
            if (!cell.empty() && cell.back() == '\r')
                problems.push_back(where + " ends with a carriage return");
        }
        // Addresses are compared, not contents: when two rows share a key, Find returns the
        // earlier one and the later row is reported. This works only while `row` is a reference
        // into the table, since a copy would have an address of its own.
        if (table.Find(row.cells[0]) != &row)
            problems.push_back(where +
                               " is never found: an earlier row has its key, or the key holds a line break");
    }
    EXPECT_TRUE(NoProblems(problems, "the translation table"));
}

TEST_F(TranslationContentTest, EveryTextTheConfigurationShowsHasARow) {
    const std::vector<std::pair<std::string, std::string>> texts = ShownTexts(Shipped());
    // With no texts collected the loop would check nothing and the test would pass.
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> problems;
    for (const auto& [where, text] : texts)
        if (!table.Find(text)) problems.push_back(where + ": \"" + text + "\"");
    EXPECT_TRUE(NoProblems(problems, "texts without a translation row"));
}

TEST_F(TranslationContentTest, EveryTutorialPanelTextHasARow) {
    const JsonValue panels = JsonValue::Parse(ReadAsset("localization/tutorial_panels.json")).Get("panels");
    ASSERT_TRUE(panels.IsObject());
    ASSERT_GT(panels.Count(), 0u);
    // The panel's key serves only to name it in the message. The lookup uses its decoded text, so
    // that text must match a row's key after JSON escapes are resolved.
    for (const auto& panel : panels.Members())
        EXPECT_NE(table.Find(panel.value.DecodedText()), nullptr) << "tutorial panel " << panel.key;
}

// The table's columns are matched to the language list by position.
TEST_F(TranslationContentTest, EveryLanguageHasItsColumnAndAFontThatShips) {
    ASSERT_TRUE(languages.IsArray());
    // Fatal, because the loop indexes the table's languages with positions of the list.
    ASSERT_EQ(languages.Count(), table.languages().size());
    for (std::size_t i = 0; i < languages.Count(); ++i) {
        const JsonValue language = languages.At(i);
        const std::string name = language.Get("language").DecodedText();
        // Two languages swapped in one of the files are reported at both positions, although both
        // files still hold the same names.
        EXPECT_EQ(name, table.languages()[i]) << "language " << i;
        EXPECT_FALSE(language.Get("systemLanguage").DecodedText().empty()) << name;
        for (const char* key : {"font", "boldFont"}) {
            const JsonValue font = language.Get(key);
            // Only the bold font may be left out. Once given, it is held to the same rules as the
            // regular one: a string that names an existing file.
            if (font.IsNone() && std::string(key) == "boldFont") continue;
            EXPECT_TRUE(font.IsString()) << name << " has no " << key;
            EXPECT_TRUE(engine::Files::Exists(AssetPath("fonts/" + font.DecodedText())))
                << name << ": " << key << " \"" << font.DecodedText() << "\" is not in assets/fonts";
        }
    }
}

}  // namespace
}  // namespace content_test
