#pragma once
// Checks a game-data configuration against what the code relies on: the groups of the load order, the
// single tuning values, and the fixed item ids, market lists, locations, crates and dialogues that the
// game names in code. Everything the configuration lacks is reported, one line each, so a new or
// edited configuration can be checked before the game runs on it.

#include <string>
#include <string_view>
#include <vector>

class Items;

class ConfigChecker {
public:
    struct Report {
        std::string source;                // what was checked (a file path, or "text")
        std::string loadError;             // why the catalogue could not be built; empty when it was
        std::vector<std::string> missing;  // what the code relies on and the configuration lacks
        bool unreadable = false;           // the file could not be read at all

        // Nothing missing and the catalogue built.
        bool ok() const { return loadError.empty() && missing.empty(); }
        // The report as text: a heading line, then the load error and the missing things, one a line.
        std::string ToString() const;
    };

    // Reads the file and checks it.
    static Report Run(const std::string& path);
    // Checks a document's text.
    static Report Check(std::string_view text, std::string source = "text");
    // Checks a built (or partly built) catalogue; `report.loadError` is taken from it.
    static void Check(const Items& catalogue, Report& report);
};

// The host option "--check-config FILE": prints the report to standard output, and what was logged
// meanwhile that the report does not say to standard error, each line once. Returns 0 when nothing is
// missing, 1 when something is (or the catalogue cannot be built from the file), 2 when the file
// cannot be read.
int RunConfigCheckCommand(const std::string& path);
