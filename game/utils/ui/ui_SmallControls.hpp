#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "game/utils/components/EditorEvent.hpp"

// Quits the application when clicked, or on submit while selected.
class ui_ExitApplicationButton : public engine::Behaviour,
                                 public engine::ui::IPointerClickHandler,
                                 public engine::ui::ISubmitHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;
};

// Fires one event when the toggle on its object turns on and another when it turns off.
class ui_ToggleEngineEvent : public engine::Behaviour {
public:
    EditorEvent onCallback;
    EditorEvent offCallback;

protected:
    // Throws std::logic_error without a toggle on the object.
    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t subscription_ = 0;
};

// Scales the event system's drag threshold by the screen's density when it starts.
class z_DragThreshold : public engine::Behaviour {
protected:
    void Start() override;
};
