#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace engine

// The HUD's cheat button: nearly invisible but right after a press, it shows the cheat panel.
class CheatButton : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 3.0f;

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::SceneObject> cheatPanel;

    void Button_ToggleCheatPanel();
};
