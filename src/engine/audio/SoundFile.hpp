#pragma once
// Sound files of the sounds folder: finding a clip's file by name and reading its playing time without
// decoding it (for the null back end). Used inside the audio module only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sound_file {

// A clip name is a relative path without extension: letters, digits, '_', '-', '.', ' ' and '/'
// between non-empty parts; no "." or ".." part, no leading '/'. Anything else is refused so a name
// can never reach outside the sounds folder.
bool IsValidName(std::string_view name);

// The file of `name` in `folder`: name + ".wav", else name + ".ogg"; empty when neither exists or the
// name is not valid.
std::optional<std::filesystem::path> Find(const std::filesystem::path& folder, std::string_view name);

// Names (relative, '/'-separated, without extension) of every .wav and .ogg file below `folder`,
// sorted, each once.
std::vector<std::string> ListNames(const std::filesystem::path& folder);

// Playing time in seconds of a PCM WAV file (from its header) or an Ogg Vorbis file (last granule
// position over the sample rate). 0 when the file cannot be read or is of another kind.
float ProbeLength(const std::filesystem::path& file);

}  // namespace engine::sound_file
