#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/input/KeyCode.hpp"

// Its key plays the pick-axe impact where it stands; it also lists the placement previews' states.
class TestSounds : public engine::Behaviour {
public:
    engine::KeyCode key = engine::KeyCode::F11;

    // For every building type, whether its cached preview is on, or "{type} :" without one; each
    // line is also logged.
    std::vector<std::string> CheckPhantomsKeys() const;

protected:
    void Update() override;
};
