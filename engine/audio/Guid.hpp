#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier; its text form is 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12
// separated by hyphens, the bytes in order.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    bool IsNull() const;
    std::string ToString() const;
    // Empty for text that is not of that form (either case of digits is accepted).
    static std::optional<Guid> Parse(std::string_view text);

    auto operator<=>(const Guid&) const = default;
};

struct GuidHash {
    size_t operator()(const Guid& guid) const;
};

}  // namespace engine
