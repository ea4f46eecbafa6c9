/*
 * Checks that a game configuration holds the groups, items and records listed in the tables below,
 * and writes the result as a report. Run reads the file and hands its text to Check, which builds
 * a temporary catalogue and passes it to the second Check; that one collects the missing entries.
 * RunConfigCheckCommand wraps Run for the command line and turns the report into output and an
 * exit code. Group names are checked even after a failed load, single records only when the
 * catalogue is loaded. Items::instance is shared with the rest of the program, so it is put back
 * after the temporary catalogue is gone.
 */
#include "data/ConfigChecker.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <unordered_set>

#include "data/Items.hpp"
#include "engine/core/Log.hpp"

namespace {

// Start of the load error for a file that could not be read; the reason follows after a colon.
constexpr const char* kUnreadable = "the file cannot be read";

// An id the check looks up directly. `role` only goes into the report and has no part in the
// lookup.
struct FixedId {
    int id;
    const char* role;
};

// Groups are reported in this order. A name counts as present at any depth of the group tree, not
// just at the top.
const char* const kLoadOrderGroups[] = {
    "RESOURCE_ITEMS",
    "BOOSTER_PACKS",
    "BOOSTER_2X_ATTACK_LEVELS",
    "BOOSTER_2X_PRODUCTION_LEVELS",
    "BOOSTER_SHIELD_LEVELS",
    "SCENE_ITEMS",
    "PLAYER_LEVEL",
    "UNIT_LEVEL",
    "BOSS_LEVEL",
    "MISSIONS",
    "TUTORIALS",
    "MARKET",
    "DAILY_REWARDS",
    "LOCAL_NOTIFICATION",
    "DIALOGUES",
    "BOSSES",
    "LOCATIONS",
    "GAME_CONFIGS",
    "PROJECTILES",
    "SHOP",
    "CRATES",
    "OTHER_GAMES",
    "SLOTS",
    "QUEST_ITEMS",
};

// Items looked up by name, not by id, inside the group GAME_CONFIGS.
const char* const kGameConfigNames[] = {
    "MONEY_RESOURCE_BONUS_THRESHOLD_L",
    "MISSION_COST",
    "COURAGE_REWARD_AD_REWARD",
    "SPIN_WHEEL_COST",
    "MAX_UNITS_COUNTS",
    "MISSIONS_COUNT",
    "GET_REWARD_BY_AD_MULTIPLYER",
    "OTHER_GAMES_OPEN_REWARD",
    "RATE_APP_REWARD",
    "SHARE_APP_REWARD",
};

const FixedId kResources[] = {
    {148, "coins"}, {151, "courage points"}, {152, "rage points"}, {155, "experience"},
    {257, "fuel"},  {272, "cash"},           {274, "real cash"},   {719, "quest-streak token"},
};

const FixedId kBoosterPacks[] = {
    {106, "2x production"},
    {107, "shield"},
    {108, "2x attack"},
    {658, "reinforcement"},
};

const FixedId kSceneItems[] = {
    {56, "soldier (avatar)"},
    {57, "officer"},
    {58, "sniper"},
    {59, "machine gun"},
    {60, "flamethrower (avatar, reinforcement)"},
    {66, "gas"},
    {68, "gas mask"},
    {73, "stationary enemy"},
    {75, "stationary enemy"},
    {76, "artillery"},
    {90, "stationary enemy"},
    {115, "stationary enemy"},
    {141, "aircraft"},
    {153, "money bonus"},
    {195, "grenade"},
    {250, "item 250 (placed at ground level; avatar)"},
    {252, "reinforcement unit"},
    {259, "default truck"},
    {263, "granted unit (reinforcement, wave-graph wait)"},
    {264, "reinforcement unit"},
    {295, "reinforcement-booster unit"},
    {297, "pillbox (early unlock)"},
    {348, "spy (early unlock)"},
    {349, "time bomb"},
    {408, "early-unlock unit"},
    {410, "mortar infantry (early unlock)"},
    {411, "bomber (granted)"},
    {706, "boss base"},
};

// The role is only a label here: the check finds the record by id and does not compare its type
// with this name. The types have a separate check of their own.
const FixedId kLocations[] = {
    {445, "LOCATION_1"},  {446, "LOCATION_2"}, {448, "COLDWAR"},
    {449, "INTENSE_WAR"}, {450, "LOCATION_3"}, {627, "LOCATION_4"},
};

// All of these lists must exist. For seven of them (159, 223, 260, 451, 544, 704, 707) the members
// are checked too, so an id given to CheckListMembers should also stand here, where its absence is
// reported.
const FixedId kMarketLists[] = {
    {159, "the player's unit roster"},
    {223, "the bosses"},
    {260, "the trucks"},
    {265, "the enemy units"},
    {285, "the shop set offered when cash runs short"},
    {287, "the crates sold in the shop"},
    {308, "the shop deals"},
    {350, "a shop set of the shop window"},
    {451, "the booster packs"},
    {544, "the seven-day rewards"},
    {644, "the other-games entries"},
    {664, "the boosters sold in the shop"},
    {696, "the shop set offered when coins or fuel run short"},
    {704, "the troop slots"},
    {707, "the quests"},
};

const FixedId kCrates[] = {{291, "gift crate of every 10th mission"},
                           {292, "gift crate of every 20th mission"},
                           {535, "gift crate of every 50th mission"}};

const FixedId kDialogues[] = {{269, "lines of the player's units"}, {271, "lines of the enemy units"}};

// Indexed by the numeric value of Data::LocationType, so the order must follow that enum;
// otherwise the report names the wrong type.
const char* const kLocationTypeNames[] = {"LOCATION_1", "COLDWAR",    "INTENSE_WAR",
                                          "LOCATION_2", "LOCATION_3", "LOCATION_4"};

// Every group name of the document's tree, however far a load got: a walk that tolerates what the
// loader stops at, so one malformed group does not make the groups after it look missing.
void CollectGroupNames(const JsonValue& holder, std::unordered_set<std::string>& names) {
    // A holder maps group names to groups, and a group's "subgroups" is an array of further
    // holders. {"A": {"subgroups": [{"B": {}}]}} adds A, then B; the recursion ends at a group
    // without subgroups.
    for (const JsonValue::Member& member : holder.Members()) {
        names.insert(member.key);
        const JsonValue subgroups = member.value.Get("subgroups");
        for (const JsonValue& child : subgroups.Elements())
            CollectGroupNames(child, names);
    }
}

// For example "crate 291 (gift crate of every 10th mission)".
std::string Describe(const char* kind, const FixedId& fixed) {
    return std::string(kind) + " " + std::to_string(fixed.id) + " (" + fixed.role + ")";
}

// Every id of a market list must have a record of the kind the code looks it up in.
template <class Lookup>
void CheckListMembers(const Items& catalogue, int listId, const char* kind, Lookup has,
                      std::vector<std::string>& missing) {
    const auto list = catalogue.GetMarketItem(listId);
    // No line for a missing list here: the pass over kMarketLists has already reported it.
    if (!list) return;
    std::set<int> reported;
    for (const int id : list->GetItems()) {
        // The insert runs only for an id without a record and fails the second time, so a list 5,
        // 9, 5 with no record for 5 gives one line.
        if (has(id) || !reported.insert(id).second) continue;
        missing.push_back(std::string(kind) + " " + std::to_string(id) + " (listed in market list " +
                          std::to_string(listId) + ")");
    }
}

}  // namespace

