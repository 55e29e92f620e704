/*
 * Recognises PNG and JPEG by their leading bytes alone, so a file name or declared type plays no
 * part.
 */
#include "ImageKind.hpp"

namespace driftwood_backend {

std::optional<std::string> ImageContentType(std::string_view bytes) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
    if (bytes.starts_with(kPng)) return "image/png";
    if (bytes.starts_with(kJpeg)) return "image/jpeg";
    return std::nullopt;
}

}  // namespace driftwood_backend
