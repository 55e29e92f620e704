/*
 * Keeps an ordered list of tabs and the index of the chosen one, and moves the choice by switching
 * tab toggles on. Requests by page value search the list, while steps count from selectedPage, so
 * both routes share that index.
 */
#include "game/customization/tabs/CustomizationPageGroup.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

using Torvane::Customization::CustomizationPageTabUI;
using Torvane::Customization::TabCustomization;

void CustomizationPageGroup::Fill() {
    pages.clear();
    for (CustomizationPageTabUI* tab : GetComponentsInChildren<CustomizationPageTabUI>(true))
        pages.emplace_back(*tab);
}

// The first tab with this value wins; without a match selectedPage stays as it was.
void CustomizationPageGroup::SetPage(TabCustomization tab) {
    for (size_t index = 0; index < pages.size(); ++index)
        if (pages[index] && pages[index]->tabCustomization == tab) {
            selectedPage = static_cast<int32_t>(index);
            return;
        }
}

void CustomizationPageGroup::ShowPage(TabCustomization tab) {
    SetPage(tab);
    const bool anyOn = std::any_of(pages.begin(), pages.end(), [](const auto& page) {
        return page && page->toggle && page->toggle->isOn();
    });
    if (anyOn) return;
    for (const auto& page : pages)
        if (page && page->tabCustomization == tab && page->toggle) {
            page->toggle->SetIsOn(true);
            return;
        }
}

void CustomizationPageGroup::StepTo(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(pages.size())) return;
    const auto& page = pages[static_cast<size_t>(index)];
    // An inactive tab is not skipped: from 0 with tab 1 inactive, the next step stays on 0.
    if (!page || !page->gameObject().activeSelf()) return;
    selectedPage = index;
    if (page->toggle) page->toggle->SetIsOn(true);
}

void CustomizationPageGroup::NextCategory() {
    if (pages.empty()) return;
    // Clamped, not wrapped: with three tabs, a step from 2 gives min(3, 2) = 2.
    StepTo(std::min(selectedPage + 1, static_cast<int32_t>(pages.size()) - 1));
}

void CustomizationPageGroup::PrevCategory() {
    if (pages.empty()) return;
    StepTo(std::max(selectedPage - 1, 0));
}
