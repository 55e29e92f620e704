#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/ScrollRect.hpp"

class HumanCategoryViewSkinColor;

// The row of skin-colour swatches under the name; its swatches come with the colour pickers.
class SkinColorPanelUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::ScrollRect> scrollRect;  // centred on with a gamepad

    // Builds the swatches of the model's skin colour view; none yet.
    void GenerateColors(HumanCategoryViewSkinColor& view);
};
