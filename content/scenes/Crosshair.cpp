/*
 * Draws a plus-shaped mark in the middle of the HUD from two thin bars, one lying and one
 * standing, and hands it to the UI manager as crosshairPlayer.
 */
#include "content/scenes/Crosshair.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

constexpr float kArm = 18.0f;
constexpr float kThickness = 2.0f;
constexpr engine::Color kCrosshairColor{1.0f, 1.0f, 1.0f, 0.85f};

void Bar(engine::SceneObject& mark, const engine::Vector2& size) {
    engine::SceneObject& bar = engine::ui::CreateUiObject("Bar", &engine::ui::RectOf(mark));
    engine::ui::RectOf(bar).SetSizeDelta(size);
    engine::ui::Image& image = bar.AddComponent<engine::ui::Image>();
    image.SetColor(kCrosshairColor);
    // The mark lies in the middle of the screen, so it mustn't catch clicks and touches meant for
    // what is under it.
    image.SetRaycastTarget(false);
}

}  // namespace

void AddCrosshair(BaseUIManager& ui, engine::SceneObject& hud) {
    engine::SceneObject& mark = engine::ui::CreateUiObject("Crosshair", &engine::ui::RectOf(hud));
    engine::ui::RectTransform& rect = engine::ui::RectOf(mark);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({kArm, kArm});
    Bar(mark, {kArm, kThickness});
    Bar(mark, {kThickness, kArm});
    // The manager gets the parent object, so both bars are switched together.
    ui.crosshairPlayer = mark;
}

}  // namespace content
