#include "game/core/input/InputController.hpp"

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Torvane::InputSystem {

bool InputController::IsClickDownUI() {
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) return false;
    const std::vector<engine::Touch> touches = engine::Input::touches();
    if (!touches.empty()) {
        const engine::Touch& primary = touches.front();
        return primary.phase == engine::TouchPhase::Began &&
               events->IsPointerOverGameObject(primary.fingerId);
    }
    return engine::Input::GetMouseButtonDown(0) && events->IsPointerOverGameObject();
}

}  // namespace Torvane::InputSystem
