/*
 * Keeps one raft ambience instance for the local player. Start binds a player that already exists
 * and subscribes for later spawns, Bind swaps the instance, and Update moves it.
 */
#include "game/core/sound/DovoPlayerSound.hpp"

#include "engine/audio/Attributes3D.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AmbienceInstance.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

void PlaceAt(engine::EventInstance& instance, const engine::Transform& transform) {
    // Reads the current attributes back so that only the position changes.
    engine::Attributes3D attributes = instance.attributes3D();
    attributes.position = transform.position();
    instance.Set3DAttributes(attributes);
}

}  // namespace

void DovoPlayerSound::Start() {
    PlayerSpawner* spawner = PlayerSpawner::Instance();
    if (!spawner) return;
    if (spawner->LocalPlayer) Bind(*spawner->LocalPlayer);
    spawner->OnPlayerSpawn.Subscribe([this](Player& player) { Bind(player); }, this);
    subscribed_ = true;
}

void DovoPlayerSound::Bind(Player& player) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game && game->IsIsland) return;
    // Must precede the assignment below, which would overwrite the only handle to the old
    // instance. On the first bind the handle is empty and nothing happens.
    ambience::Release(dovoSoundInstance);
    player_ = player;
    dovoSoundInstance = ambience::Create(z_SoundConst::Event::Ambience_emb_dovo);
    PlaceAt(dovoSoundInstance, player.transform());
    dovoSoundInstance.Start();
}

void DovoPlayerSound::Update() {
    // Off the raft the sound keeps playing at its last position.
    if (!player_ || !player_->fpsController || !player_->fpsController->onDovo) return;
    PlaceAt(dovoSoundInstance, player_->transform());
}

void DovoPlayerSound::OnDestroy() {
    if (subscribed_)
        if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating())
            spawner->OnPlayerSpawn.UnsubscribeOwner(this);
    ambience::Release(dovoSoundInstance);
}
