/*
 * Reads one pixel of a terrain material's control texture.
 */
#include "game/player/TerrainSplat.hpp"

#include <memory>

#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"

engine::Color TerrainSplatPixel(const engine::Material& material, const engine::Vector2& textureCoord) {
    const auto control =
        std::dynamic_pointer_cast<engine::Texture2D>(material.GetTexture(kTerrainSplatControlProperty));
    // A missing texture and one that is not a Texture2D both end here, since the cast gives null
    // for either.
    if (!control) return {};
    return control->GetPixel(static_cast<int32_t>(textureCoord.x * static_cast<float>(control->width())),
                             static_cast<int32_t>(textureCoord.y * static_cast<float>(control->height())));
}
