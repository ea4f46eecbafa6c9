// The preference file: whatever bytes are in it when the game opens it at start-up
// (PlayerPrefs::OpenFile).
//
// However damaged the file, the game ends up with a file store it can write: a value written is read
// back, and is still there when the file is opened again, as on the next start.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.hpp"
#include "engine/storage/PlayerPrefs.hpp"

namespace {

std::filesystem::path folder;

// A folder in memory when the system has one: every write of the store is synced.
std::filesystem::path MakeFolder() {
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    return base / ("lanewar-fuzz-preferences-" + std::to_string(getpid()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    folder = MakeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    fuzz::Require(engine::PlayerPrefs::OpenFile(file), "the game plays on without a preference file");
    // Whatever the file held can be read without harm.
    (void)engine::PlayerPrefs::GetString("nickname");
    (void)engine::PlayerPrefs::GetInt("xp");
    (void)engine::PlayerPrefs::GetFloat("music_volume");
    engine::PlayerPrefs::SetInt("fuzz_probe", 20240309);
    engine::PlayerPrefs::SetString("fuzz_text", "kept");
    fuzz::Require(engine::PlayerPrefs::GetInt("fuzz_probe") == 20240309 &&
                      engine::PlayerPrefs::GetString("fuzz_text") == "kept",
                  "a value written to the preference file does not read back");

    fuzz::Require(engine::PlayerPrefs::OpenFile(file), "the file the game wrote does not open again");
    fuzz::Require(engine::PlayerPrefs::GetInt("fuzz_probe") == 20240309 &&
                      engine::PlayerPrefs::GetString("fuzz_text") == "kept",
                  "a value written to the preference file is gone at the next start");
    engine::PlayerPrefs::SetStore(nullptr);
    std::filesystem::remove_all(folder, error);
    return 0;
}
