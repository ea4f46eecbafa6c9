/*
 * Keeps a copy of the text before trying the system clipboard, so the last text can be read back
 * even when SetText answers false.
 */
#include "engine/services/SdlClipboard.hpp"

#include <SDL.h>

#include "engine/core/Log.hpp"

namespace engine {

bool SdlClipboard::SetText(std::string_view text) {
    last_ = std::string(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Debug::Log("clipboard: no display, the text is not on the system clipboard");
        return false;
    }
    if (SDL_SetClipboardText(last_.c_str()) != 0) {
        Debug::LogWarning(std::string("clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
