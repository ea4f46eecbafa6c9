// A wave-graph file: "_wave_config/<mission>.txt" in the streaming-assets folder, read into the
// catalogue's table at start-up and read by the wave-graph player when the battle starts.
//
// The table holds each file's text exactly as it is on disk, for the missions whose file exists. The
// player reads a document exactly when it is JSON; what it reads, written again and read back, is the
// same list of nodes (a number that is not finite is written as 0, so a graph holding one comes back
// with 0 there), and from then on the written text does not change.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.hpp"
#include "JsonGrammar.hpp"
#include "battle/WaveGraphPlayerController.hpp"
#include "data/Items.hpp"
#include "engine/storage/Files.hpp"
#include "engine/testing/TestHost.hpp"

namespace {

using Node = WaveGraphPlayerController::Node;

std::filesystem::path assets;

constexpr int kMission = 7;

bool AllFinite(const std::vector<Node>& nodes) {
    for (const Node& node : nodes)
        if (!std::isfinite(node.offensiveness)) return false;
    return true;
}

std::vector<Node> ReadBack(const std::vector<Node>& nodes, std::string& written) {
    written = WaveGraphPlayerController::WriteDocument(nodes).ToString();
    std::string error;
    const auto back = WaveGraphPlayerController::ReadDocument(written, error);
    fuzz::Require(back.has_value(),
                  "the player cannot read the graph it wrote (" + error + "): " + fuzz::Excerpt(written));
    return *back;
}

void CheckPlayerReading(std::string_view text) {
    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const fuzz::JsonShape shape = fuzz::CheckJson(body);

    std::string error;
    const auto nodes = WaveGraphPlayerController::ReadDocument(text, error);
    if (!nodes) {
        fuzz::Require(!error.empty(), "a graph the player does not read gives no reason");
        return;
    }
    fuzz::Require(shape.valid && shape.depth <= 512,
                  "the player read a graph that is not JSON: " + fuzz::Excerpt(text));
    std::string once, twice;
    const std::vector<Node> first = ReadBack(*nodes, once);
    if (AllFinite(*nodes))
        fuzz::Require(first == *nodes, "writing the graph and reading it back changed a node");
    const std::vector<Node> second = ReadBack(first, twice);
    fuzz::Require(second == first && twice == once,
                  "a written graph does not read and write back the same: " + fuzz::Excerpt(once) +
                      " became " + fuzz::Excerpt(twice));
}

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

    CheckPlayerReading(*graph);
    return 0;
}
