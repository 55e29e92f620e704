#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/customization/screen/SkinColorPlayerChangerUI.hpp"

class HumanCategoryViewSkinColor;
class PlayerNameChangeUI;
struct ColorSkinSet;

// The row of skin-colour swatches under the name. A fixed swatch recolours the body at once; the
// custom one, last, opens the free colour window.
class SkinColorPanelUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::RectTransform> _container;
    std::string defineColorTemplate;  // of a SkinColorPlayerChangerUI
    std::string customColorTemplate;
    std::vector<engine::Ref<SkinColorPlayerChangerUI>> _allColorSelectors;
    engine::Ref<PlayerNameChangeUI> _playerNameInput;

    void GenerateColors(HumanCategoryViewSkinColor& view);
    void AddCenteredScroll(engine::ui::ScrollRect& scroll);
    // The fixed entry of the colour is chosen, else the custom one, which takes the colour.
    static void UpdateModelsColorSet(const engine::Color& color, ColorSkinSet& palette);
    void SetNavigationPlayerNameInput();
    void ClickAction(SkinColorPlayerChangerUI& clicked);

private:
    std::shared_ptr<ColorSkinSet> palette_;
};
