#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::eventsocket {

// Stores why a parse failed in *error (when asked for) and yields the empty result.
inline std::nullopt_t FailParse(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace engine::eventsocket
