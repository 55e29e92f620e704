#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"

// The screen's tabs in order, stepped through by the gamepad; an inactive tab stops the step.
class CustomizationPageGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<Torvane::Customization::CustomizationPageTabUI>> pages;
    int32_t selectedPage = 0;

    // Every tab among the children, in hierarchy order.
    void Fill();
    void SetPage(Torvane::Customization::TabCustomization tab);
    // Marks the page and, when no tab is on, switches its tab on.
    void ShowPage(Torvane::Customization::TabCustomization tab);
    void NextCategory();
    void PrevCategory();

private:
    void StepTo(int32_t index);
};
