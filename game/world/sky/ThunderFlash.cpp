/*
 * Counts a random life down and despawns the object when it runs out. OnSpawned must run for each
 * use, since it refills timeAlive; at zero Update returns at once, which prevents a second
 * Despawn.
 */
#include "game/world/sky/ThunderFlash.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/render/Material.hpp"

void ThunderFlash::OnSpawned() {
    timeAlive = totalTimeAlive = engine::SharedRandom().Range(minTimeAlive, maxTimeAlive);
    transform().SetLocalPosition(engine::Vector3{0.0f});
}

void ThunderFlash::Update() {
    if (timeAlive <= 0.0f) return;
    timeAlive -= engine::App::Current().time().deltaTime();
    // The curve is read from 1 towards 0: with 0.2 left of 0.8 it is evaluated at 0.25.
    if (MeshRenderer)
        if (const auto material = MeshRenderer->sharedMaterial())
            material->SetFloat("_Multiplier", curveEffect.Evaluate(timeAlive / totalTimeAlive));
    if (timeAlive > 0.0f) return;
    timeAlive = 0.0f;
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->Despawn(gameObject());
}
