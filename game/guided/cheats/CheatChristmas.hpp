#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine::ui {
class Toggle;
}

// Switches the Christmas event's stored flag; the change lasts to the next load.
class CheatChristmas : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> isActiveToggle;

    void Open();
    void Close() { gameObject().SetActive(false); }
};
