/*
 * Maps the emitter's configured play and stop events to the shared instance in AudioManager.
 */
#include "game/core/sound/MusicEventEmitter.hpp"

#include "game/core/sound/AudioManager.hpp"

void MusicEventEmitter::HandleGameEvent(engine::EmitterGameEvent gameEvent) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || gameEvent == engine::EmitterGameEvent::None) return;
    // A repeated play event leaves music that is already playing uninterrupted.
    if (gameEvent == PlayEvent) audio->PlayIfNotPlayed(eventPath);
    if (gameEvent == StopEvent) audio->Stop(eventPath, engine::StopMode::AllowFadeout);
}

void MusicEventEmitter::OnDestroy() {
    if (!isQuitting) EventHandler::OnDestroy();
}
