/*
 * Keeps the given item and its id, and sets the picture only when image, item and preview sprite
 * all exist.
 */
#include "game/customization/screen/SkinBuyPreviewItemUI.hpp"

#include <utility>

#include "engine/render/Sprite.hpp"

void SkinBuyPreviewItemUI::Init(std::shared_ptr<const CustomizationItem> item) {
    _customizationItem = std::move(item);
    _id = _customizationItem ? _customizationItem->id : std::string();
    if (_image && _customizationItem && _customizationItem->preview)
        _image->SetSpriteName(_customizationItem->preview->name());
}
