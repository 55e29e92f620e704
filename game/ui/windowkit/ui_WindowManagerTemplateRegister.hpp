#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class ui_WindowManager;

// Registers every window on its object and below, inactive ones too, as templates while enabled.
class ui_WindowManagerTemplateRegister : public engine::Behaviour {
protected:
    void OnEnable() override;
    // Unregisters them from the manager they were registered with, unless it is gone or the
    // application quits. Asks no singleton, so a teardown never makes one.
    void OnDisable() override;

private:
    engine::Ref<ui_WindowManager> registeredWith_;
};
