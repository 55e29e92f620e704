/*
 * Tests the form of a link as plain text and hands only links that pass to SDL.
 */
#include "engine/window/WebLinks.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"

namespace engine::window {

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // Without the cast, bytes above 0x7F would be negative where char is signed, and fail.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F;
    });
    return printable && !rest.empty() && rest.front() != '/';
}

void OpenWebLink(std::string_view url) {
    if (!IsWebLink(url)) {
        LogWarning("Not opened: '" + std::string(url) + "' is not a web link");
        return;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        LogWarning(std::string("The system browser did not open the link: ") + SDL_GetError());
}

}  // namespace engine::window
