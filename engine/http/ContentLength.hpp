#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>

namespace engine::http {

// The body length an answer's Content-Length headers declare. Each value, and each part of a
// comma-separated list, must be a decimal number and all must be the same; otherwise `agreed` is
// false and the answer cannot be framed safely.
struct DeclaredLength {
    bool agreed = true;
    std::optional<uint64_t> length;  // nothing without a Content-Length header
};

DeclaredLength ReadDeclaredLength(const httplib::Headers& headers);

}  // namespace engine::http
