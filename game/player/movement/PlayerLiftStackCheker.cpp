/*
 * Counts down only while in game, then tests the player's box against at most ten colliders and,
 * on a hit, warps the body upwards and ends swimming.
 */
#include "game/player/movement/PlayerLiftStackCheker.hpp"

#include "engine/core/App.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"

void PlayerLiftStackCheker::Update() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!manager || !manager->InGame()) return;
    _checkTimer -= engine::App::Current().time().deltaTime();
    if (_checkTimer > 0.0f) return;
    _checkTimer = kCheckInterval;
    Check();
}

void PlayerLiftStackCheker::Check() {
    if (!_boxCollider || !_player || !_player->fpsController) return;
    // The overlap test takes half extents, hence size * 0.5.
    const int count =
        engine::Physics::OverlapBoxNonAlloc(transform().position(), _boxCollider->size() * 0.5f, _colliders);
    for (int i = 0; i < count; ++i) {
        if (!_colliders[static_cast<size_t>(i)]->CompareTag("Lift_MovablePart")) continue;
        FirstPersonController& body = *_player->fpsController;
        body.WarpToPosition(body.transform().position() + engine::Vector3(0.0f, 2.0f, 0.0f));
        body.StopSwimming();
        // Stops at the first match, so two lift parts in the box still raise the player once.
        return;
    }
}
