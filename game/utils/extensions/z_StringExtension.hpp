#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

// Operations on texts; the text comes first. An absent text is a null pointer where a test
// names absence.
namespace z_StringExtension {

bool IsNullOrEmpty(const std::string* text);
bool IsNotNullOrNotEmpty(const std::string* text);

// UTF-8 without a byte-order mark.
std::vector<uint8_t> GetBytes(std::string_view text);
// Invalid sequences become U+FFFD; a leading byte-order mark stays.
std::string ToStringFromBytes(const std::vector<uint8_t>& bytes);

// Every occurrence of `value` removed; throws std::invalid_argument for an empty `value`.
std::string Remove(std::string_view text, std::string_view value);
std::string RemoveSuffix(std::string_view text, std::string_view suffix);
std::string RemovePrefix(std::string_view text, std::string_view prefix);
std::string FixDirectorySeparators(std::string_view path);

// An HTML colour ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name); magenta with a
// logged warning when the text does not parse.
engine::Color HexToColor(std::string_view text);

}  // namespace z_StringExtension