std::string ConfigChecker::Report::ToString() const {
    std::string text = "configuration check of " + source + ": ";
    if (ok()) return text + "nothing missing\n";
    if (!loadError.empty()) {
        text += "the catalogue cannot be built\n  load error: " + loadError + "\n";
    } else {
        // The count appears only without a load error; the missing entries themselves are listed
        // in both cases.
        text += std::to_string(missing.size()) + " missing\n";
    }
    for (const std::string& line : missing)
        text += "  missing: " + line + "\n";
    return text;
}

ConfigChecker::Report ConfigChecker::Run(const std::string& path) {
    // Read here rather than through Files, so that the reason is in the report and nowhere else.
    std::string text;
    std::string reason;
    std::error_code ec;
    // Tested before opening because on some platforms a folder opens like a file and fails only
    // when it is read. With the error code argument the query does not throw; if it fails, the
    // answer is false and the attempt to open the file supplies the reason.
    if (std::filesystem::is_directory(path, ec)) {
        reason = "it is a folder";
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            // Read straight after the failed open, before another call can change errno.
            reason = std::strerror(errno);
        } else {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) reason = "a read failed";
        }
    }
    // An empty file is not unreadable: it has no reason set and goes on to Check as an empty text.
    if (!reason.empty()) {
        Report report;
        report.source = path;
        report.loadError = std::string(kUnreadable) + ": " + reason;
        // Sets this case apart from a file that was read but has faults; the command answers it
        // with exit code 2.
        report.unreadable = true;
        return report;
    }
    return Check(text, path);
}

