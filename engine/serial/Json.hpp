#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Objects keep their members in insertion order, so written files follow the declared field order.
using Json = nlohmann::ordered_json;

struct JsonWriteOptions {
    bool indented = false;   // two spaces per level, one member or element per line
    bool writeNulls = true;  // false leaves out null object members at every depth (array elements stay)
};

// Text as the reference .NET writer produces it; numbers are laid out as JsonNumbers.hpp describes.
// Strings with invalid UTF-8 are written with U+FFFD in place of each bad byte.
std::string WriteJson(const Json& value, const JsonWriteOptions& options = {});

// Documents nested deeper than this are refused by ParseJson().
inline constexpr int kMaxJsonDepth = 512;

// Parses one JSON document, skipping a leading UTF-8 byte-order mark. Never throws: on failure it
// returns nullopt and describes the problem (with line and column) in `error`.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
