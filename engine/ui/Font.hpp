#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

inline constexpr std::string_view kDefaultFontFamily = "DejaVuSans";
inline constexpr std::string_view kDefaultFontFolder = "/usr/share/fonts/truetype/dejavu";

// One glyph's coverage, rows from the top down, placed by its top left corner's offset from the
// pen position on the baseline (y down).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> coverage;
};

// Glyph metrics of one face of a font, in pixels for a given em size. A face whose file could not
// be read answers plain fallback metrics, so text still measures.
class FontFace {
public:
    // Null when the file is missing or is not a font.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file);
    // Answers fallback metrics only.
    static std::unique_ptr<FontFace> Fallback();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Advance(char32_t codePoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    // Distance between the baselines of two lines.
    float LineHeight(float size) const;
    // Height of the tallest glyphs above the baseline.
    float Ascent(float size) const;
    // Empty for a fallback face and for glyphs without outline (spaces).
    GlyphBitmap Rasterize(char32_t codePoint, float size) const;
    bool isFallback() const { return !impl_; }

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

// The current app's fonts: faces of a family by style, read once from the font folder
// ("<family>.ttf", "<family>-Bold.ttf", "<family>-Oblique.ttf" or "-Italic.ttf", and
// "<family>-BoldOblique.ttf" or "-BoldItalic.ttf"). A missing style falls back to the family's
// normal face, a missing family to fallback metrics, each with one logged error.
class Fonts {
public:
    static const FontFace& Face(std::string_view family, FontStyle style);
    static void SetFolder(std::filesystem::path folder);
};

}  // namespace engine::ui
