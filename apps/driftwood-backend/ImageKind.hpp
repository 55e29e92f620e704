#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftwood_backend {

// "image/png" or "image/jpeg" by the bytes' own signature; nothing for anything else.
std::optional<std::string> ImageContentType(std::string_view bytes);

}  // namespace driftwood_backend
