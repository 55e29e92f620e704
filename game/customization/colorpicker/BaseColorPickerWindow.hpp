#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Scripts::ColorPicker {

// A colour window of the customization screen, open while its object is active. Opening disables
// the screen's other controls and remembers the focus; closing or accepting gives both back and
// returns the screen to its state.
class BaseColorPickerWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> titleWindowText;
    engine::Ref<engine::ui::RectTransform> colorSelectorRT;  // the marker
    engine::Ref<engine::ui::RectTransform> colorPickerRT;    // the colour field's rectangle
    engine::Ref<engine::ui::ColorField> colorField;          // picks for the gamepad's marker
    engine::Ref<engine::SceneObject> prevSelectable;
    engine::Color curColorSelected{0.0f, 0.0f, 0.0f, 0.0f};

    // Where the marker stands for a colour on a field of that size, from the field's centre: a pure
    // colour at a quarter of the height, black at the bottom, greys at the top.
    static engine::Vector2 MarkerPosition(const engine::Color& color, const engine::Vector2& fieldSize);

    virtual void OnColorPickerChangeColor(const engine::Color& color);
    virtual void Button_Close();
    virtual void Button_Accept();
    void AssignToColorCoord(const engine::Color& color);
    void SetTitle(const std::string& text);
    // Every selectable among the active objects under the screen's manager.
    static void ToggleSelectableOther(bool enabled);
    void SavePreviousSelectable();
    void RestorePreviousSelectable();
    bool IsOpen() const { return gameObject().activeSelf(); }

protected:
    void OpenWindow();
    // The steps closing and accepting share.
    void CloseWindow();
};

}  // namespace Scripts::ColorPicker
