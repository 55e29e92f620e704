#pragma once

#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"

// Gives a scene without a custom reflection a reflection of its sky: renders a probe of the sky
// alone, makes its texture the scene's custom reflection and removes its object a second later.
class z_DarkSkyboxFix : public engine::Behaviour {
protected:
    void Awake() override { StartRoutine(Fix()); }

private:
    engine::Routine Fix();
};
