#pragma once
// Helpers of the service tests: a temporary folder, raw file reads and writes, log capture.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.hpp"
#include "support/TempFolder.hpp"

namespace service_test {

using test_support::LogCapture;
using test_support::ReadRaw;
using test_support::TempFolder;
using test_support::WriteRaw;

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace service_test
