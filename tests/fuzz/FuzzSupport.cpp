/*
 * Gives the fuzz targets a check that aborts the process on failure, escaped excerpts for the
 * failure messages, and a way to turn the engine's console log off.
 */
#include "FuzzSupport.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"

namespace fuzz {
void Require(bool ok, std::string_view what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

std::string Excerpt(std::string_view text, std::size_t limit) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text.substr(0, limit)) {
        // A backslash is escaped too, so a literal \x41 in the input shows as \x5cx41 and is not
        // mistaken for an escaped byte.
        if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

void SilenceLog() {
    const char* keep = std::getenv("FUZZ_LOG");
    if (keep == nullptr || std::string_view(keep) != "1") engine::Debug::SetConsoleEnabled(false);
}

}  // namespace fuzz
