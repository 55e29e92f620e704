#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"

namespace Pelorin {

// The backend this run of the game uses (its address without a trailing slash); empty: none, and
// the game stays offline without a request. Per app.
const std::string& BackendUrl();
void SetBackendUrl(std::string url);

// Whether the game may talk to the address: https anywhere, plain http only on a loopback host.
// False with the reason in `why` otherwise.
bool IsAcceptableBackendUrl(std::string_view url, std::string* why = nullptr);

// The first line of "backend.url" in the data folder, trimmed; nothing when the file is missing or
// its first line is empty.
std::optional<std::string> ReadBackendUrlFile(const engine::files::Path& dataFolder);

}  // namespace Pelorin
