#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

// Plays the interface click on every pointer click on its element.
class z_SfxUiClick : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
};
