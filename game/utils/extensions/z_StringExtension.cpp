/*
 * Text helpers that return new strings and leave their input untouched. Conversions to and from
 * bytes both pass through the same UTF-8 sanitising, so invalid sequences do not survive either
 * direction.
 */
#include "game/utils/extensions/z_StringExtension.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/serial/Utf8.hpp"

namespace z_StringExtension {

bool IsNullOrEmpty(const std::string* text) {
    // The null test must come first, since it guards the dereference.
    return !text || text->empty();
}

bool IsNotNullOrNotEmpty(const std::string* text) {
    return !IsNullOrEmpty(text);
}

std::vector<uint8_t> GetBytes(std::string_view text) {
    const std::string valid = engine::SanitizeUtf8(text);
    return {valid.begin(), valid.end()};
}

std::string ToStringFromBytes(const std::vector<uint8_t>& bytes) {
    return engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Remove(std::string_view text, std::string_view value) {
    // An empty `value` would be found at every position without advancing `at`, and the loop below
    // would not end.
    if (value.empty()) throw std::invalid_argument("Remove: the text to remove is empty");
    std::string result;
    for (size_t at = 0;;) {
        const size_t found = text.find(value, at);
        // Copies the piece before the match, or the whole rest when there is none. The result is
        // not searched again: removing "ab" from "aabb" leaves "ab".
        result += text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at);
        if (found == std::string_view::npos) return result;
        at = found + value.size();
    }
}

std::string RemoveSuffix(std::string_view text, std::string_view suffix) {
    // One occurrence is removed at most: "a.x.x" without ".x" is "a.x".
    if (!suffix.empty() && text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return std::string(text);
}

std::string RemovePrefix(std::string_view text, std::string_view prefix) {
    if (!prefix.empty() && text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string FixDirectorySeparators(std::string_view path) {
    std::string fixed(path);
    std::replace(fixed.begin(), fixed.end(), '\\', '/');
    return fixed;
}

engine::Color HexToColor(std::string_view text) {
    engine::Color color;
    if (engine::TryParseHtmlColor(text, color)) return color;
    // Text that does not parse is reported and answered with magenta, so callers get a usable
    // colour and no exception from here.
    engine::LogWarning("Can not parse hex color " + std::string(text));
    return engine::color::magenta;
}

}  // namespace z_StringExtension
