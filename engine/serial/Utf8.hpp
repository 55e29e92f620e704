#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Code points of UTF-8 text. Each byte that does not begin a complete, shortest-form sequence of a
// valid scalar value (not a surrogate, at most U+10FFFF) becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Bytes of the valid sequence that starts at `start` (1 to 4); 0 when the byte there does not
// begin one, in the sense of DecodeUtf8().
size_t Utf8SequenceLength(std::string_view text, size_t start);

// UTF-8 of the code points; surrogates and values past U+10FFFF are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

// `text` with every invalid byte replaced as DecodeUtf8() does; valid text comes back unchanged.
std::string SanitizeUtf8(std::string_view text);

}  // namespace engine
