#pragma once

#include <string>
#include <string_view>

// The country code when the lookup found none.
inline constexpr const char* kNoCountryCode = "-1";

// The answer of the country lookup when it is two or three ASCII letters; anything else is
// kNoCountryCode with a warning, since the code is drawn as rich text and sent when signing in.
std::string CheckedCountryCode(std::string_view answer);
