/*
 * Measures and rasterizes glyphs through stb_truetype and caches loaded faces per app. Fonts::Face
 * looks a family and style up in the cache, else tries the candidate files through FontFace::Load
 * and stores the outcome, real or fallback, under the requested key. A face without an Impl
 * answers from constants, so callers need no null check. SetFolder empties the cache, which ends
 * the life of the references Face handed out.
 */
#include "engine/ui/Font.hpp"

#include <map>

#include "engine/core/App.hpp"
#include "engine/storage/Files.hpp"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine::ui {

struct FontFace::Impl {
    // stbtt_fontinfo points into these bytes and does not copy them, so they must stay unchanged
    // for as long as info is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    // Vertical metrics in unscaled font units; descent is normally negative, as it lies below the
    // baseline.
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

namespace {
// Fallback metrics, in ems.
constexpr float kFallbackAdvance = 0.55f;
constexpr float kFallbackLineHeight = 1.2f;
}  // namespace

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    auto bytes = files::ReadAllBytes(file);
    if (!bytes) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->data.assign(bytes->begin(), bytes->end());
    const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    // A negative offset means stb_truetype found no font at index 0, the first one of a
    // collection.
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) return nullptr;
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

std::unique_ptr<FontFace> FontFace::Fallback() {
    return std::unique_ptr<FontFace>(new FontFace(nullptr));
}

// A fallback face gives all characters the same width: at size 20 that is 0.55 * 20 = 11 pixels.
float FontFace::Advance(char32_t codePoint, float size) const {
    if (!impl_) return kFallbackAdvance * size;
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codePoint), &advance, &bearing);
    // Size is the em size, not the distance from ascent to descent, so the em scale is the one
    // that fits in all these methods.
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::Kerning(char32_t left, char32_t right, float size) const {
    if (!impl_) return 0.0f;
    const int kern =
        stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::LineHeight(float size) const {
    if (!impl_) return kFallbackLineHeight * size;
    // Subtracting the negative descent adds it: 1900 - (-500) + 0 = 2400 units, which at 2048
    // units per em and size 16 gives 18.75 pixels.
    const int units = impl_->ascent - impl_->descent + impl_->lineGap;
    return static_cast<float>(units) * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::Ascent(float size) const {
    if (!impl_) return kFallbackLineHeight * 0.8f * size;
    return static_cast<float>(impl_->ascent) * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

GlyphBitmap FontFace::Rasterize(char32_t codePoint, float size) const {
    GlyphBitmap glyph;
    // Written as a negated comparison so that a NaN size is turned away along with zero and
    // negative ones.
    if (!impl_ || !(size > 0.0f)) return glyph;
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
    const int index = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen position with y down, so y0 is negative for a glyph that
    // rises above the baseline.
    stbtt_GetGlyphBitmapBox(&impl_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return glyph;
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.left = x0;
    glyph.top = y0;
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height), 0);
    // The stride equals the width, so rows follow each other without padding, matching the size
    // reserved above.
    stbtt_MakeGlyphBitmap(&impl_->info, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, scale,
                          scale, index);
    return glyph;
}

namespace {

// Faces are shared pointers because a missing style is stored under its own key but points to the
// normal face.
struct FontCache {
    std::filesystem::path folder{kDefaultFontFolder};
    std::map<std::string, std::shared_ptr<const FontFace>, std::less<>> faces;
};

// Candidates in the order they are tried; for slanted styles the "Oblique" name wins over "Italic"
// when both files exist.
std::vector<std::string> FileNames(std::string_view family, FontStyle style) {
    const std::string base(family);
    switch (style) {
        case FontStyle::Normal:
            return {base + ".ttf"};
        case FontStyle::Bold:
            return {base + "-Bold.ttf"};
        case FontStyle::Italic:
            return {base + "-Oblique.ttf", base + "-Italic.ttf"};
        case FontStyle::BoldAndItalic:
            return {base + "-BoldOblique.ttf", base + "-BoldItalic.ttf"};
    }
    return {base + ".ttf"};
}

// The style goes in as its enum number, so bold DejaVuSans becomes "DejaVuSans#1".
std::string CacheKey(std::string_view family, FontStyle style) {
    return std::string(family) + "#" + std::to_string(static_cast<int>(style));
}

std::unique_ptr<FontFace> LoadFace(const FontCache& cache, std::string_view family, FontStyle style) {
    for (const std::string& name : FileNames(family, style))
        if (auto face = FontFace::Load(cache.folder / name)) return face;
    return nullptr;
}

}  // namespace

const FontFace& Fonts::Face(std::string_view family, FontStyle style) {
    FontCache& cache = AppStatic<FontCache>::Get();
    const std::string key = CacheKey(family, style);
    if (auto it = cache.faces.find(key); it != cache.faces.end()) return *it->second;
    std::shared_ptr<const FontFace> face = LoadFace(cache, family, style);
    if (!face && style != FontStyle::Normal) {
        LogError("Font face " + FileNames(family, style).front() + " not found in " + cache.folder.string() +
                 "; using the normal face");
        // Recurses one level at most, since the style is now Normal. The call puts an entry under
        // the normal key, a fallback if need be, so at() below finds it and face is no longer
        // null.
        Face(family, FontStyle::Normal);
        face = cache.faces.at(CacheKey(family, FontStyle::Normal));
    }
    if (!face) {
        LogError("Font " + std::string(family) + " not found in " + cache.folder.string() +
                 "; text is measured with fallback metrics");
        face = FontFace::Fallback();
    }
    // Storing the substitute under the requested key keeps later lookups from reading the disk and
    // logging again.
    return *cache.faces.emplace(key, std::move(face)).first->second;
}

void Fonts::SetFolder(std::filesystem::path folder) {
    FontCache& cache = AppStatic<FontCache>::Get();
    cache.folder = std::move(folder);
    // Faces from the old folder would otherwise still be served, as the key does not contain the
    // folder.
    cache.faces.clear();
}

}  // namespace engine::ui
