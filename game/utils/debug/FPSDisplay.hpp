#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// Shows the meter's average as two digits and, in a room, the current ping.
class FPSDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> disPlayLabel;
    bool isActive = false;

    // Shows or hides the label's object with the flag.
    void ToggleActive(bool newActive);

protected:
    void Awake() override { _stringBuilder.reserve(60); }
    void Update() override;

private:
    std::string _stringBuilder;
};
