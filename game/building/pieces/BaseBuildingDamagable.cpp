/*
 * Drains a bitten piece's health frame by frame and brings the piece down once none is left.
 * OnHealthRanOut clears the alive flag first, so further bites do nothing until SetHP or RestoreHP
 * revives the piece. In a room the removal is sent through the local player; outside one the world
 * document is changed directly.
 */
#include "game/building/pieces/BaseBuildingDamagable.hpp"

#include "engine/core/App.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {

void BaseBuildingDamagable::AttackUpdate() {
    if (!alive_) return;
    // Scaling by frame time keeps the drain independent of the frame rate: 100 health at 6.66 per
    // second lasts about 15 seconds.
    health -= engine::App::Current().time().deltaTime() * speedDegenHp;
    if (health <= 0.0f) OnHealthRanOut();
}

void BaseBuildingDamagable::SetHP(float newHealth) {
    health = newHealth;
    // A loaded health of 0 marks the piece dead without the sound or the removal.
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
        const Player* local = Player::Instance();
        if (local && local->AdditionalRPCs)
            local->AdditionalRPCs->SendRemoveBuildable(baseBuilding->id, false, -1);
        return;
    }
    if (SavingData* world = BasePoolingBuilding::WorldDocument())
        RemoveWithStanding(*baseBuilding, *world, false);
}

}  // namespace Torvane::Building
