/*
 * Turns a left click into a pooled arrow flying away from the camera. The click gives a ray, whose
 * origin places the arrow and whose direction both turns it and pushes it.
 */
#include "game/guided/devtools/ArrowSpawnerTest.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Camera.hpp"
#include "game/weapons/arrows/BowArrow.hpp"

void ArrowSpawnerTest::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 mouse = engine::Input::mousePosition();
    FireAlong(camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}));
}

BowArrow* ArrowSpawnerTest::FireAlong(const engine::Ray& ray) {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    if (!pool) return nullptr;
    engine::SceneObject* copy = pool->SpawnTemplate(arrowTemplate, {.position = ray.origin});
    BowArrow* arrow = copy ? copy->GetComponent<BowArrow>() : nullptr;
    if (!arrow) return nullptr;
    engine::Transform& placed = copy->transform();
    // Unparented first, so that the local scale of 1 is also the world scale.
    placed.SetParent(nullptr);
    placed.SetLocalScale(engine::Vector3(1.0f));
    placed.SetRotation(engine::LookRotation(ray.direction));
    arrow->SetVisibleTrail(true);
    if (arrow->rig) {
        // A kinematic body ignores forces, so this has to precede the impulse. An impulse changes
        // speed by impulse over mass: with a unit direction, 20 on a mass of 0.5 adds 40 units per
        // second.
        arrow->rig->SetIsKinematic(false);
        arrow->rig->AddForce(ray.direction * kImpulse, engine::ForceMode::Impulse);
    }
    return arrow;
}
