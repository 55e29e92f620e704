/*
 * Counts and cuts UTF-8 text by code point and looks up localized text.
 */
#include "game/network/chat/ChatText.hpp"

#include <algorithm>

#include "engine/serial/Utf8.hpp"
#include "engine/text/Localization.hpp"

namespace chat_text {

int32_t CharacterCount(std::string_view text) {
    return static_cast<int32_t>(engine::DecodeUtf8(text).size());
}

std::string FirstCharacters(std::string_view text, int32_t count) {
    const std::u32string points = engine::DecodeUtf8(text);
    // A negative count becomes 0 before the cast; as size_t it would be huge and keep the whole
    // text.
    const size_t kept = std::min(points.size(), static_cast<size_t>(std::max(count, 0)));
    return engine::EncodeUtf8(std::u32string_view(points).substr(0, kept));
}

std::string Localized(const std::string& key) {
    return engine::Localization::Current().GetText(key);
}

}  // namespace chat_text
