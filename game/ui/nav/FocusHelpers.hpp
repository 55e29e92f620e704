#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"

class WindowPopup;

namespace Torvane::UI::Utils {

// On an item of a dropdown list inside a window: while the list is in use the gamepad's close
// button does not close the window.
class DropdownItemPreventCancelHandler : public engine::Behaviour,
                                         public engine::ui::ISelectHandler,
                                         public engine::ui::ICancelHandler,
                                         public engine::ui::ISubmitHandler,
                                         public engine::ui::IPointerEnterHandler {
public:
    engine::Ref<WindowPopup> _windowPopup;

    // Finds the window among the item's parents.
    void Fill();

    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnCancel(engine::ui::BaseEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;

protected:
    // The list closed: the window may close again, while it is open.
    void OnDestroy() override;

private:
    void Prevent(bool prevent);
};

}  // namespace Torvane::UI::Utils

// Gives the keyboard and gamepad focus to the control under the pointer: entering the object
// selects the first selectable control on it or its children, unless the object is selected.
class FocusOnMousePointer : public engine::Behaviour, public engine::ui::IPointerEnterHandler {
public:
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
};
