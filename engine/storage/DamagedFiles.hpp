#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"

namespace engine::files {

// Copies a file that could not be read into `folder` as "<copyName>.damaged" (or ".damaged-2", ...,
// never replacing an earlier copy), so that the next write of the original cannot destroy it.
// The copy's path, or nullopt with `error`.
std::optional<Path> KeepDamagedCopy(const Path& file, const Path& folder, std::string_view copyName,
                                    std::string* error = nullptr);

}  // namespace engine::files
