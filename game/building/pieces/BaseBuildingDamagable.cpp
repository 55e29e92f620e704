#include "game/building/pieces/BaseBuildingDamagable.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void BaseBuildingDamagable::AttackUpdate() {
    if (!alive_) return;
    health -= engine::App::Current().time().deltaTime() * speedDegenHp;
    if (health <= 0.0f) OnHealthRanOut();
}

void BaseBuildingDamagable::SetHP(float newHealth) {
    health = newHealth;
    alive_ = health > 0.0f;
}

void BaseBuildingDamagable::RestoreHP() {
    health = MAX_HEALTH;
    alive_ = true;
}

void BaseBuildingDamagable::OnHealthRanOut() {
    alive_ = false;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(gameObject(), z_SoundConst::Event::Environment_env_building_destroy);
    if (!baseBuilding) return;
    if (LobbyController::InRoom()) {
        // The room's removal message is not there yet; removing here alone would split the peers.
        engine::LogWarning(
            gameObject().name() + " lost its health; in a room it waits for the removal message", this);
        return;
    }
    RemoveWithStanding(*baseBuilding);
}

}  // namespace Torvane::Building
