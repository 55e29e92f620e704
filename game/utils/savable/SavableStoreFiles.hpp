#pragma once

#include <string>
#include <string_view>

#include "game/utils/files/z_FileSystem.hpp"

// Helpers of the savable stores for their files.
namespace savable_store_files {

// The class name without a leading "z_" and without every "Manager" and "Controller", plus ".json".
std::string FileNameForClass(std::string_view className);

// Copies a store file that could not be read into the device folder (never a synced folder) before a
// default record replaces it; the copy is named after `copyName`. Logs what it did; false when no
// copy could be made.
bool KeepAsideInDeviceFolder(const engine::files::Path& file, std::string_view copyName);

}  // namespace savable_store_files
