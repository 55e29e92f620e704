#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/saveload/ColorSkinModel.hpp"
#include "game/ui/windows/ColorBrushWindow.hpp"

class ColorItemUI;
namespace engine::ui {
class ColorField;
class RectTransform;
class Text;
}  // namespace engine::ui

// The brush colour window's picker: a palette of fixed colours and, when the palette holds a
// `Custom` entry, a colour field to mix one. Confirming raises `BrushColorSelected`; closing in any
// way returns to play.
class ColorBrushPicker : public ColorBrushWindow {
public:
    using Palette = std::shared_ptr<std::vector<ColorSkinModel>>;

    static engine::Event<engine::Color>& BrushColorSelected();

    std::string colorPickButtonTemplate;  // the template of one palette button
    engine::Ref<engine::ui::RectTransform> containerButtonPick;
    engine::Ref<engine::ui::RectTransform> colorSelectorRT;
    engine::Ref<engine::ui::RectTransform> colorPickerRT;
    engine::Ref<engine::ui::ColorField> colorField;
    std::vector<engine::Ref<ColorItemUI>> allColorButtons;
    int32_t customColorIndex = -1;
    Palette brushColors;
    int32_t currentSelectedIndex = 0;
    engine::Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string _whiteColorSprite;
    engine::Ref<engine::ui::Text> _confirmButtonText;

    // Opens on the caller's palette, which the window changes in place.
    void OpenWindow(Palette colors);
    void Button_Accept();
    void Button_Close();
    void OnColorPickerChangeColor(engine::Color color);
    // The click of a palette button.
    void OnSelectColor(ColorItemUI& button);
    // Places the marker where the colour lies on the field.
    void AssignToColorCoord(const engine::Color& color);

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    void BuildButtons();
    void SelectIndex(int32_t index);
    void FocusSelected();
    engine::Routine FocusAtEndOfFrame();
};
