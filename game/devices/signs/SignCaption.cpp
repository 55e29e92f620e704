/*
 * Packs a caption into a one-element network array and unpacks it, cleaning the text only on the
 * receiving side.
 */
#include "game/devices/signs/SignCaption.hpp"

#include "engine/serial/Utf8.hpp"

namespace SignCaption {

engine::ObjectArray Encode(const std::string& caption) {
    return {engine::Bytes(caption.begin(), caption.end())};
}

std::optional<std::string> Decode(const engine::ObjectArray& data) {
    if (data.empty()) return std::nullopt;
    const engine::Bytes* bytes = data.front().As<engine::Bytes>();
    // A first element of another type means no caption, while empty bytes give an empty caption.
    if (!bytes) return std::nullopt;
    return engine::SanitizeUtf8(std::string(bytes->begin(), bytes->end()));
}

}  // namespace SignCaption
