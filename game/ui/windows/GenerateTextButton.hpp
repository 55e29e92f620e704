#pragma once

#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"

// A button next to a text input whose click runs a callback set by code.
class GenerateTextButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _button;

    // Every click listener of the button goes; the click then runs `callback` (nothing when empty).
    void SetCallback(std::function<void()> callback);
};
