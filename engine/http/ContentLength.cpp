/*
 * Reads one body length out of all Content-Length headers, splitting each value at its commas and
 * requiring the parts to agree.
 */
#include "engine/http/ContentLength.hpp"

#include <charconv>
#include <string_view>

namespace engine::http {
namespace {

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// from_chars accepts no sign or leading blank for an unsigned number and reports overflow; the end
// check refuses trailing text, so 12a gives nothing.
std::optional<uint64_t> DecimalNumber(std::string_view text) {
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

DeclaredLength ReadDeclaredLength(const httplib::Headers& headers) {
    DeclaredLength declared;
    const auto [first, last] = headers.equal_range("Content-Length");
    for (auto header = first; header != last; ++header) {
        std::string_view rest = header->second;
        while (true) {
            const size_t comma = rest.find(',');
            const std::optional<uint64_t> number = DecimalNumber(Trimmed(rest.substr(0, comma)));
            // Repeats are accepted if equal: "5, 5" gives 5, while "5, 6" fails, and so does "5,"
            // because its empty last part is no number.
            if (!number || (declared.length && *declared.length != *number)) return {false, std::nullopt};
            declared.length = number;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return declared;
}

}  // namespace engine::http
