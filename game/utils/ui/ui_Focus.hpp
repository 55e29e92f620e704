#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Selectable.hpp"

// Selects and activates its input fields for typing at the end of the frame it is enabled in.
// The toolkit's one input-field kind serves the plain and the rich-text field alike.
class ui_AutoFocusInputField : public engine::Behaviour {
public:
    engine::Ref<engine::ui::InputField> inputField1;
    engine::Ref<engine::ui::InputField> inputField2;

protected:
    void OnEnable() override;

private:
    engine::Routine FocusAtFrameEnd();
};

// Selects its control at the end of the frame it is enabled in; an input field is also activated.
class ui_AutoFocusSelectable : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Selectable> selectable;

protected:
    void OnEnable() override;

private:
    engine::Routine FocusAtFrameEnd();
};

// Selects the first selectable control of its object and active children when enabled.
class z_AutoSelectFirstSelectable : public engine::Behaviour {
protected:
    void OnEnable() override;
};

// Clears a selection that became inactive, and selects the first interactable control of its object
// and active children when nothing is selected.
class ui_KeepSelectedOnCanvas : public engine::Behaviour {
protected:
    void Update() override;
};

// Selects the last selected object again when the selection was cleared.
class ui_PreventDeselectInGroup : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> sel;

protected:
    void Update() override;
};
