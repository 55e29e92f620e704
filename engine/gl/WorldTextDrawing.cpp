/*
 * Draws a world text as one textured quad per visible glyph, queued in the immediate batch. The
 * text is parsed, measured and placed at a fixed layout size around zero, and a single matrix then
 * takes the corners to the character size and the object's transform. Glyph pictures come from the
 * atlas one by one as the quads are built.
 */
#include "engine/gl/WorldTextDrawing.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/gl/TextPlacement.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::gl {
namespace {

// The size the text is laid out and its glyphs rendered at; the object's matrix scales it.
constexpr float kLayoutSize = 48.0f;

Vector3 At(const Matrix4x4& m, float x, float y) {
    return Vector3(m * Vector4(x, y, 0.0f, 1.0f));
}

}  // namespace

void DrawWorldText(ImmediateBatch& batch, GlyphAtlas& atlas, const WorldText& text) {
    if (text.text().empty() || text.characterSize() <= 0.0f) return;
    ui::TextSettings settings;
    settings.size = kLayoutSize;
    const ui::RichTextLayout layout = ui::ParseRichText(text.text(), false);
    const ui::TextMetrics metrics = ui::MeasureText(layout, settings);
    // The area is exactly the text's size, so the block is centred on the origin and shorter lines
    // are centred within it.
    const LinePlacement lines = PlaceLines(
        metrics, Rect{-metrics.width * 0.5f, -metrics.height * 0.5f, metrics.width, metrics.height},
        ui::TextAnchor::MiddleCenter);
    // A character size of 12 gives 0.25, so 48 layout units become 12 in the object's space.
    const float unit = text.characterSize() / kLayoutSize;
    const Matrix4x4 toWorld =
        text.transform().localToWorldMatrix() * glm::scale(Matrix4x4(1.0f), Vector3{unit});
    // Lets the atlas have the quads queued so far drawn in the middle of a glyph lookup.
    const auto flush = [&batch] { batch.Flush(); };
    for (const ui::PlacedGlyph& g : ui::PlaceGlyphs(layout, settings)) {
        // The line index is checked before it reads tops and starts, which are equally long.
        if (!g.face || g.line >= lines.tops.size()) continue;
        const AtlasGlyph picture = atlas.Glyph(*g.face, g.codePoint, g.size, flush);
        if (picture.uv.width <= 0.0f) continue;
        // With y up, the baseline lies one ascent below the line's top.
        const float baseline = lines.tops[g.line] - g.face->Ascent(g.size);
        const GlyphQuad quad = QuadOf(picture, lines.starts[g.line] + g.x, baseline, 1.0f);
        const Rect& r = quad.box;
        const Rect& uv = quad.uv;
        batch.SetTexture(atlas.texture());
        // Corners and texture coordinates must keep the same order: lower left, upper left, upper
        // right, lower right.
        batch.Quad({At(toWorld, r.xMin(), r.yMin()), At(toWorld, r.xMin(), r.yMax()),
                    At(toWorld, r.xMax(), r.yMax()), At(toWorld, r.xMax(), r.yMin())},
                   {Vector2{uv.xMin(), uv.yMin()}, Vector2{uv.xMin(), uv.yMax()},
                    Vector2{uv.xMax(), uv.yMax()}, Vector2{uv.xMax(), uv.yMin()}},
                   text.color());
    }
}

}  // namespace engine::gl
