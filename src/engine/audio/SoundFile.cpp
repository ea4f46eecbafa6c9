/*
 * Maps clip names to .wav and .ogg files below a folder and back, and works out how long a file
 * plays. IsValidName() serves both directions: Find() refuses a bad name before touching the disk,
 * and ListNames() leaves out files whose names Find() would refuse. A file that cannot be found or
 * read gives an empty result or a length of 0.
 */
#include "engine/audio/SoundFile.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/core/Text.hpp"

namespace engine::sound_file {
namespace {

// Backslash, colon and non-ASCII bytes are refused too, so a part cannot hold a Windows separator
// or drive.
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ' ';
}

std::uint32_t ReadLe32(const unsigned char* p) {
    // Each byte is widened before its shift, so a high top byte cannot reach the sign bit of an
    // int. The hex bytes 44 AC 00 00 give 44100.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint64_t ReadLe64(const unsigned char* p) {
    return std::uint64_t(ReadLe32(p)) | std::uint64_t(ReadLe32(p + 4)) << 32;
}

float ProbeWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length) == nullptr) return 0.0f;
    // Only the byte count and the format are needed from here on. For 16-bit stereo at 44100 Hz a
    // second takes 176400 bytes, so 352800 bytes last 2 s.
    SDL_FreeWAV(buffer);
    const double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? float(length / bytesPerSecond) : 0.0f;
}

// Ogg pages start with "OggS"; the granule position (bytes 6..13) of the last page is the number of
// samples per channel, and the first packet (the Vorbis identification header) holds the rate.
float ProbeOgg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0.0f;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 28 || std::memcmp(data.data(), "OggS", 4) != 0) return 0.0f;
    const std::size_t segments = data[26];
    // The segment table follows the 27-byte page header, one byte per segment: with one segment
    // the packet starts at 28 and the rate lies in bytes 40 to 43.
    const std::size_t packet = 27 + segments;
    if (data.size() < packet + 16 || data[packet] != 1 || std::memcmp(&data[packet + 1], "vorbis", 6) != 0)
        return 0.0f;
    const std::uint32_t rate = ReadLe32(&data[packet + 12]);
    if (rate == 0) return 0.0f;
    // Searches backwards for the last page. The first i is size - 14, so the granule's last byte,
    // i + 13, is still inside the data; the 28-byte check above keeps the subtraction from
    // wrapping.
    for (std::size_t i = data.size() - 13; i-- > 0;) {
        if (std::memcmp(&data[i], "OggS", 4) != 0) continue;
        const std::uint64_t granule = ReadLe64(&data[i + 6]);
        if (granule == ~std::uint64_t(0)) continue;  // a page on which no packet ends
        return float(double(granule) / rate);
    }
    return 0.0f;
}

}  // namespace

bool IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    // For "ui/click" the parts start at 0 and 3; then start becomes 9, past the size of 8, and the
    // loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (!std::all_of(part.begin(), part.end(), IsNameChar)) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Find(const std::filesystem::path& folder, std::string_view name) {
    if (!IsValidName(name)) return std::nullopt;
    for (const char* extension : {".wav", ".ogg"}) {
        // The extension is appended, not replaced, so "step.1" becomes "step.1.wav".
        std::filesystem::path candidate = folder / (std::string(name) + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> ListNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    auto it = std::filesystem::recursive_directory_iterator(folder, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string extension = it->path().extension().string();
        if (extension != ".wav" && extension != ".ogg") continue;  // the extensions Find() looks for
        std::filesystem::path relative = it->path().lexically_relative(folder);
        relative.replace_extension();
        std::string name = relative.generic_string();
        // The set sorts the names and merges "a.wav" with "a.ogg".
        if (IsValidName(name)) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

float ProbeLength(const std::filesystem::path& file) {
    const std::string extension = ToLowerAscii(file.extension().string());
    if (extension == ".wav") return ProbeWav(file);
    if (extension == ".ogg") return ProbeOgg(file);
    return 0.0f;
}

}  // namespace engine::sound_file
