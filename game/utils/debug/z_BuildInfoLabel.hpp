#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// Shows the build information on a label, short or long, when created.
class z_BuildInfoLabel : public engine::Behaviour {
public:
    // Writes the text again, as an editor reset does.
    void Reset();

    engine::Ref<engine::ui::Text> label;
    bool shortString = true;

protected:
    void Awake() override { Reset(); }
};
