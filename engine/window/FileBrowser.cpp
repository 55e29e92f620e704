/*
 * Turns a file's path into a percent-encoded link to its folder and has SDL open it. FolderLinkOf
 * does the checking and encoding, and its empty result is what makes ShowFileInBrowser refuse.
 */
#include "engine/window/FileBrowser.hpp"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine::window {

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FolderLinkOf(std::string_view filePath) {
    std::error_code error;
    // Made absolute first, since a bare "save.txt" has no parent folder to link to.
    const std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(filePath), error);
    if (error || !std::filesystem::is_regular_file(file, error)) return {};
    std::string link = "file://";
    for (const char c : file.parent_path().string()) {
        const auto u = static_cast<unsigned char>(c);
        if (Unreserved(u)) {
            link += c;
        } else {
            // Room for a percent sign, two digits and the terminator: a space becomes "%20". The
            // unsigned cast keeps byte 0xC3 at "%C3" instead of a sign-extended value.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", u);
            link += escaped;
        }
    }
    return link;
}

void ShowFileInBrowser(std::string_view filePath) {
    const std::string link = FolderLinkOf(filePath);
    if (link.empty()) {
        LogWarning("Not shown: '" + std::string(filePath) + "' is not a file");
        return;
    }
    if (SDL_OpenURL(link.c_str()) != 0)
        LogWarning(std::string("The system file browser did not open: ") + SDL_GetError());
}

}  // namespace engine::window
