/*
 * Plays one looping event per flight and moves its source between airplane and listener.
 * OnStartMovement fetches and starts the loop, UpdateSoundPosition shifts it while the airplane
 * moves, and the remaining methods stop it. All of them share engineLoopEvent and check that it is
 * valid before using it.
 */
#include "game/world/transport/AirplaneSound.hpp"

#include "engine/audio/Attributes3D.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/transport/TransportWorld.hpp"

void AirplaneSound::OnStartMovement() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Stops the loop of an earlier flight before its handle is overwritten and can no longer be
    // reached from here.
    if (engineLoopEvent.isValid()) engineLoopEvent.Stop(engine::StopMode::Immediate);
    engineLoopEvent =
        audio->GetEvent(gameObject(), transport_world::ChristmasEventActive()
                                          ? z_SoundConst::Event::Environment_env_santa_flying_by_loop
                                          : z_SoundConst::Event::Environment_env_plane_engine_loop);
    // Positioned before the start, so the first moment isn't heard from a stale place.
    engineLoopEvent.Set3DAttributes(engine::To3DAttributes(transform()));
    engineLoopEvent.Start();
}

void AirplaneSound::OnEndMove() {
    if (engineLoopEvent.isValid()) engineLoopEvent.Stop(engine::StopMode::AllowFadeout);
}

void AirplaneSound::UpdateSoundPosition() {
    if (!engineLoopEvent.isValid()) return;
    const Player* player = Player::Instance();
    if (!player || !player->fpsController) return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 listener = player->fpsController->transform().position();
    // With the listener 200 units away the source sits 60 units out from the airplane, 140 from
    // the player. Normalising is reached only beyond 60 units, so the direction is never zero.
    const engine::Vector3 at = engine::Distance(from, listener) <= kHearingDistance
                                   ? listener
                                   : from + engine::Normalized(listener - from) * kHearingDistance;
    engineLoopEvent.Set3DAttributes(engine::To3DAttributes(at));
}

// Cuts the loop at once, unlike OnEndMove, which lets it fade.
void AirplaneSound::OnDisable() {
    if (engineLoopEvent.isValid()) engineLoopEvent.Stop(engine::StopMode::Immediate);
}

void AirplaneSound::OnDestroy() {
    // The instance belongs to the audio manager's per-object cache, which frees it.
    if (engineLoopEvent.isValid()) engineLoopEvent.Stop(engine::StopMode::AllowFadeout);
}