ConfigChecker::Report ConfigChecker::Check(std::string_view text, std::string source) {
    Report report;
    report.source = std::move(source);
    // A catalogue of its own, without remote configuration; the game's catalogue (if any) stays current.
    Items* previous = Items::instance;
    {
        Items catalogue(false);
        catalogue.BuildFromText(text);
        // Has to run inside this block, while the catalogue still exists. The report keeps its own
        // strings and outlives it.
        Check(catalogue, report);
    }
    // Restored after the block, so that neither the constructor nor the destructor of the
    // temporary catalogue has the last word on the pointer.
    Items::instance = previous;
    return report;
}

// Works from the general to the particular: group names, named items, fixed ids, members of lists,
// then the level tables and the first mission. Entries are added in that order, which is also the
// order of the report.
void ConfigChecker::Check(const Items& catalogue, Report& report) {
    report.loadError = catalogue.loadError();
    std::vector<std::string>& missing = report.missing;

    // The group tree is known once the walk of the whole tree ran, even when a later step stopped; when
    // the walk itself stopped at a malformed group, the document's own tree says which groups exist.
    std::unordered_set<std::string> present;
    for (const auto& [name, subgroups] : catalogue._groupsDictionary)
        present.insert(name);
    // Adds to the names from the dictionary, so a group known to either source counts as present.
    for (const JsonValue& holder : catalogue._config.Get("groups").Elements())
        CollectGroupNames(holder, present);
    // When no group was found at all, the 24 group names are not listed one by one.
    if (!present.empty()) {
        for (const char* group : kLoadOrderGroups)
            if (!present.contains(group)) missing.push_back(std::string("group \"") + group + "\"");
        // Asks the loader's dictionary rather than `present`: for a group seen only in the raw
        // document, a failed lookup by name would not prove that the item is missing.
        if (catalogue._groupsDictionary.contains("GAME_CONFIGS")) {
            for (const char* name : kGameConfigNames)
                if (!catalogue.GetItemByName("GAME_CONFIGS", name))
                    missing.push_back(std::string("item \"") + name + "\" of the group \"GAME_CONFIGS\"");
        }
    }
    // After a load that stopped, records may be absent merely because they were never built, so
    // looking them up would fill the report with misleading lines.
    if (!catalogue.isLoaded()) return;

    for (const FixedId& fixed : kResources)
        if (!catalogue.GetResourceItem(fixed.id)) missing.push_back(Describe("resource", fixed));
    for (const FixedId& fixed : kBoosterPacks)
        if (!catalogue.GetBoosterPackItem(fixed.id)) missing.push_back(Describe("booster pack", fixed));
    for (const FixedId& fixed : kSceneItems)
        if (!catalogue.GetSceneItemById(fixed.id)) missing.push_back(Describe("scene item", fixed));
    for (const FixedId& fixed : kMarketLists)
        if (!catalogue.GetMarketItem(fixed.id)) missing.push_back(Describe("market list", fixed));
    for (const FixedId& fixed : kCrates)
        if (!catalogue.GetCrateItem(fixed.id)) missing.push_back(Describe("crate", fixed));
    for (const FixedId& fixed : kDialogues)
        if (!catalogue.GetDialogueItem(fixed.id)) missing.push_back(Describe("dialogue", fixed));

    for (const FixedId& fixed : kLocations) {
        const auto location = catalogue.GetLocationItem(fixed.id);
        if (!location) {
            missing.push_back(Describe("location", fixed));
        } else if (location->storeField.empty()) {
            missing.push_back("the preference key (\"C/sf\") of location " + std::to_string(fixed.id));
        }
    }
    // The bound is the length of kLocationTypeNames; a new location type needs both changed. This
    // finds a type that no location carries, even when all the ids above exist.
    for (int type = 0; type < 6; ++type) {
        if (!catalogue.GetLocationItemFromLocationType(static_cast<Data::LocationType>(type)))
            missing.push_back(std::string("a location of the type ") + kLocationTypeNames[type] +
                              " (\"C/lt\")");
    }

    CheckListMembers(
        catalogue, 159, "scene item", [&](int id) { return catalogue.GetSceneItemById(id) != nullptr; },
        missing);
    // Trucks are scene items, so this list uses the same lookup as the unit roster.
    CheckListMembers(
        catalogue, 260, "scene item", [&](int id) { return catalogue.GetSceneItemById(id) != nullptr; },
        missing);
    CheckListMembers(
        catalogue, 223, "boss", [&](int id) { return catalogue.GetBossItem(id) != nullptr; }, missing);
    CheckListMembers(
        catalogue, 451, "booster pack", [&](int id) { return catalogue.GetBoosterPackItem(id) != nullptr; },
        missing);
    CheckListMembers(
        catalogue, 544, "daily reward", [&](int id) { return catalogue.GetDailyRewardItem(id) != nullptr; },
        missing);
    CheckListMembers(
        catalogue, 704, "slot", [&](int id) { return catalogue.GetSlotItem(id) != nullptr; }, missing);
    CheckListMembers(
        catalogue, 707, "quest", [&](int id) { return catalogue.GetQuestItem(id) != nullptr; }, missing);

    // The empty test comes first because front() needs an element. Only the first level is
    // examined: a requiredXP of 0 passes, 100 is reported.
    if (catalogue._playerLevelItems.empty())
        missing.push_back("a player level (group \"PLAYER_LEVEL\" is empty)");
    else if (catalogue._playerLevelItems.front()->requiredXP > 0)
        missing.push_back(
            "a first player level that needs no experience (\"C/rxp\" 0): a new player has none");
    if (catalogue._unitLevelItems.empty()) missing.push_back("a unit level (group \"UNIT_LEVEL\" is empty)");
    if (catalogue._bossLevelItems.empty()) missing.push_back("a boss level (group \"BOSS_LEVEL\" is empty)");
    if (!catalogue.GetMissionItem(1))
        missing.push_back("campaign mission 1 (an item \"CAMPAIGN_01\" of \"MISSIONS\")");
}

