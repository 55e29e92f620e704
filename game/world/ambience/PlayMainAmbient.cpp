/*
 * Starts the ambience event on this object and keeps its handle, so that destruction can fade the
 * sound out and release it.
 */
#include "game/world/ambience/PlayMainAmbient.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::SFX {

void PlayMainAmbient::Start() {
    if (AudioManager* audio = AudioManager::Instance())
        mainEmbient = audio->Play(gameObject(), z_SoundConst::Event::Ambience_emb_ambient);
}

void PlayMainAmbient::OnDestroy() {
    // An invalid handle is what remains when Start found no audio manager, so there is nothing to
    // stop.
    if (isQuitting || !mainEmbient.isValid()) return;
    mainEmbient.Stop(engine::StopMode::AllowFadeout);
    mainEmbient.Release();
    mainEmbient = {};
}

}  // namespace Torvane::SFX
