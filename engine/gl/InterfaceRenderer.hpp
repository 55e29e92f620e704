#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/gl/GlyphAtlas.hpp"
#include "engine/gl/GpuResources.hpp"
#include "engine/gl/ImmediateBatch.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Transform;
}

namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace engine::gl {

// Draws the interface over the screen: a notice when no camera drew the scene, every enabled root
// canvas in its render order (images,
// raw images and texts, children of masks clipped to the mask's rectangle with the scissor,
// canvas-group alpha applied), then the developer windows of the last pass.
class InterfaceRenderer {
public:
    InterfaceRenderer(GpuResources& resources, ImmediateBatch& batch);

    void Draw(int screenWidth, int screenHeight, bool sceneShown, int& drawCalls);

private:
    // Screen rectangle in pixels, origin bottom left.
    using Clip = std::optional<Rect>;

    // The transforms above canvas groups that ignore the groups above them: below a group of no
    // alpha, only these lead to anything drawn.
    void FindFreshGroups();
    // `groupAlpha`: what the canvas groups above the transform make of its alpha.
    void Walk(const Transform& transform, const Clip& clip, float groupAlpha);
    void SetClip(const Clip& clip);
    void DrawImage(const ui::Image& image, float alpha);
    void DrawRawImage(const ui::RawImage& image, float alpha);
    void DrawText(const ui::Text& text, float alpha);
    // Text laid out in `area` of the space `toWorld` leads out of, `pixelScale` screen pixels per unit.
    void DrawGlyphs(const std::vector<ui::PlacedGlyph>& glyphs, const ui::TextMetrics& metrics,
                    const Rect& area, ui::TextAnchor alignment, const Matrix4x4& toWorld, float pixelScale,
                    const Color& color, const std::string& defaultSheet);
    void DrawDeveloperWindows(int screenHeight);
    // One line of plain text in screen pixels.
    void Label(const std::string& text, const Rect& area, ui::TextAnchor alignment, const Color& color,
               float size);
    // A rectangle of one colour (or texture region) in the space `toWorld` leads out of.
    void Fill(const Rect& area, const Matrix4x4& toWorld, const Rect& uv, const Color& color);

    GpuResources& resources_;
    ImmediateBatch& batch_;
    GlyphAtlas atlas_;
    Clip clip_;
    std::unordered_set<const Transform*> aboveFreshGroups_;
};

}  // namespace engine::gl
