/*
 * Declares three settings records in which each migratable version names its predecessor as the
 * template argument of z_BaseMigratable. That argument decides which record type MigrateFrom
 * accepts, so the versions form a chain that is walked one step at a time.
 */
#pragma once

#include "engine/serial/RecordFields.hpp"
#include "game/utils/files/z_BaseMigratable.hpp"

// The worked example of a migration chain: three versions of a small sound-settings record.

// The chain's first type: plain JSON files without header.
struct d_GameSettingsLegacy {
    float volume = 0.0f;
    bool isMusicEnabled = false;
    bool useVibration = false;
};
DRIFTWOOD_FIELDS(d_GameSettingsLegacy, volume, isMusicEnabled, useVibration)

class d_GameSettings_1 : public z_BaseMigratable<d_GameSettingsLegacy> {
public:
    bool useVibration = true;
    // Version 2 compares against this default to tell a changed volume from an untouched one, so
    // altering it alters that migration.
    float musicVolume = 0.5f;
    float sfxVolume = 0.5f;

    uint16_t GetSchemeVersion() const override { return 1; }
    using z_BaseMigratable::MigrateFrom;
    // Declaring this overload would hide the inherited one that takes a z_AnyRecord, checks its
    // type and then calls this; the using line keeps both visible.
    void MigrateFrom(const d_GameSettingsLegacy& old) override;
};
DRIFTWOOD_FIELDS(d_GameSettings_1, useVibration, musicVolume, sfxVolume)

class d_GameSettings_2 : public z_BaseMigratable<d_GameSettings_1> {
public:
    bool useVibration = true;
    float musicVolume = 0.7f;
    float sfxVolume = 0.5f;
    float masterVolume = 0.5f;

    uint16_t GetSchemeVersion() const override { return 2; }
    using z_BaseMigratable::MigrateFrom;
    void MigrateFrom(const d_GameSettings_1& old) override;
};
DRIFTWOOD_FIELDS(d_GameSettings_2, useVibration, musicVolume, sfxVolume, masterVolume)
