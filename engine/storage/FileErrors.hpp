#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/serial/ErrorReport.hpp"

namespace engine::files {

// "cannot <action> '<path>': <reason>", reported through `error` when given; always returns false.
inline bool ReportFailure(std::string* error, std::string_view action, const std::filesystem::path& path,
                          std::string_view reason) {
    ReportError(error, "cannot " + std::string(action) + " '" + path.string() + "': " + std::string(reason));
    return false;
}

inline bool ReportFailure(std::string* error, std::string_view action, const std::filesystem::path& path,
                          const std::error_code& code) {
    return ReportFailure(error, action, path, code.message());
}

// The error of the last failed system call.
inline std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

}  // namespace engine::files
