/*
 * Counts the player's statistics in one table per app and unlocks achievements as the counts reach
 * their thresholds. Init fills the table from the save store and replaces whatever it held, so it
 * has to run before counters are changed. AddStat and UpdateStat change a counter in memory and
 * then check it against the fixed rows of thresholds, which reach the game services through
 * Unlock. Save writes the table back, but only once it is marked as loaded.
 */
#include "game/modules/StatsManager.hpp"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

using Kestrix::Utils::AchievementType;

struct Statistics {
    std::map<StatisticsId, int32_t> counters;
    // Saving waits for the stored counters, so that it never writes over them unread.
    bool loaded = false;
};

Statistics& Table() {
    return engine::AppStatic<Statistics>::Get();
}

std::map<StatisticsId, int32_t>& Counters() {
    return Table().counters;
}

// How a row of thresholds unlocks.
enum class RowKind {
    Tiered,       // the highest reached and every lower one, highest first
    HighestOnly,  // only the highest reached
    EveryCall,    // its one achievement at any value
};

// The bound is inclusive: a count equal to atLeast already unlocks the achievement.
struct Threshold {
    int32_t atLeast;
    AchievementType achievement;
};

// The lowest-first order matters, because the check walks the list from its end to meet the
// highest threshold first. An EveryCall row uses only its first entry.
struct Row {
    StatisticsId statistic;
    RowKind kind;
    std::vector<Threshold> thresholds;  // lowest first
};

// Each identifier except None has exactly one row. The check stops at the first match, so a second
// row for the same statistic would never be read.
const std::vector<Row>& Rows() {
    using enum AchievementType;
    static const std::vector<Row> rows{
        {StatisticsId::FishCatch, RowKind::HighestOnly, {{5, FISHER}, {25, FISHERMAN}, {50, FISH_HUNTER}}},
        {StatisticsId::DaysSurvived, RowKind::Tiered, {{5, BEGINNER}, {25, ADVANCED}, {50, MASTER_SURVIVOR}}},
        {StatisticsId::ItemCreated, RowKind::Tiered, {{25, CRAFTSMAN}, {50, MAKER}, {100, CREATOR}}},
        {StatisticsId::FoodCoocked, RowKind::Tiered, {{5, JUNIOR_COOK}, {25, SKILLED_COOK}, {50, CHEF}}},
        {StatisticsId::WatermakerDone,
         RowKind::Tiered,
         {{5, WATER_DESALTER}, {25, FILTERMAN}, {50, SAVED_FROM_THIRST}}},
        {StatisticsId::LevelReached,
         RowKind::HighestOnly,
         {{5, BEGINNING_OF_THE_WAY}, {15, EXPERIENCED}, {25, ENLIGHTENED}}},
        {StatisticsId::SharkKilled, RowKind::EveryCall, {{0, KILLER_HUNTER}}},
        {StatisticsId::DieFromShark, RowKind::EveryCall, {{0, EASY_PREY}}},
        {StatisticsId::SignalPistolEarned, RowKind::EveryCall, {{0, GAIN_SIGNAL_PISTOL}}},
        {StatisticsId::SosSignals, RowKind::Tiered, {{1, FIRST_SOS_SIGNAL}}},
        {StatisticsId::LootedTransportCargo, RowKind::Tiered, {{10, LOOT_TRANSPORT_CARGO_10}}},
        {StatisticsId::SharkMeatEated, RowKind::Tiered, {{1, FIRST_EAT_SHARK_MEAT}}},
        {StatisticsId::TraveledIsland,
         RowKind::Tiered,
         {{1, ISLAND_DISCOVERER}, {5, ISLAND_WANDERER}, {10, ISLAND_TRAVELER}}},
        {StatisticsId::TreasureChestOpened,
         RowKind::Tiered,
         {{1, ISLAND_TREASURE_GODSEND}, {5, ISLAND_TREASURE_SEEKER}, {10, ISLAND_TREASURE_HUNTER}}},
        {StatisticsId::BuyTrades, RowKind::Tiered, {{1, TRADE_CUSTOMER}}},
        {StatisticsId::FireExtinguish, RowKind::Tiered, {{1, FIREMAN}, {5, FIRE_FIGHTER}, {10, FLAME_TAMER}}},
    };
    return rows;
}

// Without a game services instance the unlock is dropped and not remembered; a later change of the
// same statistic checks its row again.
void Unlock(AchievementType achievement) {
    if (GameServicesManager* services = GameServicesManager::Instance())
        services->UnlockAchievement(achievement);
}

