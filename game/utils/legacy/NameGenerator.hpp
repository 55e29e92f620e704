#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Torvane::Utils {

// Proposes a random first name for a male or female character.
class NameGenerator {
public:
    // 100 distinct names each, none in both tables.
    static const std::array<std::string_view, 100> s_maleNames;
    static const std::array<std::string_view, 100> s_femaleNames;

    // Drawn with the app's shared generator.
    static std::string GenerateMaleName();
    static std::string GenerateFemaleName();
};

}  // namespace Torvane::Utils
