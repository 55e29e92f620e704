#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.hpp"

class ShareDovoUtils {
public:
    // The picture of a Base64 PNG or JPEG text as a sprite, pivot in the centre; null, with a logged
    // error, for a text that does not decode or an image that does not load.
    static std::shared_ptr<engine::Sprite> GetSpriteFromBase64(std::string_view text);
};