// The thresholds the row's kind unlocks at `value`, in the order they go.
void CheckAchievementEarn(StatisticsId statName, int32_t currentStat) {
    // Nothing records what was unlocked before, so each change repeats the unlocks for its value.
    // ItemCreated at 60 skips CREATOR (100), then unlocks MAKER (50) and CRAFTSMAN (25); FishCatch
    // at 30 unlocks FISHERMAN and stops.
    for (const Row& row : Rows()) {
        if (row.statistic != statName) continue;
        // The value is not compared here, so the 0 in these rows has no effect.
        if (row.kind == RowKind::EveryCall) return Unlock(row.thresholds.front().achievement);
        for (auto threshold = row.thresholds.rbegin(); threshold != row.thresholds.rend(); ++threshold) {
            if (currentStat < threshold->atLeast) continue;
            Unlock(threshold->achievement);
            if (row.kind == RowKind::HighestOnly) return;
        }
        return;
    }
}

// Reverses the numeric keys that Save writes. "7" gives SharkKilled, while "7x" (trailing text)
// and "99" (no such identifier) give none.
std::optional<StatisticsId> IdOfKey(const std::string& key) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    for (const auto& entry : engine::EnumEntries<StatisticsId>())
        if (engine::ToUnderlying(entry.value) == number) return entry.value;
    return std::nullopt;
}

// The stored counters; unknown identifiers and values that are no 32-bit integers are dropped with a
// warning, and an entry that is no object gives none.
std::map<StatisticsId, int32_t> ReadStored(const std::string& text) {
    std::map<StatisticsId, int32_t> counters;
    const std::optional<engine::Json> document = engine::ParseJson(text);
    if (!document || !document->is_object()) {
        engine::LogWarning("Statistics: the stored counters cannot be read; they start from zero");
        return counters;
    }
    for (const auto& [key, value] : document->items()) {
        const std::optional<StatisticsId> id = IdOfKey(key);
        // The range is tested on the 64-bit value before narrowing, so 2147483648 is dropped
        // instead of wrapping to a negative count. The type test comes first because the reads
        // after it need an integer.
        const bool integer = value.is_number_integer() &&
                             value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                             value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!id || !integer) {
            engine::LogWarning("Statistics: the stored entry " + key + " = " + engine::WriteJson(value) +
                               " is dropped");
            continue;
        }
        counters[*id] = static_cast<int32_t>(value.get<int64_t>());
    }
    return counters;
}

}  // namespace

engine::Task<> StatsManager::Init() {
    std::map<StatisticsId, int32_t> counters;
    if (Torvane::z_SaveStore::Exists(StatisticKey)) {
        const std::optional<std::string> text = Torvane::z_SaveStore::TryLoadText(StatisticKey);
        if (text)
            counters = ReadStored(*text);
        else
            engine::LogWarning("Statistics: the stored counters cannot be loaded; they start from zero");
    }
    // try_emplace leaves loaded counters alone and adds only the missing ones, so an identifier
    // new to the store starts at 0.
    for (const auto& entry : engine::EnumEntries<StatisticsId>()) counters.try_emplace(entry.value, 0);
    Counters() = std::move(counters);
    // Set last, once the table holds its starting values, because this flag is what lets Save
    // write.
    Table().loaded = true;
    co_return;
}

void StatsManager::AddStat(StatisticsId id, int32_t addValue) {
    int32_t& counter = Counters()[id];
    counter += addValue;
    CheckAchievementEarn(id, counter);
}

// The new value may be lower than the old one. The check only unlocks, so achievements already
// earned are not taken back.
void StatsManager::UpdateStat(StatisticsId id, int32_t statChange) {
    Counters()[id] = statChange;
    CheckAchievementEarn(id, statChange);
}

// Uses find instead of the index operator, so that reading a missing counter does not add it to
// the table.
int32_t StatsManager::GetValue(StatisticsId id) {
    const auto found = Counters().find(id);
    return found == Counters().end() ? 0 : found->second;
}

// Removes the entries instead of zeroing them; GetValue then reports 0 for each. The flag is set
// so that Save writes the empty table even when Init has not run.
void StatsManager::DeleteAllStatistics() {
    Counters().clear();
    Table().loaded = true;
    Save();
}

void StatsManager::Save() {
    if (!Table().loaded) return;
    std::map<std::string, int32_t> stored;
    // Keys are the identifiers' numbers as text, for example "7" for SharkKilled. Renaming an
    // identifier keeps old saves readable; renumbering it would assign their counts to another
    // statistic.
    for (const auto& [id, count] : Counters()) stored[std::to_string(engine::ToUnderlying(id))] = count;
    // A failed write is logged and goes no further, since Save also runs while the application
    // quits. The counters stay in memory.
    try {
        Torvane::z_SaveStore::Save(stored, StatisticKey);
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Statistics: the counters cannot be saved: ") + failure.what());
    }
}

const std::map<StatisticsId, int32_t>& StatsManager::statistics() {
    return Counters();
}
