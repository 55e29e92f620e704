#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"

// An on-screen HUD button bound to one named virtual button of the virtual-input registry.
class MobileButton : public engine::Behaviour,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IPointerClickHandler {
public:
    enum class Mode { PointerDownUp, Click };

    std::string buttonName;
    Mode mode = Mode::PointerDownUp;
    bool isReleasedOnDisable = true;
    // The pressed look, shown while the button is held.
    engine::Ref<engine::ui::Image> pressedImage;

    // Hides the button and resets its virtual button.
    void OnDeactivate();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
};
