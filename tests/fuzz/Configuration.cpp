// The game-data configuration, loaded by the catalogue as at start-up (Items::LoadConfigs over the
// configuration text), then checked the way --check-config does, which reaches the look-ups the game
// makes.
//
// A load either builds every table, calling back once with no load error, or stops with one load
// error and no call back.

#include <filesystem>
#include <string>

#include "FuzzSupport.hpp"
#include "data/ConfigChecker.hpp"
#include "data/Items.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

namespace {

struct Outcome {
    bool loaded = false;
    int callbacks = 0;
    std::string error;
};

Outcome Load(std::string_view text) {
    engine::TestHost host;
    Items items(false);
    items.appConfig = std::string(text);
    Outcome outcome;
    items.LoadConfigs([&] { ++outcome.callbacks; });
    outcome.loaded = items.isLoaded();
    outcome.error = items.loadError();

    ConfigChecker::Report report;
    report.source = "fuzz";
    ConfigChecker::Check(items, report);
    fuzz::Require(report.loadError == outcome.error, "the checker reports another load error");
    fuzz::Require(!report.ToString().empty(), "the checker's report is empty");
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    // No wave graphs: the load reads them from the streaming-assets folder, and that is another target.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "lanewar-fuzz-no-assets";
    std::filesystem::create_directories(empty);
    engine::Files::SetStreamingAssetsPath(empty.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const Outcome outcome = Load(text);
    fuzz::Require(outcome.callbacks == (outcome.loaded ? 1 : 0),
                  "a load that " + std::string(outcome.loaded ? "built" : "stopped") + " called back " +
                      std::to_string(outcome.callbacks) + " times");
    fuzz::Require(outcome.loaded == outcome.error.empty(),
                  outcome.loaded ? "a load that built reports \"" + outcome.error + "\""
                                 : std::string("a load that stopped gives no reason"));
    return 0;
}
