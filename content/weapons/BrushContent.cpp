/*
 * Sets up a held brush: its item type, a painter with the colours to choose from, and a tip sprite
 * for the painter to colour. The brush's object must exist already, since the painter and the tip
 * are attached to it.
 */
#include "content/weapons/BrushContent.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/items/ItemType.hpp"
#include "game/weapons/HeldTools.hpp"
#include "game/weapons/repaint/BrushPainter.hpp"

namespace content {
namespace {

// The order here is the order in which the colours are added to the painter.
constexpr engine::Color kPalette[] = {
    {0.80f, 0.16f, 0.14f, 1.0f},  // red
    {0.93f, 0.52f, 0.13f, 1.0f},  // orange
    {0.95f, 0.83f, 0.22f, 1.0f},  // yellow
    {0.30f, 0.62f, 0.24f, 1.0f},  // green
    {0.20f, 0.55f, 0.75f, 1.0f},  // sea blue
    {0.22f, 0.27f, 0.62f, 1.0f},  // blue
    {0.52f, 0.27f, 0.60f, 1.0f},  // purple
    {0.48f, 0.31f, 0.18f, 1.0f},  // brown
    {1.00f, 1.00f, 1.00f, 1.0f},  // white
    {0.10f, 0.10f, 0.10f, 1.0f},  // black
};

}  // namespace

void SetUpBrush(Brush& brush) {
    brush.itemType = Torvane::ItemType::Brush;
    auto& painter = brush.gameObject().AddComponent<BrushPainter>();
    // The painter sits on the brush's own object and refers back to it.
    painter.brush = brush;
    for (const engine::Color& color : kPalette)
        painter.brushColors->push_back(
            ColorSkinModel{SelectionState::None, ColorSelectionType::Define, color});
    // Comes after the ten fixed colours, marked Custom instead of Define, and starts out white.
    painter.brushColors->push_back(
        ColorSkinModel{SelectionState::None, ColorSelectionType::Custom, engine::color::white});
    engine::SceneObject& tip = engine::SceneObject::Create("BrushTip", &brush.transform());
    // Local to the brush, so the tip stays 0.25 above its origin and moves and turns with it.
    tip.transform().SetLocalPosition({0.0f, 0.25f, 0.0f});
    painter.brushColoredPart = tip.AddComponent<engine::SpriteRenderer>();
}

}  // namespace content
