#pragma once

#include "engine/core/Component.hpp"

// Registers every window on its object and below, inactive ones too, as templates while enabled.
class ui_WindowManagerTemplateRegister : public engine::Behaviour {
protected:
    void OnEnable() override;
    // Unregisters them again, unless the manager is gone (the application quits).
    void OnDisable() override;
};
