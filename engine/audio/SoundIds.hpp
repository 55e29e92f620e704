#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "engine/audio/Guid.hpp"

namespace engine {

// A parameter of a sound event: two 32-bit words.
struct ParameterId {
    uint32_t data1 = 0;
    uint32_t data2 = 0;

    auto operator<=>(const ParameterId&) const = default;
};

// Ids derive from paths alone (the leading bytes of the SHA-256 of the text), so a table of ids
// written once stays valid for as long as the paths do.
Guid EventIdFromPath(std::string_view eventPath);
ParameterId ParameterIdFromName(std::string_view eventPath, std::string_view parameterName);

}  // namespace engine
