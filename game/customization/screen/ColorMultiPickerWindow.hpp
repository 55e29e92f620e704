#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customization/ColorItemUI.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/colorpicker/BaseColorPickerWindow.hpp"

// The palette window of a category's item: its palette's swatches beside a free colour field whose
// colours go into the custom swatch. A choice recolours the category at once; closing brings back
// the choice found at opening, accepting keeps the current one.
class ColorMultiPickerWindow : public Scripts::ColorPicker::BaseColorPickerWindow {
public:
    std::string colorPickButtonTemplate;  // of a ColorItemUI
    engine::Ref<engine::ui::RectTransform> containerButtonPick;
    std::vector<engine::Ref<ColorItemUI>> _allColorButtons;
    int32_t prevIndexColorSelected = 0;
    engine::Color prevColorSelected{0.0f, 0.0f, 0.0f, 0.0f};
    int32_t curIndexColorSelected = 0;
    int32_t customColorIndex = -1;

    // Opens for the item at the index of the view.
    void Open(HumanCategoryView& view, int32_t index);
    void OnSelectColor(ColorItemUI& swatch);
    int32_t GetSelectedColorIndex(const engine::Color& color) const;

    void OnColorPickerChangeColor(const engine::Color& color) override;
    void Button_Close() override;
    void Button_Accept() override;

    HumanCategoryView* View() const { return _subCategoryView.get(); }
    int32_t Index() const { return _skinModelIndex; }

private:
    void GenerateColorButtons();
    engine::Routine SelectColorStart();
    void SetNoneStateAll(int32_t exclude);
    SkinModel* Record() const;
    ColorItemUI* Swatch(int32_t index) const;
    // The record takes the colour, the entry at the index is chosen and the category shows it.
    void Choose(int32_t index, const engine::Color& color);

    engine::Ref<HumanCategoryView> _subCategoryView;
    int32_t _skinModelIndex = 0;
};
