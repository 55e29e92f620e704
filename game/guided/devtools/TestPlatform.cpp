/*
 * Fills in a cell's data by hand, with callbacks that do nothing, and passes it to Init.
 */
#include "game/guided/devtools/TestPlatform.hpp"

#include "game/customization/screen/SkinItemUI.hpp"

void TestPlatform::Awake() {
    if (!skinItem) return;
    SkinItemUI::SkinItemUIData data;
    data.index = 0;
    data.onClickAction = [](SkinItemUI&) {};
    data.onBuyAction = [](SkinItemUI&) {};
    skinItem->Init(std::move(data));
}
