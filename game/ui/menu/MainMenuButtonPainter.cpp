/*
 * Moves a gradient highlight between two menu labels by painting both on each call, one on and one
 * off. The gradient component is added when a label is first highlighted, and after that it is
 * enabled or disabled instead of removed.
 */
#include "game/ui/menu/MainMenuButtonPainter.hpp"

#include "engine/core/SceneObject.hpp"

namespace Torvane::UI {
namespace {

void Paint(const engine::Ref<engine::ui::Text>& label, const engine::ui::TextColorGradient& preset,
           bool highlighted) {
    if (!label) return;
    auto* shading = label->GetComponent<engine::ui::TextGradient>();
    // A label without the component is already plain, so none is added just to be disabled.
    if (!shading && !highlighted) return;
    if (!shading) shading = &label->gameObject().AddComponent<engine::ui::TextGradient>();
    shading->gradient = preset;
    shading->SetEnabled(highlighted);
}

}  // namespace

void MainMenuButtonPainter::OnMainMenuOpen(bool hasSaves) {
    Paint(continueButtonHighlight, ColorGradientPreset, hasSaves);
    Paint(newGameHighLight, ColorGradientPreset, !hasSaves);
}

}  // namespace Torvane::UI
