/*
 * Turns a stored picture text into a sprite in three steps, Base64 to bytes, bytes to texture,
 * texture to sprite, giving null as soon as one fails.
 */
#include "game/guided/share/ShareDovoUtils.hpp"

#include <optional>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/serial/Base64.hpp"
#include "game/guided/photo/PictureSprite.hpp"

std::shared_ptr<engine::Sprite> ShareDovoUtils::GetSpriteFromBase64(std::string_view text) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Base64Decode(text);
    if (!bytes) {
        engine::LogError("A shared raft's picture is not Base64");
        return nullptr;
    }
    // The one-pixel size is only a start; the picture comes from the decoded bytes.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
    if (!engine::LoadImage(*texture, *bytes)) return nullptr;
    texture->Apply();
    return PictureSprite(texture);
}
