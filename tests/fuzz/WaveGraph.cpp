// A wave-graph file: "_wave_config/<mission>.txt" in the streaming-assets folder, read into the
// catalogue's table at start-up and handed to the battle as text.
//
// The table holds each file's text exactly as it is on disk, for the missions whose file exists, and
// the text then reads as JSON exactly when it is JSON, as json_text checks in general (the graph files
// make a corpus of their own).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.hpp"
#include "JsonGrammar.hpp"
#include "common/JsonValue.hpp"
#include "data/Items.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

namespace {

std::filesystem::path assets;

constexpr int kMission = 7;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    std::error_code error;
    std::filesystem::path base = "/dev/shm";  // in memory when the system has it: 1,000 look-ups a load
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    assets = base / ("lanewar-fuzz-wave-graph-" + std::to_string(getpid()));
    std::filesystem::create_directories(assets / "_wave_config");
    engine::Files::SetStreamingAssetsPath(assets.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    {
        std::ofstream out(assets / "_wave_config" / (std::to_string(kMission) + ".txt"),
                          std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    // The table is read at every load, whatever becomes of the configuration: here there is none.
    engine::TestHost host;
    Items items(false);
    items.LoadConfigs({});

    const std::optional<std::string> graph = items.GetWaveConfig(kMission);
    fuzz::Require(graph.has_value(), "the table lacks the mission's graph");
    fuzz::Require(*graph == text, "the table holds another text than the file: " + fuzz::Excerpt(*graph));
    for (int mission = 1; mission <= Items::kWaveConfigCount; ++mission)
        if (mission != kMission)
            fuzz::Require(!items.GetWaveConfig(mission), "the table has a graph never written");

    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const fuzz::JsonShape shape = fuzz::CheckJson(body);
    const JsonValue document = JsonValue::Parse(*graph);
    fuzz::Require(document.IsNone() == !(shape.valid && shape.depth <= 512),
                  "the graph reads as JSON when it is not, or the other way round: " + fuzz::Excerpt(text));
    if (!document.IsNone())
        fuzz::Require(document.ToString() == shape.compact, "the graph does not write back as it was read");
    return 0;
}
