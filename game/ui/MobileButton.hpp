#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"

// When a touch button releases its virtual button.
enum class MobileTypeButtonEvent : int32_t { None = 0, PointerDownUp = 1, Click = 2 };

// An on-screen HUD button that presses and releases one named virtual button of the virtual-input
// registry. The button receives its own pointer events. With `Click` the virtual button stays
// pressed from the pointer going down until a click on the button, a reset or a deactivation.
class MobileButton : public engine::Behaviour,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerClickHandler {
public:
    std::string ButtonHandler;                 // the virtual button's name
    engine::Ref<engine::SceneObject> normal;   // the look when not pressed
    engine::Ref<engine::SceneObject> pressed;  // the look while pressed
    MobileTypeButtonEvent MobileTypeButton = MobileTypeButtonEvent::PointerDownUp;
    // Reset the virtual button when the button is disabled; off, a held button stays pressed.
    bool isReleasedWhenDisabled = false;
    bool isPressed = false;

    // Authoring step: the first child is the normal look, the second the pressed one.
    void Filling();
    // Deactivates the button's object and resets its virtual button.
    void OnDeactivate();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool shown);
};
