#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextGradient.hpp"

namespace Torvane::UI {

// Highlights the new-game or the continue label of the slot buttons with a colour gradient.
class MainMenuButtonPainter final : public engine::Behaviour {
public:
    engine::ui::TextColorGradient ColorGradientPreset;
    engine::Ref<engine::ui::Text> newGameHighLight;
    engine::Ref<engine::ui::Text> continueButtonHighlight;

    // With saves the continue label takes the gradient and the new-game label's goes off; without
    // saves the reverse.
    void OnMainMenuOpen(bool hasSaves);
};

}  // namespace Torvane::UI
