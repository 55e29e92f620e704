/*
 * Draws the canvases and then the developer windows over the finished frame, in screen pixels with
 * y up. For each root canvas it walks the object tree, parents before children, handing down a
 * clip rectangle and a group alpha. Images, raw images and text all end as quads or triangles in
 * the shared batch, which is flushed whenever the clip or texture changes. Glyph pictures come
 * from the atlas, which may flush the batch itself to make room. The GL state is set up at the
 * start of Draw, and the last flush must come before it is undone.
 */
#include "engine/gl/InterfaceRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/gl/RadialFill.hpp"
#include "engine/gl/TextPlacement.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ComponentQuery.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "engine/ui/Mask.hpp"

namespace engine::gl {
namespace {

constexpr float kGuiFontSize = 12.0f;
constexpr float kNoticeFontSize = 24.0f;
// Shown when no camera drew to the screen in the frame, so an empty window explains itself.
constexpr const char* kNoCameraNotice = "No camera is drawing the scene";

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// The 1 in the last component lets the matrix's translation apply; the interface lies in the local
// plane z = 0.
Vector3 At(const Matrix4x4& m, float x, float y) {
    return Vector3(m * Vector4(x, y, 0.0f, 1.0f));
}

// The screen box around a rectangle's corners, cut down to `clip`.
Rect ScreenBox(const ui::RectTransform& rect, const std::optional<Rect>& clip) {
    // World x and y serve directly as screen pixels. A rotated rectangle yields the upright box
    // around it, since a scissor cannot be tilted.
    const auto corners = rect.GetWorldCorners();
    Vector2 lo{corners[0]}, hi{corners[0]};
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    if (clip) {
        lo = glm::max(lo, clip->position());
        hi = glm::min(hi, Vector2{clip->xMax(), clip->yMax()});
    }
    // A rectangle wholly outside the clip would get a negative size: 0 to 100 against a clip of
    // 200 to 300 gives low 200 and high 100, which becomes width 0 and hides everything below the
    // mask.
    return Rect{lo.x, lo.y, std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)};
}

// Turns the sprite's pixel rectangle into fractions of its texture: x 16 and width 32 in a texture
// 64 wide become 0.25 and 0.5. The lower limit of 1 avoids dividing by zero.
Rect UvOf(const Sprite& sprite) {
    const float w = static_cast<float>(std::max(sprite.texture()->width(), 1));
    const float h = static_cast<float>(std::max(sprite.texture()->height(), 1));
    return Rect{sprite.rect().x / w, sprite.rect().y / h, sprite.rect().width / w, sprite.rect().height / h};
}

// The point `fraction` of the way along a span.
float Along(float start, float length, float fraction) {
    return start + length * fraction;
}

// The largest rectangle of the picture's proportions inside `area`, placed by the pivot in what is
// left over.
Rect FitAspect(const Rect& area, const Vector2& picture, const Vector2& pivot) {
    if (picture.x <= 0.0f || picture.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return area;
    // The smaller ratio makes both sides fit. A 50 by 50 picture in a 200 by 100 area scales by 2
    // to 100 by 100, and a pivot of 0.5 moves it right by half of the 100 left over.
    const float scale = std::min(area.width / picture.x, area.height / picture.y);
    const Vector2 size = picture * scale;
    return Rect{area.x + (area.width - size.x) * pivot.x, area.y + (area.height - size.y) * pivot.y, size.x,
                size.y};
}

// The object's group alpha from the one above it: its enabled groups in order multiply it, the
// first that ignores the groups above starting afresh from its own groups.
float GroupAlphaBelow(const SceneObject& object, float above) {
    float own = 1.0f;
    bool fresh = false;
    ui::ForEachEnabled<ui::CanvasGroup>(object, [&](Component&, const ui::CanvasGroup& group) {
        // The visitor cannot stop the iteration, so groups after the one that starts afresh are
        // passed over here. Groups of 0.5 and then an ignoring 0.8 give 0.4, whatever the alpha
        // above.
        if (fresh) return;
        own *= group.alpha();
        fresh = group.ignoreParentGroups();
    });
    return fresh ? own : own * above;
}

}  // namespace

InterfaceRenderer::InterfaceRenderer(GpuResources& resources, ImmediateBatch& batch)
    : resources_(resources), batch_(batch) {}

void InterfaceRenderer::Draw(int screenWidth, int screenHeight, bool sceneShown, int& drawCalls) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target's alpha builds up as coverage: a half transparent
    // pixel over an opaque one gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, screenWidth, screenHeight);
    // One unit is one pixel with the origin at the bottom left, which is also how the viewport and
    // the scissor count.
    const Matrix4x4 screen = glm::ortho(0.0f, static_cast<float>(screenWidth), 0.0f,
                                        static_cast<float>(screenHeight), -1000.0f, 1000.0f);
    batch_.Begin(screen, drawCalls);
    // SetClip skips GL calls when the clip equals the recorded one, so the record and the real
    // scissor state must agree before its first use.
    clip_.reset();
    glDisable(GL_SCISSOR_TEST);
    if (!sceneShown)
        Label(kNoCameraNotice,
              Rect{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)},
              ui::TextAnchor::MiddleCenter, Color{0.7f, 0.7f, 0.7f, 1.0f}, kNoticeFontSize);

    // Has to run before the walk, which looks in this set to decide whether an invisible branch
    // can be skipped.
    FindFreshGroups();
    std::vector<ui::Canvas*> roots;
    for (ui::Canvas* canvas : ui::Canvas::AllCanvases())
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    // Higher orders are drawn later and so on top; the stable sort leaves canvases of equal order
    // in the sequence they were listed.
    std::stable_sort(roots.begin(), roots.end(),
                     [](ui::Canvas* a, ui::Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    for (ui::Canvas* canvas : roots) {
        const Transform* above = canvas->transform().parent();
        // A root canvas may itself hang below other objects. The walk starts at the canvas, so the
        // fading from groups above it has to be fetched here.
        Walk(canvas->transform(), std::nullopt, above ? ui::GroupAlpha(above->gameObject()) : 1.0f);
    }
    SetClip(std::nullopt);
    DrawDeveloperWindows(screenHeight);
    // The last triangles still need blending and the current scissor, so they are drawn before
    // both are switched off.
    batch_.Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void InterfaceRenderer::SetClip(const Clip& clip) {
    if (clip == clip_) return;
    // What was gathered belongs to the old clip and must be drawn before the scissor moves.
    batch_.Flush();
    clip_ = clip;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounding outward keeps partly covered pixels: a clip from 10.4 to 20.2 starts at 10 and ends
    // at 21, so it is 11 wide.
    const auto x = static_cast<GLint>(std::floor(clip->x));
    const auto y = static_cast<GLint>(std::floor(clip->y));
    glScissor(x, y, static_cast<GLsizei>(std::ceil(clip->xMax()) - static_cast<float>(x)),
              static_cast<GLsizei>(std::ceil(clip->yMax()) - static_cast<float>(y)));
}

// Collects the ancestors of enabled groups that ignore the groups above them. Climbing stops at an
// ancestor already in the set, because the climb that added it went on to the root or met another
// one already there.
void InterfaceRenderer::FindFreshGroups() {
    aboveFreshGroups_.clear();
    for (const ui::CanvasGroup* group : FindObjectsOfType<ui::CanvasGroup>()) {
        if (!group->isActiveAndEnabled() || !group->ignoreParentGroups()) continue;
        const Transform* above = group->transform().parent();
        while (above && aboveFreshGroups_.insert(above).second) above = above->parent();
    }
}

void InterfaceRenderer::Walk(const Transform& transform, const Clip& clip, float groupAlpha) {
    const SceneObject& object = transform.gameObject();
    // An inactive object ends the walk for its whole branch.
    if (!object.activeInHierarchy()) return;
    const ui::Mask* mask = nullptr;
    // With several enabled masks on one object, the last one visited counts.
    ui::ForEachEnabled<ui::Mask>(object, [&](Component&, ui::Mask& m) { mask = &m; });
    const float alpha = GroupAlphaBelow(object, groupAlpha);
    // A mask whose own graphic is hidden still clips its children further down.
    if (alpha > 0.0f && (!mask || mask->showMaskGraphic())) {
        // The object's own graphics are cut by the clip from above; its mask applies only to its
        // children. The clip is set here and not on return from a child, so siblings of a masked
        // branch get theirs back.
        SetClip(clip);
        ui::ForEachEnabled<ui::Graphic>(object, [&](Component& component, ui::Graphic&) {
            if (const auto* image = ComponentCast<const ui::Image>(component)) {
                DrawImage(*image, alpha);
            } else if (const auto* raw = ComponentCast<const ui::RawImage>(component)) {
                DrawRawImage(*raw, alpha);
            } else if (const auto* text = ComponentCast<const ui::Text>(component)) {
                DrawText(*text, alpha);
            }
        });
    }
    // A branch faded to zero is still walked when a group further down starts afresh, since that
    // group can be visible again.
    if (alpha <= 0.0f && !aboveFreshGroups_.contains(&transform)) return;  // nothing below shows
    Clip inner = clip;
    // Passing the outer clip in makes nested masks intersect, so an inner mask never shows more
    // than the outer one.
    if (mask) inner = ScreenBox(ui::RectOf(*mask), clip);
    for (const Transform* child : transform.children()) Walk(*child, inner, alpha);
}

void InterfaceRenderer::Fill(const Rect& area, const Matrix4x4& toWorld, const Rect& uv, const Color& color) {
    // Corners and texture coordinates run in the same order, from the low corner up, across and
    // down again; changing one list alone would turn or mirror the picture.
    batch_.Quad({At(toWorld, area.xMin(), area.yMin()), At(toWorld, area.xMin(), area.yMax()),
                 At(toWorld, area.xMax(), area.yMax()), At(toWorld, area.xMax(), area.yMin())},
                {Vector2{uv.xMin(), uv.yMin()}, Vector2{uv.xMin(), uv.yMax()}, Vector2{uv.xMax(), uv.yMax()},
                 Vector2{uv.xMax(), uv.yMin()}},
                color);
}

void InterfaceRenderer::DrawImage(const ui::Image& image, float alpha) {
    // An image without a name, or whose name finds no sprite, is drawn as a plain coloured
    // rectangle.
    const std::shared_ptr<Sprite> sprite =
        image.spriteName().empty() ? nullptr : NamedImages::FindSprite(image.spriteName());
    const Matrix4x4 toWorld = image.transform().localToWorldMatrix();
    const Rect fullArea = image.rectTransform().rect();
    const Color color = WithAlpha(image.color(), alpha);
    batch_.SetTexture(sprite ? resources_.TextureFor(sprite->texture()) : ImmediateBatch::kNoTexture);
    const Rect uv = sprite ? UvOf(*sprite) : Rect{};
    // A sliced image without a sprite or a border falls through and is stretched as a whole.
    if (image.type() == ui::ImageType::Sliced && sprite && sprite->border() != Vector4(0.0f)) {
        // Nine parts: the border keeps its size (in canvas units as in sprite pixels), the middle stretches.
        const Rect& area = fullArea;
        // The border holds left, bottom, right and top in x, y, z and w.
        const Vector4 b = sprite->border();
        // Each border stops at the centre so that opposite ones cannot overlap. An area 20 wide
        // with borders of 16 gets the edges 0, 10, 10 and 20, and its middle column is empty.
        const float xs[4] = {area.xMin(), std::min(area.xMin() + b.x, area.center().x),
                             std::max(area.xMax() - b.z, area.center().x), area.xMax()};
        const float ys[4] = {area.yMin(), std::min(area.yMin() + b.y, area.center().y),
                             std::max(area.yMax() - b.w, area.center().y), area.yMax()};
        const float w = sprite->rect().width;
        const float h = sprite->rect().height;
        // The same edges as fractions of the sprite: borders of 8 on a width of 32 give 0, 0.25,
        // 0.75 and 1.
        const float us[4] = {0.0f, b.x / w, 1.0f - b.z / w, 1.0f};
        const float vs[4] = {0.0f, b.y / h, 1.0f - b.w / h, 1.0f};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                const Rect partUv{Along(uv.x, uv.width, us[i]), Along(uv.y, uv.height, vs[j]),
                                  uv.width * (us[i + 1] - us[i]), uv.height * (vs[j + 1] - vs[j])};
                // Parts squeezed to nothing are left out.
                if (part.width > 0.0f && part.height > 0.0f) Fill(part, toWorld, partUv, color);
            }
        return;
    }
    const Rect area = image.preserveAspect() && sprite
                          ? FitAspect(fullArea, sprite->rect().size(), image.rectTransform().pivot())
                          : fullArea;
    Rect shown = area;
    Rect shownUv = uv;
    const bool filled = image.type() == ui::ImageType::Filled;
    if (filled && image.fillMethod() == ui::FillMethod::Horizontal) {
        const float amount = image.fillAmount();
        // Area and texture coordinates shrink together, so the picture is uncovered and not
        // squashed. With amount 0.3 on an area from 0 to 100, origin 1 shows 70 to 100 and other
        // origins show 0 to 30.
        shown.width *= amount;
        shownUv.width *= amount;
        if (image.fillOrigin() == 1) {
            shown.x = area.xMax() - shown.width;
            shownUv.x = uv.xMax() - shownUv.width;
        }
    } else if (filled && image.fillMethod() == ui::FillMethod::Vertical) {
        const float amount = image.fillAmount();
        shown.height *= amount;
        shownUv.height *= amount;
        if (image.fillOrigin() == 1) {
            shown.y = area.yMax() - shown.height;
            shownUv.y = uv.yMax() - shownUv.height;
        }
    }
    // The remaining fill methods are radial: the visible part comes back as points around a shared
    // first one.
    if (filled && image.fillMethod() != ui::FillMethod::Horizontal &&
        image.fillMethod() != ui::FillMethod::Vertical) {
        const std::vector<Vector2> fan = RadialFillFan(area, image.fillMethod(), image.fillOrigin(),
                                                       image.fillClockwise(), image.fillAmount());
        const Vector4 c{color.r, color.g, color.b, color.a};
        const auto vertex = [&](const Vector2& p) {
            // Coordinates follow the point's place in the whole area, so the picture stays still
            // while the fill amount changes.
            const Vector2 t = (p - area.position()) / area.size();
            return BatchVertex{At(toWorld, p.x, p.y), {uv.x + t.x * uv.width, uv.y + t.y * uv.height}, c};
        };
        // Neighbouring points form a triangle with the first; fewer than three points draw
        // nothing.
        for (size_t i = 1; i + 1 < fan.size(); ++i)
            batch_.Triangle(vertex(fan[0]), vertex(fan[i]), vertex(fan[i + 1]));
        return;
    }
    if (shown.width > 0.0f && shown.height > 0.0f) Fill(shown, toWorld, shownUv, color);
}

void InterfaceRenderer::DrawRawImage(const ui::RawImage& image, float alpha) {
    const std::shared_ptr<Texture> texture =
        image.textureName().empty() ? nullptr : NamedImages::FindTexture(image.textureName());
    batch_.SetTexture(texture ? resources_.TextureFor(texture) : ImmediateBatch::kNoTexture);
    // The batch clamps its textures, so a uvRect reaching beyond 0 to 1 shows stretched edge
    // pixels and not a repeated picture.
    Fill(image.rectTransform().rect(), image.transform().localToWorldMatrix(),
         texture ? image.uvRect() : Rect{}, WithAlpha(image.color(), alpha));
}

void InterfaceRenderer::DrawText(const ui::Text& text, float alpha) {
    // Glyphs are rasterized at their size on screen so that scaled text stays sharp. The absolute
    // value allows for mirrored text, and the lower limit keeps the scale above zero.
    const Vector3 scale = text.transform().lossyScale();
    DrawGlyphs(text.Glyphs(), text.Lines(), text.rectTransform().rect(), text.alignment(),
               text.transform().localToWorldMatrix(), std::max(std::abs(scale.y), 1e-3f),
               WithAlpha(text.color(), alpha), text.defaultSpriteSheet());
}

void InterfaceRenderer::DrawGlyphs(const std::vector<ui::PlacedGlyph>& glyphs, const ui::TextMetrics& metrics,
                                   const Rect& area, ui::TextAnchor alignment, const Matrix4x4& toWorld,
                                   float pixelScale, const Color& color, const std::string& defaultSheet) {
    const LinePlacement lines = PlaceLines(metrics, area, alignment);
    const auto flush = [this] { batch_.Flush(); };
    for (const ui::PlacedGlyph& g : glyphs) {
        // Glyphs on lines that were given no place are not drawn.
        if (g.line >= lines.tops.size()) continue;
        const float x = lines.starts[g.line] + g.x;
        // A glyph entry may have no face, as an inline sprite can; the default font then supplies
        // the ascent for its baseline.
        const ui::FontFace& baseFace =
            g.face ? *g.face : ui::Fonts::Face(ui::kDefaultFontFamily, ui::FontStyle::Normal);
        // With y up, the baseline lies below the line's top: a top of 100 and an ascent of 11 put
        // it at 89.
        const float baseline = lines.tops[g.line] - baseFace.Ascent(g.size);
        if (g.sprite) {
            const std::string& sheet = g.sprite->sheet.empty() ? defaultSheet : g.sprite->sheet;
            const std::shared_ptr<Sprite> sprite =
                NamedImages::FindSprite(sheet + "[" + std::to_string(g.sprite->index) + "]");
            if (!sprite) continue;
            batch_.SetTexture(resources_.TextureFor(sprite->texture()));
            // The sprite is a square with the font size as its side, standing on the baseline.
            Fill(Rect{x, baseline, g.size, g.size}, toWorld, UvOf(*sprite),
                 g.sprite->tint ? color : color::white);
            continue;
        }
        // When the atlas is full, the callback draws the gathered glyphs before their pictures are
        // erased. Asking for one glyph and filling its quad before asking for the next keeps the
        // coordinates in use current.
        const AtlasGlyph picture = atlas_.Glyph(*g.face, g.codePoint, g.size * pixelScale, flush);
        // Glyphs without a picture, such as spaces, come back with empty texture coordinates.
        if (picture.uv.width <= 0.0f) continue;
        Color shade = g.run && g.run->color ? *g.run->color : color;
        // A run's colour replaces the text's, but the text's alpha, which already includes the
        // groups, still fades it: 0.8 in the run and 0.5 in the text give 0.4.
        if (g.run && g.run->color) shade.a *= color.a;
        batch_.SetTexture(atlas_.texture());
        const GlyphQuad quad = QuadOf(picture, x, baseline, pixelScale);
        Fill(quad.box, toWorld, quad.uv, shade);
    }
}

void InterfaceRenderer::Label(const std::string& text, const Rect& area, ui::TextAnchor alignment,
                              const Color& color, float size) {
    ui::TextSettings settings;
    settings.size = size;
    const ui::RichTextLayout layout = ui::ParseRichText(text, false);
    // The identity matrix and a scale of 1 make the area count directly in screen pixels.
    DrawGlyphs(ui::PlaceGlyphs(layout, settings), ui::MeasureText(layout, settings), area, alignment,
               Matrix4x4(1.0f), 1.0f, color, {});
}

void InterfaceRenderer::DrawDeveloperWindows(int screenHeight) {
    const Matrix4x4 identity(1.0f);
    // The developer windows count y from the top and the projection from the bottom: on a screen
    // 600 high, a control at y 10 with height 20 gets y 570.
    const auto flip = [screenHeight](const Rect& r) {
        return Rect{r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
    };
    const auto label = [&](const std::string& text, const Rect& area, ui::TextAnchor alignment,
                           const Color& color) { Label(text, area, alignment, color, kGuiFontSize); };
    // Later controls cover earlier ones, so the recorded order matters.
    for (const ui::GuiControl& control : ui::Gui::drawn()) {
        SetClip(flip(control.clip));
        const Rect area = flip(control.rect);
        // Has to be set again for each control, because the label of the one before leaves the
        // glyph atlas selected.
        batch_.SetTexture(ImmediateBatch::kNoTexture);
        const Rect plain{};
        switch (control.kind) {
            case ui::GuiControl::Kind::Window:
                Fill(area, identity, plain, Color{0.1f, 0.1f, 0.12f, 0.85f});
                label(control.text, area, ui::TextAnchor::UpperCenter, control.color);
                break;
            case ui::GuiControl::Kind::Button:
                Fill(area, identity, plain, Color{0.3f, 0.3f, 0.34f, 0.95f});
                label(control.text, area, ui::TextAnchor::MiddleCenter, control.color);
                break;
            case ui::GuiControl::Kind::Toggle: {
                const float side = std::min(area.height, 14.0f);
                // The box is centred on the row and at most 14 wide, with the text 4 further on: a
                // row 100 wide and 20 high leaves 82 for the text.
                const Rect box{area.x, area.center().y - side * 0.5f, side, side};
                Fill(box, identity, plain,
                     control.on ? Color{0.8f, 0.8f, 0.8f, 1.0f} : Color{0.3f, 0.3f, 0.34f, 1.0f});
                label(control.text, Rect{area.x + side + 4.0f, area.y, area.width - side - 4.0f, area.height},
                      ui::TextAnchor::MiddleLeft, control.color);
                break;
            }
            case ui::GuiControl::Kind::ScrollView:
                Fill(area, identity, plain, Color{0.0f, 0.0f, 0.0f, 0.25f});
                break;
            case ui::GuiControl::Kind::Label:
                label(control.text, area, ui::TextAnchor::UpperLeft, control.color);
                break;
        }
    }
}

}  // namespace engine::gl
