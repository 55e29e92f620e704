#pragma once

#include "engine/gl/GlyphAtlas.hpp"
#include "engine/gl/ImmediateBatch.hpp"

namespace engine {
class WorldText;
}

namespace engine::gl {

// The text's glyphs as quads in its object's plane, centred on its origin, from the atlas.
void DrawWorldText(ImmediateBatch& batch, GlyphAtlas& atlas, const WorldText& text);

}  // namespace engine::gl
