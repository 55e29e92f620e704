#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"

namespace engine::ui {

// A stretch of text with one style.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

// An inline sprite: index N of a sprite sheet (empty sheet: the text's default sheet).
struct InlineSprite {
    std::string sheet;
    int index = 0;
    bool tint = false;
    size_t offset = 0;  // position in the shown text
};

// What a text shows: its runs in order, its sprites, and the shown characters without markup.
struct RichTextLayout {
    std::vector<TextRun> runs;
    std::vector<InlineSprite> sprites;
    std::string shownText;
};

// Parses <color=name|#RRGGBB|#RRGGBBAA>, <b>, <i>, <size=N> with their closing tags, and
// <sprite="SHEET" index=N tint=1> or <sprite=N>, values quoted or bare. "\r\n" is one line break.
// Anything that is not a well-formed tag, an unmatched closing tag among them, shows as written.
// Without rich text every character shows as written.
RichTextLayout ParseRichText(std::string_view text, bool richText = true);

}  // namespace engine::ui
