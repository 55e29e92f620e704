/*
 * Hands each pointer click to the audio manager; without one, nothing sounds.
 */
#include "game/core/sound/z_SfxUiClick.hpp"

#include "game/core/sound/AudioManager.hpp"

void z_SfxUiClick::OnPointerClick(engine::ui::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}
