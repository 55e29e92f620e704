#pragma once

#include <vector>

#include "engine/gl/GlyphAtlas.hpp"
#include "engine/render/Rect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::gl {

// Where the lines of measured text start in an area (y up): each line's top and left edge.
struct LinePlacement {
    std::vector<float> tops;
    std::vector<float> starts;
};
LinePlacement PlaceLines(const ui::TextMetrics& metrics, const Rect& area, ui::TextAnchor alignment);

// A glyph picture's rectangle (y up) and its texture coordinates, for the pen at `x` on `baseline`,
// `pixelScale` atlas pixels per unit.
struct GlyphQuad {
    Rect box;
    Rect uv;
};
GlyphQuad QuadOf(const AtlasGlyph& picture, float x, float baseline, float pixelScale);

}  // namespace engine::gl
