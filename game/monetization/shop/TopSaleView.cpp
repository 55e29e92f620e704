/*
 * SetTopSale switches the mark and recolours the images and texts in two lists, which Fill can
 * rebuild from the objects below the view.
 */
#include "game/monetization/shop/TopSaleView.hpp"

void TopSaleView::SetTopSale(bool value) {
    if (_topSale) _topSale->SetActive(value);
    const engine::Color& color = value ? _topSaleConfig.topSaleColor : _topSaleConfig.normalColor;
    for (const engine::Ref<engine::ui::Image>& image : _coloredImages)
        if (image) image->SetColor(color);
    for (const engine::Ref<engine::ui::Text>& text : _coloredTexts)
        if (text) text->SetColor(color);
}

void TopSaleView::Fill() {
    // Cleared first so that a repeated call does not list anything twice.
    _coloredImages.clear();
    _coloredTexts.clear();
    for (engine::ui::Image* image : gameObject().GetComponentsInChildren<engine::ui::Image>(true))
        _coloredImages.emplace_back(*image);
    for (engine::ui::Text* text : gameObject().GetComponentsInChildren<engine::ui::Text>(true))
        _coloredTexts.emplace_back(*text);
}
