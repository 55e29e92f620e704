#include "game/customization/screen/SkinColorPanelUI.hpp"

void SkinColorPanelUI::GenerateColors(HumanCategoryViewSkinColor&) {}