// Returns 0 when the report is ok, 2 when the file could not be read and 1 for any other failure.
// The report goes to standard output, the extra log lines to standard error.
int RunConfigCheckCommand(const std::string& path) {
    // The report says everything once: the lines logged meanwhile are held back, and only those it
    // does not already say (the reason a file cannot be read, a record's own complaint) go to the
    // console, on standard error.
    const bool console = engine::Debug::ConsoleEnabled();
    engine::Debug::SetConsoleEnabled(false);
    std::vector<std::string> logged;
    // The listener writes to the local `logged` by reference, so it must be removed before this
    // function returns. Plain Log lines are dropped; the other types are kept.
    const engine::ListenerId listener =
        engine::Debug::Listeners().Add([&](engine::LogType type, const std::string& line) {
            if (type != engine::LogType::Log) logged.push_back(line);
        });
    const ConfigChecker::Report report = ConfigChecker::Run(path);
    engine::Debug::Listeners().Remove(listener);
    // Puts back the setting found at the start, which may have been off already.
    engine::Debug::SetConsoleEnabled(console);

    // Only a line equal to the whole load error is left out; one that merely contains it is still
    // printed.
    for (const std::string& line : logged)
        if (line != report.loadError) std::fprintf(stderr, "%s\n", line.c_str());
    // Flushed before the report is written, so that the log lines come first when both streams go
    // to the same place.
    std::fflush(stderr);
    std::fputs(report.ToString().c_str(), stdout);
    std::fflush(stdout);
    if (report.ok()) return 0;
    return report.unreadable ? 2 : 1;
}
