#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"

namespace engine::files {

// The full path of `relative` inside `root`. The name may hold subfolders ('/' separated); an empty
// name is the root itself. An absolute name, a ".." segment or a result outside the root is refused,
// and so is a path through a symbolic link that leads outside the root or nowhere.
std::optional<Path> ResolveInside(const Path& root, std::string_view relative, std::string* error = nullptr);

}  // namespace engine::files
