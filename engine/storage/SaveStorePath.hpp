#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A save-store path: a file relative to the store's folder, then tags in query form, joined by '&':
// "encrypt=true" (or false) and "tag=NAME" for one named entry of a file that holds several.
//   "Saves/prefs.save?encrypt=true&tag=creativeMode"
struct SaveStorePath {
    std::string file;
    bool encrypt = false;
    std::optional<std::string> tag;
};

// nullopt (with `error`) for an empty file, an unknown or malformed tag, or an empty entry name.
std::optional<SaveStorePath> ParseSaveStorePath(std::string_view path, std::string* error = nullptr);

}  // namespace engine
