/*
 * Fills numbered placeholders in a single pass from left to right, so braces inside an inserted
 * argument are not expanded again.
 */
#include "engine/text/TextFormat.hpp"

#include <charconv>

namespace engine {

std::string FormatText(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            const size_t close = format.find('}', i + 1);
            size_t index = 0;
            if (close != std::string_view::npos && close > i + 1) {
                const char* first = format.data() + i + 1;
                const char* last = format.data() + close;
                const auto [end, error] = std::from_chars(first, last, index);
                // The number must fill the braces: "{1}" is replaced, "{1a}" is not.
                if (error == std::errc() && end == last && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is copied before scanning resumes, so "{{0}" gives "{" followed by
        // args[0].
        out += format[i++];
    }
    return out;
}

}  // namespace engine
