#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Font.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

struct TextSettings {
    std::string font{kDefaultFontFamily};
    FontStyle style = FontStyle::Normal;
    float size = 14.0f;
    float lineSpacing = 1.0f;
    // Lines break at the last space before this width, or inside a word that is wider.
    std::optional<float> wrapWidth;
};

// One shown line: a byte range of the shown text, its width and its height.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextMetrics {
    std::vector<TextLine> lines;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
};

// Where one character or inline sprite of shown text sits: its pen position along its line.
struct PlacedGlyph {
    char32_t codePoint = 0;
    float size = 0.0f;
    const FontFace* face = nullptr;        // null for a sprite
    const TextRun* run = nullptr;          // of a character
    const InlineSprite* sprite = nullptr;  // of a sprite
    float x = 0.0f;
    size_t line = 0;
};

// Breaks shown text into lines and measures it with the glyph metrics of its fonts; an inline
// sprite is one em wide. Empty text is one empty line.
TextMetrics MeasureText(const RichTextLayout& layout, const TextSettings& settings);
// Every character and sprite of the text, placed on the lines MeasureText gives (line breaks too).
std::vector<PlacedGlyph> PlaceGlyphs(const RichTextLayout& layout, const TextSettings& settings);

}  // namespace engine::ui
