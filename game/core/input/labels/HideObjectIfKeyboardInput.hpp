#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace Project::Scripts::InputSystem::Scripts::UI {

// Keeps its objects (gamepad button hints) shown exactly while a gamepad is in use.
class HideObjectIfKeyboardInput : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> _hideObjects;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void Update() override;

private:
    void SetShown(bool shown);
};

}  // namespace Project::Scripts::InputSystem::Scripts::UI
