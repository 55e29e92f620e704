/*
 * Declares a component that listens for select, deselect and cancel events and shows or hides one
 * object to match.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"

// A frame shown around its control while the control has the focus.
class SelectedFrame : public engine::Behaviour,
                      public engine::ui::ISelectHandler,
                      public engine::ui::IDeselectHandler,
                      public engine::ui::ICancelHandler {
public:
    // May be empty; the handlers then change nothing.
    engine::Ref<engine::SceneObject> _selectable;  // the frame

    void OnCancel(engine::ui::BaseEventData& eventData) override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    void OnDeselect(engine::ui::BaseEventData& eventData) override;

protected:
    // Hides the frame here too, so it does not depend on a deselect event arriving.
    void OnDisable() override;

private:
    void ShowFrame(bool shown);
};
