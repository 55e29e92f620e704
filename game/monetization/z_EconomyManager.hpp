#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/utils/files/z_BaseMigratable.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

// The player's lasting unlocks and the experience booster, version 1 of its record.
class z_EconomyManagerSave : public z_BaseMigratable<NoMigration> {
public:
    // 0001-01-01T00:00:00 UTC, the earliest moment the record holds.
    static constexpr int64_t kEarliestTicks = -621355968000000000;

    bool creativeModeEnabled = false;
    int32_t expirienceMultiplayer = 1;
    LocalDateTime expirienceMultiplayerExpireDate{kEarliestTicks, 0};

    uint16_t GetSchemeVersion() const override { return 1; }
    using z_BaseMigratable::MigrateFrom;
    void MigrateFrom(const NoMigration&) override {}
};
DRIFTWOOD_FIELDS(z_EconomyManagerSave, creativeModeEnabled, expirienceMultiplayer,
                 expirienceMultiplayerExpireDate)

// The economy store ("Economy.json"). Not started by the boot sequence, so not saved by the
// auto-save registry: every change is saved by its operation.
class z_EconomyManager : public Torvane::z_SavableSingleton<z_EconomyManager, z_EconomyManagerSave> {
public:
    // The older preference that kept the booster's multiplier.
    static constexpr const char* kOldMultiplierPreference = "expBoostMult";

protected:
    // Without an earlier file, takes the creative unlock and the booster over from the older
    // preferences once, deleting their keys.
    void OnAfterLoad() override;
};
