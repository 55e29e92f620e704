/*
 * Drives two count badges on a tab and clears both when the shared tab event names the tab's own
 * page. Fill sets the page and badges that the later calls rely on, and the subscription lasts
 * only while the component is enabled.
 */
#include "game/customization/tabs/IndicatorListener.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"

using Torvane::Customization::CustomizationPageTabUI;

namespace {

void Show(const engine::Ref<CustomizationIndicator>& badge, int32_t count) {
    if (!badge) return;
    // A count of 0 or less hides the badge and leaves its old text in place.
    badge->gameObject().SetActive(count >= 1);
    if (count >= 1) badge->SetText(std::to_string(count));
}

}  // namespace

void CustomizationIndicator::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void IndicatorListener::SetDiscountItems(int32_t count) {
    Show(_saleIndicator, count);
}

void IndicatorListener::SetNewItems(int32_t count) {
    Show(_newItemIndicator, count);
}

void IndicatorListener::DisableAllIndicators() {
    Show(_saleIndicator, 0);
    Show(_newItemIndicator, 0);
}

void IndicatorListener::Fill() {
    // With no tab above, the page set earlier is kept.
    if (const auto* tab = GetComponentInParent<CustomizationPageTabUI>(true))
        _categoryTypeUI = tab->tabCustomization;
    const auto& children = transform().children();
    // Order decides the role: the first child is the sale badge, the second the new-item badge.
    if (!children.empty()) _saleIndicator = children[0]->gameObject().GetComponent<CustomizationIndicator>();
    if (children.size() > 1)
        _newItemIndicator = children[1]->gameObject().GetComponent<CustomizationIndicator>();
}

void IndicatorListener::OnEnable() {
    CustomizationPageTabUI::TabCustomizationChanged().Subscribe(this, &IndicatorListener::OnTabChanged);
}

void IndicatorListener::OnDisable() {
    CustomizationPageTabUI::TabCustomizationChanged().UnsubscribeOwner(this);
}

void IndicatorListener::OnTabChanged(Torvane::Customization::TabCustomization page) {
    if (page == _categoryTypeUI) DisableAllIndicators();
}
