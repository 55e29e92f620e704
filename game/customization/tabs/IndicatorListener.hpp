#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/CustomizationEnums.hpp"

// One badge of a tab.
class CustomizationIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _text;

    void SetText(const std::string& text);
};

// A tab's two badges, the discounted and the new items of its page, hidden once the page is opened.
class IndicatorListener : public engine::Behaviour {
public:
    Torvane::Customization::TabCustomization _categoryTypeUI = Torvane::Customization::TabCustomization::None;
    engine::Ref<CustomizationIndicator> _saleIndicator;
    engine::Ref<CustomizationIndicator> _newItemIndicator;

    // Below 1 hides the badge; otherwise it shows the count.
    void SetDiscountItems(int32_t count);
    void SetNewItems(int32_t count);
    void DisableAllIndicators();
    // The page of the nearest tab above; the badges of the first and second child.
    void Fill();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabChanged(Torvane::Customization::TabCustomization page);
};
