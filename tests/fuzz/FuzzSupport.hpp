#pragma once
// What the fuzz targets share.
//
// Each target is one file with the libFuzzer entry point
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// and, when it needs set-up once per process, LLVMFuzzerInitialize. A target checks what must hold
// for every input with Require: a broken rule prints what broke and aborts, so libFuzzer (or the
// plain driver in FuzzDriver.cpp) reports the input as a finding. A target never relies on the
// order inputs arrive in: each input starts from the same state.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

// Stops the run when `ok` is false: prints "fuzz check failed: <what>" and aborts.
void Require(bool ok, std::string_view what);

// The input as text (any bytes).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A printable excerpt of a text for a failure message: control and non-ASCII bytes as \xNN, at most
// `limit` bytes of the text.
std::string Excerpt(std::string_view text, std::size_t limit = 200);

// Keeps the engine's log lines off the console (a fuzzed input makes many). Call once, from
// LLVMFuzzerInitialize; FUZZ_LOG=1 in the environment keeps them (to read what an input did).
void SilenceLog();

}  // namespace fuzz
