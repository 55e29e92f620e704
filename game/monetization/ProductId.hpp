#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Enum.hpp"

// A purchase's product as the reports name it: the enumeration name in lower case.
template <engine::NamedEnum E>
std::string ProductId(E value) {
    std::string name = engine::EnumName(value);
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}
