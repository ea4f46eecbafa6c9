// The configuration checker: what the code relies on and a configuration lacks.

#include <cstdio>

#include "CatalogueTestSupport.hpp"
#include "data/ConfigChecker.hpp"

namespace catalogue_test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Runs the configuration checker over fixture text that is whole, edited or stripped down, and
// compares the report's load error, missing list and printed summary. Edits swap an exact piece of
// text, so a test changes one detail and leaves the rest of the document as it was. One test holds
// the check to leaving Items::instance alone. The last two go through files: the command's exit
// codes, then the shipped configuration, whose test is skipped when the file is absent.
class ConfigCheckerTest : public CatalogueTest {};

TEST_F(ConfigCheckerTest, TheFixtureHasEverythingTheCodeNeeds) {
    const ConfigChecker::Report report = ConfigChecker::Run(FixturePath("catalogue.json"));
    EXPECT_TRUE(report.ok()) << report.ToString();
    EXPECT_THAT(report.missing, IsEmpty());
    EXPECT_THAT(report.ToString(), HasSubstr("nothing missing"));
}

// Eight edits give nine entries, because the machine gun is reported twice: once as a fixed id and
// once as an entry of market list 159. The ids are changed, not removed, so the records stay well
// formed, the load succeeds and loadError stays empty.
TEST_F(ConfigCheckerTest, ReportsEachFixedIdListAndLocationThatIsMissing) {
    std::string text = FixtureText();
    text = Replace(text, R"({"id": 704,)", R"({"id": 7004,)");  // the troop slots list
    text = Replace(text, R"({"id": 59,)", R"({"id": 5900,)");   // the machine gun, also listed in 159
    text = Replace(text, R"({"id": 291,)", R"({"id": 2910,)");  // a gift crate, also listed in 287
    text = Replace(text, R"("sf": "coldwar_wins")", R"("sf": "")");
    text = Replace(text, R"("lt": "LOCATION_4")", R"("lt": "LOCATION_5")");
    text = Replace(text, R"({"id": 1402,)", R"({"id": 1403,)");  // a quest of list 707
    // A first level that asks for 10 experience instead of 0 is reported, although its record is
    // still there.
    text = Replace(text, R"("rxp": 0)", R"("rxp": 10)");
    text = Replace(text, R"("name": "RATE_APP_REWARD")", R"("name": "RATE_REWARD")");

    const ConfigChecker::Report report = ConfigChecker::Check(text, "edited");
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(report.loadError.empty()) << report.loadError;
    EXPECT_THAT(
        report.missing,
        UnorderedElementsAre(HasSubstr("market list 704"), HasSubstr("scene item 59 (machine gun)"),
                             HasSubstr("scene item 59 (listed in market list 159)"), HasSubstr("crate 291"),
                             HasSubstr("preference key (\"C/sf\") of location 448"),
                             HasSubstr("location of the type LOCATION_4"),
                             HasSubstr("quest 1402 (listed in market list 707)"),
                             HasSubstr("first player level"), HasSubstr("\"RATE_APP_REWARD\"")));
    EXPECT_THAT(report.ToString(), HasSubstr("9 missing"));
}

// The load gives up at the first absent group, SHOP, and logs one error, yet the report also names
// OTHER_GAMES: finding absent groups must not depend on how far the load got.
TEST_F(ConfigCheckerTest, ReportsEveryMissingGroupWhenTheLoadStops) {
    LogCapture log;
    std::string text = FixtureText();
    text = Replace(text, "\"SHOP\"", "\"SHOPS\"");
    text = Replace(text, "\"OTHER_GAMES\": {", "\"GAMES\": {");
    const ConfigChecker::Report report = ConfigChecker::Check(text);
    EXPECT_THAT(report.loadError, HasSubstr("\"SHOP\""));
    EXPECT_THAT(report.missing, UnorderedElementsAre("group \"SHOP\"", "group \"OTHER_GAMES\""));
    EXPECT_THAT(report.ToString(), HasSubstr("load error"));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

// The walk of the tree stops at a malformed group; the groups after it are still there.
TEST_F(ConfigCheckerTest, AMalformedGroupDoesNotMakeTheGroupsAfterItMissing) {
    LogCapture log;
    std::string text = FixtureText();
    // The search text spans a line break and its indentation, so it depends on the layout of the
    // fixture file.
    text = Replace(text, "\"SCENE_ITEMS\": {\n              \"items\": [", "\"SCENE_ITEMS\": {\"things\": [");
    text = Replace(text, "\"QUEST_ITEMS\"", "\"QUESTS\"");
    const ConfigChecker::Report report = ConfigChecker::Check(text);
    EXPECT_THAT(report.loadError, HasSubstr("the group \"SCENE_ITEMS\" has no \"items\" list"));
    EXPECT_THAT(report.missing, UnorderedElementsAre("group \"QUEST_ITEMS\""));
}

TEST_F(ConfigCheckerTest, LeavesTheGamesCatalogueCurrent) {
    ASSERT_TRUE(LoadFixture());
    LogCapture log;
    // An empty groups list makes the load fail, so this also covers a check that ends early. Both
    // the pointer and a value read through it must still be the fixture's.
    ConfigChecker::Check(R"({"groups": []})");
    EXPECT_EQ(Items::instance, items.get());
    EXPECT_EQ(Items::instance->GetResourceItem(148)->initialCount, 100);
}

TEST_F(ConfigCheckerTest, CommandExitCodes) {
    LogCapture quiet;  // the unreadable file's warning
    const std::string broken = ::testing::TempDir() + "catalogue_checker_broken.json";
    // This document parses and its ROOT has both lists, so the file is readable and the tree
    // valid. It lacks the groups below ROOT, which is what separates exit code 1 from 2.
    ASSERT_TRUE(
        engine::Files::WriteAllText(broken, R"({"groups": [{"ROOT": {"items": [], "subgroups": []}}]})"));

    ::testing::internal::CaptureStdout();
    const int fixture = RunConfigCheckCommand(FixturePath("catalogue.json"));
    const int lacking = RunConfigCheckCommand(broken);
    const int unreadable = RunConfigCheckCommand(::testing::TempDir() + "no_such_configuration.json");
    // One capture spans the three runs, so the text holds their output together.
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(fixture, 0);
    EXPECT_EQ(lacking, 1);
    EXPECT_EQ(unreadable, 2);
    EXPECT_THAT(out, HasSubstr("nothing missing"));
    EXPECT_THAT(out, HasSubstr("missing: group \"RESOURCE_ITEMS\""));
    EXPECT_THAT(out, HasSubstr("the file cannot be read: No such file or directory"));
    std::remove(broken.c_str());
}

// The shipped configuration must hold everything the code relies on.
TEST_F(ConfigCheckerTest, TheShippedConfigurationIsComplete) {
    const std::string path = std::string(LANEWAR_SOURCE_ASSETS) + "/config/game_data.json";
    if (!engine::Files::Exists(path)) GTEST_SKIP() << "no shipped configuration at " << path;
    const ConfigChecker::Report report = ConfigChecker::Run(path);
    EXPECT_TRUE(report.ok()) << report.ToString();
}

}  // namespace
}  // namespace catalogue_test
