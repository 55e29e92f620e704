/*
 * Turns measured lines and atlas glyphs into rectangles with y up: PlaceLines finds each line's
 * top and left edge in an area, and QuadOf places one glyph against a baseline.
 */
#include "engine/gl/TextPlacement.hpp"

namespace engine::gl {

LinePlacement PlaceLines(const ui::TextMetrics& metrics, const Rect& area, ui::TextAnchor alignment) {
    // Relies on anchors numbered row by row, three to a row: 5 gives column 2 and row 1, the right
    // of the middle row.
    const int anchor = static_cast<int>(alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // For an area from y 0 to 100 and text 40 high, the first line's top is 100, 70 or 40.
    float top = row == 0   ? area.yMax()
                : row == 1 ? area.center().y + metrics.height * 0.5f
                           : area.yMin() + metrics.height;
    LinePlacement placement;
    for (const ui::TextLine& line : metrics.lines) {
        placement.tops.push_back(top);
        top -= line.height;
        placement.starts.push_back(column == 0   ? area.xMin()
                                   : column == 1 ? area.center().x - line.width * 0.5f
                                                 : area.xMax() - line.width);
    }
    return placement;
}

GlyphQuad QuadOf(const AtlasGlyph& picture, float x, float baseline, float pixelScale) {
    const float left = x + picture.left / pixelScale;
    const float glyphTop = baseline - picture.top / pixelScale;
    const float height = picture.height / pixelScale;
    // The atlas holds rows top first: the glyph's top is its lower texture coordinate.
    return {Rect{left, glyphTop - height, picture.width / pixelScale, height},
            Rect{picture.uv.x, picture.uv.yMax(), picture.uv.width, -picture.uv.height}};
}

}  // namespace engine::gl
