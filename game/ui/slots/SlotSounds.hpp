#pragma once

#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::UI::Slots {

// Interface sounds of the slot views and panels; silent without a sound manager.
inline void PlayUiSound(const engine::Guid& eventGuid) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(eventGuid);
}
inline void PlayUiClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}
inline void PlaySlotClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySlotUIClick();
}

}  // namespace Torvane::UI::Slots
