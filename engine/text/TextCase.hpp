#pragma once

#include <string>
#include <string_view>

namespace engine {

// Unicode case mapping of UTF-8 text by the rules of a language ("tr", "pt-BR", "en"; empty: the
// root rules). Text that is not valid UTF-8 comes back unchanged.
std::string ToLowerCase(std::string_view utf8, std::string_view languageCode);
// Every word's first letter in title case and its other letters in lower case.
std::string ToTitleCase(std::string_view utf8, std::string_view languageCode);

}  // namespace engine
