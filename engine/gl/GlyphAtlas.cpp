/*
 * Rasterizes a glyph the first time it is asked for, packs its picture into a shared texture and
 * answers later requests from a map keyed by face, code point and whole pixel size. The map, the
 * pen and the texture's content describe one another, so they are emptied together when a picture
 * no longer fits. Asking for a glyph can therefore draw through the caller's callback and change
 * the bound texture.
 */
#include "engine/gl/GlyphAtlas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gl {
namespace {

// The empty texel right of and below a picture keeps linear filtering from mixing in its
// neighbour.
constexpr int kPadding = 1;
constexpr int kLargestPixelSize = 256;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(MakeTexture()) {
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Restart();
}

// Old map entries would point at erased pictures if they outlived the texels, and the zero fill
// keeps the padding transparent.
void GlyphAtlas::Restart() {
    const std::vector<unsigned char> empty(static_cast<size_t>(kSide) * kSide * 4, 0);
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, empty.data());
    glyphs_.clear();
    penX_ = 0;
    penY_ = 0;
    rowHeight_ = 0;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // With the pen at 1000, a picture 30 wide needs 1031 of 1024 texels, so it opens a new row
    // below the tallest picture of this one.
    if (penX_ + width + kPadding > kSide) {
        penX_ = 0;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + height + kPadding > kSide) return false;
    x = penX_;
    y = penY_;
    penX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return true;
}

AtlasGlyph GlyphAtlas::Glyph(const ui::FontFace& face, char32_t codePoint, float pixelSize,
                             const std::function<void()>& beforeRestart) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestPixelSize);
    const Key key{&face, codePoint, size};
    // Scaled back to the asked size, so callers place the glyph in their own units.
    const float back = pixelSize / static_cast<float>(size);
    // The map keeps whole-size measures and only the returned copy is scaled: 12.4 is rasterized
    // at 12 and enlarged by about 1.033.
    const auto scaled = [back](AtlasGlyph glyph) {
        glyph.left *= back;
        glyph.top *= back;
        glyph.width *= back;
        glyph.height *= back;
        return glyph;
    };
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return scaled(found->second);
    const ui::GlyphBitmap bitmap = face.Rasterize(codePoint, static_cast<float>(size));
    AtlasGlyph glyph;
    // Staying below the side leaves room for the padding, so placing after a restart succeeds.
    // Other glyphs are remembered without a picture and not rasterized again.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < kSide && bitmap.height < kSide) {
        int x = 0, y = 0;
        if (!Place(bitmap.width, bitmap.height, x, y)) {
            beforeRestart();
            Restart();
            Place(bitmap.width, bitmap.height, x, y);
        }
        std::vector<unsigned char> texels(bitmap.coverage.size() * 4, 255);
        for (size_t i = 0; i < bitmap.coverage.size(); ++i) texels[i * 4 + 3] = bitmap.coverage[i];
        glBindTexture(GL_TEXTURE_2D, texture_.get());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texels.data());
        const auto side = static_cast<float>(kSide);
        // Rows go in top row first, so the picture's top is at the lower texture coordinate.
        glyph.uv = Rect{static_cast<float>(x) / side, static_cast<float>(y) / side,
                        static_cast<float>(bitmap.width) / side, static_cast<float>(bitmap.height) / side};
        glyph.left = static_cast<float>(bitmap.left);
        glyph.top = static_cast<float>(bitmap.top);
        glyph.width = static_cast<float>(bitmap.width);
        glyph.height = static_cast<float>(bitmap.height);
    }
    glyphs_[key] = glyph;
    return scaled(glyph);
}

}  // namespace engine::gl
