#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Material;
}

// The terrain material's texture property that holds the splat-control map.
inline constexpr const char* kTerrainSplatControlProperty = "_V_T2M_Control";

// The splat-control pixel under a terrain hit's texture coordinate (coordinate x size, truncated);
// no colour when the material carries no readable control map.
engine::Color TerrainSplatPixel(const engine::Material& material, const engine::Vector2& textureCoord);
