/*
 * Looks up experience in two tables and lets remote text replace the level table. The text is
 * parsed into a local vector first, so lookups see either the old table or the complete new one.
 */
#include "game/player/stats/PlayerLevels.hpp"

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "game/modules/RemoteConfig.hpp"

int32_t PlayerLevels::GetExpToLevel(int32_t level) const {
    // With three entries, levels 0 to 2 read the table and level 3 gives 1.
    if (level < 0 || level >= static_cast<int32_t>(levelsExpNeed.size())) return 1;
    return levelsExpNeed[static_cast<size_t>(level)];
}

int32_t PlayerLevels::GetExpForAction(AddExpType action) const {
    for (const ExpForAction& entry : expForAction)
        if (entry.AddExpType == action) return entry.countExp;
    return 0;
}

void PlayerLevels::SyncWithRemoteServer() {
    const std::string text = RemoteConfig::GetString(RemoteKey, _defaultServerData);
    if (text.empty()) return;
    std::vector<int32_t> table;
    std::string error;
    if (!engine::DeserializeRecord(text, table, &error) || !error.empty()) {
        engine::LogError("PlayerLevels: the experience table is not an integer array, the current one stays" +
                         (error.empty() ? std::string() : ": " + error));
        return;
    }
    levelsExpNeed = std::move(table);
}
