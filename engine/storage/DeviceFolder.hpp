#pragma once

#include <string_view>

#include "engine/storage/Files.hpp"

namespace engine {

// The folder of the persistent data folder that holds what belongs to this installation rather than
// to a player: keys, preferences, copies of damaged files.
inline constexpr std::string_view kDeviceFolderName = "Game";

inline files::Path DeviceFolderOf(std::string_view persistentDataPath) {
    return files::Path(persistentDataPath) / kDeviceFolderName;
}

}  // namespace engine
