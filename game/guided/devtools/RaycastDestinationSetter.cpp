/*
 * Turns a left click into a ray from the mouse and passes the point it hits to the directed agent.
 */
#include "game/guided/devtools/RaycastDestinationSetter.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "game/guided/devtools/DirectedAgent.hpp"

void RaycastDestinationSetter::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // Looked up at each click, so moving this object under another camera takes effect at once.
    const engine::Camera* camera = GetComponentInParent<engine::Camera>();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    SendAlong(camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}));
}

bool RaycastDestinationSetter::SendAlong(const engine::Ray& ray) {
    engine::RaycastHit hit;
    if (!directedAgent || !engine::Physics::Raycast(ray, hit, kReach)) return false;
    directedAgent->MoveToLocation(hit.point);
    // True means the order was passed on, not that a path was found.
    return true;
}
