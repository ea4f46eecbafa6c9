#pragma once
// Small WAV files for audio tests: a mono 16-bit PCM square wave, quiet, of a given length.

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace test_support {

namespace wav_detail {
inline void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace wav_detail

// Writes `seconds` of sound at `rate` samples a second to `file`, making its folder.
inline void WriteWav(const std::filesystem::path& file, double seconds, std::uint32_t rate = 22050) {
    using wav_detail::PutLe;
    std::filesystem::create_directories(file.parent_path());
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    PutLe(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);  // fmt chunk size
    PutLe(out, 1, 2);   // PCM
    PutLe(out, 1, 2);   // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);         // block align
    PutLe(out, 16, 2);        // bits per sample
    out.write("data", 4);
    PutLe(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        PutLe(out, (i / 25) % 2 ? 0x0400 : 0xFC00, 2);
}

}  // namespace test_support
