/*
 * Moves the creative unlock and the experience booster from the older preferences into the economy
 * record when no save exists. Each value taken over has its key deleted, and a single save at the
 * end writes the record if anything moved.
 */
#include "game/monetization/z_EconomyManager.hpp"

#include "engine/core/Log.hpp"
#include "game/saveload/PlayerPrefsX.hpp"
#include "game/utils/legacy/DateTimeExtension.hpp"

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void z_EconomyManager::OnAfterLoad() {
    if (isSaveExists()) return;
    z_EconomyManagerSave& record = model();
    bool migrated = false;
    if (PlayerPrefsX::GetBoolSync("creativeMode", false)) {
        record.creativeModeEnabled = true;
        PlayerPrefsX::DeleteKey("creativeMode");
        migrated = true;
    }
    if (const int32_t multiplier = PlayerPrefsX::GetIntSync(kOldMultiplierPreference, 1); multiplier >= 2) {
        record.expirienceMultiplayer = multiplier;
        PlayerPrefsX::DeleteKey(kOldMultiplierPreference);
        migrated = true;
    }
    const int32_t expired = PlayerPrefsX::GetIntSync("expBoostExpired", 0);
    if (expired > Torvane::Utils::Extension::DateTimeExtension::UnixTimestamp()) {
        // Unix seconds become ticks: 100 gives 1,000,000,000. Widening to 64 bits before the
        // multiplication keeps it from overflowing.
        record.expirienceMultiplayerExpireDate = LocalDateTime{int64_t{expired} * kTicksPerSecond, 0};
        PlayerPrefsX::DeleteKey("expBoostExpired");
        migrated = true;
    }
    if (!migrated) return;
    engine::LogInfo("z_EconomyManager was migrated");
    Save();
}
