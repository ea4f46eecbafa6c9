#pragma once
// Maps the platform's key codes to engine keys (platform module only).

#include <cstdint>

#include "engine/input/Key.hpp"

namespace engine {

// Key::None for keys the engine does not name.
Key KeyFromSdl(std::int32_t sdlKeycode);

}  // namespace engine
