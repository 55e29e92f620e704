/*
 * Turns parsed rich text into lines, sizes and pen positions. GlyphsOf flattens runs and sprites
 * into one list in reading order, BreakLines cuts that list into index ranges, and Measure or the
 * loop in PlaceGlyphs walks each range. Both public functions share the first two steps, so for
 * equal input their line numbers agree. Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/serial/Utf8.hpp"

namespace engine::ui {
namespace {

struct Glyph {
    size_t offset = 0;  // in the shown text
    size_t length = 0;  // bytes; 0 for a sprite
    char32_t codePoint = 0;
    float size = 0.0f;
    const FontFace* face = nullptr;  // null for a sprite
    float advance = 0.0f;
    // Which list this indexes depends on face: the layout's runs when it is set, its sprites when
    // it is null.
    size_t source = 0;  // index of its run, or of its sprite
};

// Bytes the code point takes in UTF-8, used to move the offset on: U+00E9 takes 2 and U+20AC takes
// 3.
size_t Utf8Length(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

// A run can only add to the base style: an italic run on a Bold base gives BoldAndItalic, and no
// run takes the base's bold away.
FontStyle StyleOf(FontStyle base, const TextRun& run) {
    const bool bold = run.bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    const bool italic = run.italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                : (italic ? FontStyle::Italic : FontStyle::Normal);
}

std::vector<Glyph> GlyphsOf(const RichTextLayout& layout, const TextSettings& settings) {
    std::vector<Glyph> glyphs;
    // Offsets count bytes over the runs in order, so they index the shown text only while the runs
    // joined together equal it.
    size_t offset = 0;
    size_t nextSprite = 0;
    const auto addSpritesAt = [&](size_t at) {
        // One forward pass over the sprites, which must therefore be sorted by offset. A sprite at
        // the offset of a character comes before that character.
        for (; nextSprite < layout.sprites.size() && layout.sprites[nextSprite].offset <= at; ++nextSprite)
            glyphs.push_back(Glyph{at, 0, 0, settings.size, nullptr, settings.size, nextSprite});
    };
    for (size_t r = 0; r < layout.runs.size(); ++r) {
        const TextRun& run = layout.runs[r];
        const float size = run.size.value_or(settings.size);
        const FontFace& face = Fonts::Face(settings.font, StyleOf(settings.style, run));
        for (char32_t codePoint : DecodeUtf8(run.text)) {
            addSpritesAt(offset);
            const size_t length = Utf8Length(codePoint);
            glyphs.push_back(Glyph{offset, length, codePoint, size, &face, face.Advance(codePoint, size), r});
            offset += length;
        }
    }
    addSpritesAt(SIZE_MAX);
    return glyphs;
}

using Range = std::pair<size_t, size_t>;  // glyph indices [first, second)

// Greedy line breaking. With advances of 1 and a width of 5, "ab cdef" overflows at the e, goes
// back to the space and gives "ab" and "cdef"; "abcdefg" has no space and is cut into "abcde" and
// "fg".
std::vector<Range> BreakLines(const std::vector<Glyph>& glyphs, const std::optional<float>& wrapWidth) {
    std::vector<Range> lines;
    size_t start = 0;
    float width = 0.0f;
    std::optional<size_t> lastSpace;
    // Passing next as end + 1 drops the glyph at end, a newline or space, from both lines; passing
    // next equal to end keeps it for the new line.
    const auto breakAt = [&](size_t end, size_t next) {
        lines.emplace_back(start, end);
        start = next;
        width = 0.0f;
        lastSpace.reset();
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.face && g.codePoint == U'\n') {
            breakAt(i, i + 1);
            continue;
        }
        // Requiring i > start leaves at least one glyph on a line, however narrow the width.
        if (wrapWidth && width + g.advance > *wrapWidth && i > start) {
            if (g.face && g.codePoint == U' ') {
                breakAt(i, i + 1);
                continue;
            }
            if (lastSpace) {
                const size_t space = *lastSpace;
                breakAt(space, space + 1);
                // The glyphs after the space have moved to the new line, so their width is counted
                // again before the current one is added.
                for (size_t j = start; j < i; ++j) width += glyphs[j].advance;
            } else {
                breakAt(i, i);
            }
        }
        if (g.face && g.codePoint == U' ') lastSpace = i;
        width += g.advance;
    }
    // The rest always forms a line, so empty text gives one line and text ending in a newline gets
    // an empty last one.
    lines.emplace_back(start, glyphs.size());
    return lines;
}

// Kerning between a glyph and the one before it on its line.
float KerningBefore(const std::vector<Glyph>& glyphs, size_t i, size_t lineStart) {
    if (i <= lineStart) return 0.0f;
    const Glyph& g = glyphs[i];
    const Glyph& before = glyphs[i - 1];
    // A pair is kerned only within one face and size. A sprite has a null face and so never takes
    // part.
    if (g.face && g.face == before.face && g.size == before.size)
        return g.face->Kerning(before.codePoint, g.codePoint, g.size);
    return 0.0f;
}

TextLine Measure(const std::vector<Glyph>& glyphs, Range range, size_t shownSize,
                 const TextSettings& settings) {
    TextLine line;
    // An empty range at the end has no glyph to take an offset from: the second line of "a\n"
    // begins at 2, the size of the text.
    line.begin = range.first < glyphs.size() ? glyphs[range.first].offset : shownSize;
    line.end = range.second > range.first ? glyphs[range.second - 1].offset + glyphs[range.second - 1].length
                                          : line.begin;
    float tallest = 0.0f;
    for (size_t i = range.first; i < range.second; ++i) {
        const Glyph& g = glyphs[i];
        line.width += g.advance + KerningBefore(glyphs, i, range.first);
        // A sprite has no face of its own, so the base face gives its line height.
        const FontFace& face = g.face ? *g.face : Fonts::Face(settings.font, settings.style);
        tallest = std::max(tallest, face.LineHeight(g.size));
    }
    // An empty line keeps the height of the base font instead of collapsing to zero.
    if (range.first == range.second)
        tallest = Fonts::Face(settings.font, settings.style).LineHeight(settings.size);
    line.height = tallest * settings.lineSpacing;
    return line;
}

}  // namespace

TextMetrics MeasureText(const RichTextLayout& layout, const TextSettings& settings) {
    const std::vector<Glyph> glyphs = GlyphsOf(layout, settings);
    TextMetrics metrics;
    for (const Range& range : BreakLines(glyphs, settings.wrapWidth)) {
        metrics.lines.push_back(Measure(glyphs, range, layout.shownText.size(), settings));
        metrics.width = std::max(metrics.width, metrics.lines.back().width);
        metrics.height += metrics.lines.back().height;
    }
    return metrics;
}

// The results point into the layout's runs and sprites, so the layout must outlive them.
std::vector<PlacedGlyph> PlaceGlyphs(const RichTextLayout& layout, const TextSettings& settings) {
    const std::vector<Glyph> glyphs = GlyphsOf(layout, settings);
    std::vector<PlacedGlyph> placed;
    const std::vector<Range> lines = BreakLines(glyphs, settings.wrapWidth);
    for (size_t line = 0; line < lines.size(); ++line) {
        float x = 0.0f;
        for (size_t i = lines[line].first; i < lines[line].second; ++i) {
            const Glyph& g = glyphs[i];
            // Kerning shifts the glyph itself, so it is added before x is stored: advances of 7
            // and 6 with a kerning of -1 give positions 0 and 6.
            x += KerningBefore(glyphs, i, lines[line].first);
            placed.push_back(PlacedGlyph{g.codePoint, g.size, g.face,
                                         g.face ? &layout.runs[g.source] : nullptr,
                                         g.face ? nullptr : &layout.sprites[g.source], x, line});
            x += g.advance;
        }
    }
    return placed;
}

}  // namespace engine::ui
