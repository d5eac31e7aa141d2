/*
 * Passes text to and from SDL's clipboard once SDL's video subsystem is up.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace jv {

bool SetClipboardText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    // The copy adds the terminating null that a string_view may lack.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace jv
