/*
 * Saves fixed sample settings of each scheme version to one path and loads that path as a chosen
 * version's type, keeping the outcome as JSON text. Saving version 1 and then loading as version
 * 2, for example, runs one migration step and rewrites the file.
 */
#include "game/utils/files/z_SerializationTest.hpp"

#include "game/utils/files/d_GameSettings.hpp"
#include "game/utils/files/z_MigratableSerializer.hpp"

void z_SerializationTest::SaveLegacy() {
    z_MigratableSerializer::Save(
        filepath, d_GameSettingsLegacy{.volume = 0.5f, .isMusicEnabled = true, .useVibration = false});
}

void z_SerializationTest::SaveMigratable1() {
    d_GameSettings_1 settings;
    settings.useVibration = false;
    settings.musicVolume = 0.2f;
    settings.sfxVolume = 0.1f;
    z_MigratableSerializer::Save(filepath, settings);
}

void z_SerializationTest::SaveMigratable2() {
    d_GameSettings_2 settings;
    settings.useVibration = false;
    settings.masterVolume = 0.7f;
    settings.musicVolume = 0.3f;
    settings.sfxVolume = 0.4f;
    z_MigratableSerializer::Save(filepath, settings);
}

template <class T>
void z_SerializationTest::LoadInto() {
    // Load gives no record both for a missing file and for a failure it has logged, so the two
    // look the same in the result.
    const std::optional<T> loaded = z_MigratableSerializer::Load<T>(filepath);
    result = loaded ? engine::SerializeRecord(*loaded) : "null";
}

void z_SerializationTest::LoadLegacy() {
    LoadInto<d_GameSettingsLegacy>();
}
void z_SerializationTest::LoadMigratable1() {
    LoadInto<d_GameSettings_1>();
}
void z_SerializationTest::LoadMigratable2() {
    LoadInto<d_GameSettings_2>();
}

void z_SerializationTest::Delete() {
    engine::files::DeleteFile(filepath);
}
