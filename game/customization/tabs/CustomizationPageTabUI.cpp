/*
 * Ties a tab's toggle to one event shared by the tabs: at start and on each sibling change, a tab
 * whose toggle is on raises its page, then its off-objects are refreshed. Listeners subscribe to
 * that event and need no reference to a tab.
 */
#include "game/customization/tabs/CustomizationPageTabUI.hpp"

#include "engine/core/App.hpp"
#include "game/customization/screen/ScreenServices.hpp"

namespace Torvane::Customization {

engine::Event<TabCustomization>& CustomizationPageTabUI::TabCustomizationChanged() {
    return engine::AppStatic<engine::Event<TabCustomization>>::Get();
}

void CustomizationPageTabUI::Start() {
    TabrectLastSetter::Start();
    InvokeTabChanged();
}

void CustomizationPageTabUI::InvokeTabChanged() {
    if (!toggle || !rectTransform) return;
    if (toggle->isOn()) TabCustomizationChanged().Raise(tabCustomization);
    UpdateView();
}

void CustomizationPageTabUI::UpdateView() {
    // A missing toggle counts as off, so the off-objects show.
    const bool off = !toggle || !toggle->isOn();
    for (const auto& object : visibilityObj)
        if (object) object->SetActive(off);
}

void CustomizationPageTabUI::SetPageSibling(bool isOn) {
    TabrectLastSetter::SetPageSibling(isOn);
    customization_screen::PlayUiClick();
    InvokeTabChanged();
}

void CustomizationPageTabUI::SetActive(bool value) {
    gameObject().SetActive(value);
    if (value) return;
    // Without notification, hiding a tab does not pass for a change made by the player.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    for (const auto& object : visibilityObj)
        if (object) object->SetActive(false);
    if (rectTransform) rectTransform->gameObject().SetActive(false);
}

}  // namespace Torvane::Customization
