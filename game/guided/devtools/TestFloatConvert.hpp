#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"

namespace _Test {

// How a culture writes numbers: its decimal and group separators.
struct NumberCulture {
    char decimalSeparator = '.';
    char groupSeparator = ',';
};

// Parses "0,2" in the app's culture, the invariant culture and "id-ID", and prints each result.
class TestFloatConvert : public engine::Behaviour {
public:
    static constexpr const char* kSample = "0,2";
    static constexpr NumberCulture kAppCulture{'.', ','};
    static constexpr NumberCulture kInvariant{'.', ','};
    static constexpr NumberCulture kIndonesian{',', '.'};

    // A number with group separators allowed in its whole part; none when the text is not one.
    static std::optional<float> Parse(std::string_view text, NumberCulture culture);
    // The value, or "Can't parse", per culture in that order; each is also logged.
    std::vector<std::string> Convert() const;
};

}  // namespace _Test
