/*
 * Turns text into JSON, raising a failed parse as an exception with the parser's reason; the byte
 * overload views its buffer as characters without copying and forwards.
 */
#include "game/utils/files/RecordJson.hpp"

namespace record_json {

engine::Json Parse(std::string_view text) {
    std::string error;
    std::optional<engine::Json> json = engine::ParseJson(text, &error);
    if (!json) throw std::runtime_error("The text is not JSON: " + error);
    return std::move(*json);
}

engine::Json Parse(std::span<const uint8_t> utf8) {
    return Parse(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

}  // namespace record_json
