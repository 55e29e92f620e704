#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace chat_text {

// Characters (code points) of UTF-8 text.
int32_t CharacterCount(std::string_view text);
// The first `count` characters.
std::string FirstCharacters(std::string_view text, int32_t count);
// The text of a log line's key in the current language.
std::string Localized(const std::string& key);

}  // namespace chat_text
