#pragma once

#include "engine/core/Component.hpp"

namespace _Test {

// When started, loads the intro cutscene scene in place of the loaded ones.
class TestCutsceneFont : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace _Test
