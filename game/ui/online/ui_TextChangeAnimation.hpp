#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"

// Shows its texts one after another, `delay` seconds each, round and round while its object stays
// active. Started once, when it is created; an empty list shows nothing and stops.
class ui_TextChangeAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> textMesh;
    float delay = 0.5f;
    std::vector<std::string> texts;

    engine::Routine ChangeText();

protected:
    void Awake() override;
};
