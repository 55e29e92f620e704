#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "engine/gl/GlHandle.hpp"
#include "engine/render/Rect.hpp"
#include "engine/ui/Font.hpp"

namespace engine::gl {

// Where a glyph's picture sits in the atlas and how it lies on the pen position (pixels, y down).
struct AtlasGlyph {
    Rect uv;  // texture coordinates; empty for glyphs without a picture
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Glyph pictures rendered with the fonts' own outlines into one texture, packed in rows: white with
// the glyph's coverage as alpha, so tinting gives the text's colour. When the texture is full it starts again
// empty; glyphs already handed out for the frame being drawn must be asked for again, so the interface asks
// per glyph as it draws.
class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    GlyphAtlas();

    // The glyph at `pixelSize` (rounded to whole pixels, at least 1). `beforeRestart` runs when the
    // atlas must start again, so what was gathered with the old pictures can be drawn first.
    AtlasGlyph Glyph(const ui::FontFace& face, char32_t codePoint, float pixelSize,
                     const std::function<void()>& beforeRestart);
    GLuint texture() const { return texture_.get(); }

private:
    using Key = std::tuple<const ui::FontFace*, char32_t, int>;
    bool Place(int width, int height, int& x, int& y);
    void Restart();

    TextureName texture_;
    std::map<Key, AtlasGlyph> glyphs_;
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine::gl
