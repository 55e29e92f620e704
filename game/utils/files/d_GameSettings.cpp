/*
 * Carries sound settings forward one version at a time, so a legacy record reaches version 2
 * through version 1.
 */
#include "game/utils/files/d_GameSettings.hpp"

void d_GameSettings_1::MigrateFrom(const d_GameSettingsLegacy& old) {
    useVibration = old.useVibration;
    musicVolume = old.isMusicEnabled ? old.volume : 0.0f;
    sfxVolume = old.volume;
}

void d_GameSettings_2::MigrateFrom(const d_GameSettings_1& old) {
    // A volume still at version 1's default of 0.5 is not copied, so version 2's 0.7 stays; 0.3
    // would be copied.
    if (old.musicVolume != d_GameSettings_1{}.musicVolume) musicVolume = old.musicVolume;
    sfxVolume = old.sfxVolume;
    useVibration = old.useVibration;
    masterVolume = sfxVolume > musicVolume ? sfxVolume : musicVolume;
}
