#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// `format` with each "{N}" replaced by args[N]; a placeholder without an argument, and any other
// brace, stays as written.
std::string FormatText(std::string_view format, std::span<const std::string> args);

template <class... Args>
requires(std::convertible_to<const Args&, std::string_view>&&...) std::string
    FormatText(std::string_view format, const Args&... args) {
    const std::string list[] = {std::string(args)...};
    return FormatText(format, std::span<const std::string>(list));
}

}  // namespace engine
