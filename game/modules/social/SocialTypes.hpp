/*
 * Defines the records of achievements and leaderboards together with the enums that key them. A
 * caller names an achievement or board by its enum value, FindAchievement or FindLeaderboard turns
 * that into a record, and the record holds the identifier for the platform in use. The two set
 * classes own the record lists and lend them out by reference.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"

namespace Kestrix::Utils {

// The numbers are written out, so a line inserted in the middle does not shift the values after
// it. Give a new entry an unused number and leave the existing ones alone.
#define ACHIEVEMENT_TYPES(X)             \
    X(NONE, 0)                           \
    X(FISHER, 1)                         \
    X(FISHERMAN, 2)                      \
    X(FISH_HUNTER, 3)                    \
    X(BEGINNER, 4)                       \
    X(ADVANCED, 5)                       \
    X(MASTER_SURVIVOR, 6)                \
    X(CRAFTSMAN, 7)                      \
    X(MAKER, 8)                          \
    X(CREATOR, 9)                        \
    X(JUNIOR_COOK, 10)                   \
    X(SKILLED_COOK, 11)                  \
    X(CHEF, 12)                          \
    X(WATER_DESALTER, 13)                \
    X(FILTERMAN, 14)                     \
    X(SAVED_FROM_THIRST, 15)             \
    X(EASY_PREY, 16)                     \
    X(KILLER_HUNTER, 17)                 \
    X(BEGINNING_OF_THE_WAY, 18)          \
    X(EXPERIENCED, 19)                   \
    X(ENLIGHTENED, 20)                   \
    X(GAIN_SIGNAL_PISTOL, 21)            \
    X(FIRST_SOS_SIGNAL, 22)              \
    X(LOOT_TRANSPORT_CARGO_10, 23)       \
    X(FIRST_EAT_SHARK_MEAT, 24)          \
    X(ISLAND_DISCOVERER, 25)             \
    X(ISLAND_WANDERER, 26)               \
    X(ISLAND_TRAVELER, 27)               \
    X(ISLAND_TREASURE_GODSEND, 28)       \
    X(ISLAND_TREASURE_SEEKER, 29)        \
    X(ISLAND_TREASURE_HUNTER, 30)        \
    X(TRADE_CUSTOMER, 31)                \
    X(CUSTOMIZATION_FIRST, 32)           \
    X(MULTIPLAYER_PLAY_WITH_FRIENDS, 33) \
    X(FIREMAN, 34)                       \
    X(FIRE_FIGHTER, 35)                  \
    X(FLAME_TAMER, 36)
// The list macro is passed by name and undefined right after, so it does not leak into files that
// include this header.
DRIFTWOOD_ENUM(AchievementType, int32_t, ACHIEVEMENT_TYPES)
#undef ACHIEVEMENT_TYPES

#define LEADERBOARD_TYPES(X) \
    X(PvPKills, 0) X(PvPDMWins, 1) X(PvPTDMWins, 2) X(PvPCTFWins, 3) X(PvPFreeModeWins, 4)
DRIFTWOOD_ENUM(LeaderboardType, int32_t, LEADERBOARD_TYPES)
#undef LEADERBOARD_TYPES

// One achievement and its identifier on each platform (empty: not on that platform).
struct AchievementData {
    // NONE marks a record whose type was not set; a search for NONE would return the first such
    // record.
    AchievementType type = AchievementType::NONE;
    std::string name;
    std::string description;
    std::string desktopStoreId;
    std::string consoleId;
    std::string mobilePlatformId;
    std::string iosId;
    std::string altMobileId;
};
// A member added to the struct is not covered here until it is named in this list as well.
DRIFTWOOD_FIELDS(AchievementData, type, name, description, desktopStoreId, consoleId, mobilePlatformId, iosId,
                 altMobileId)

// One leaderboard and its identifier on each platform.
struct LeaderboardData {
    // There is no NONE among the boards: a record left at its default counts as the PvPKills
    // board, so set the type explicitly.
    LeaderboardType type = LeaderboardType::PvPKills;
    std::string name;
    // A number here, while the achievement's desktopStoreId is a string; 0 is the unset value.
    uint64_t desktopStoreId = 0;
    std::string mobilePlatformId;
    std::string iosId;
    std::string altMobileId;
};
DRIFTWOOD_FIELDS(LeaderboardData, type, name, desktopStoreId, mobilePlatformId, iosId, altMobileId)

// One row of a board.
struct LeaderboardResult {
    uint32_t Rank = 0;
    std::string UserName;
    std::string Value;
};

// Unlike LeaderboardResult, this row keeps its score as a number, so it can be compared without
// parsing, and its rank is signed.
struct LeaderboardEntry {
    int32_t GlobalRank = 0;
    std::string Nickname;
    int32_t Score = 0;
};

using AchievementCallback = std::function<void()>;
using LeaderboardResultCallback = std::function<void(const std::vector<LeaderboardResult>&)>;

// The data assets of the game's achievements and leaderboards.
class AchievementSet {
public:
    // Get returns a reference to this vector, so growing it invalidates record pointers found
    // earlier.
    std::vector<AchievementData> _achievements;
    const std::vector<AchievementData>& Get() const { return _achievements; }
};

class LeaderboardSet {
public:
    std::vector<LeaderboardData> _leaderboards;
    const std::vector<LeaderboardData>& Get() const { return _leaderboards; }
};

// The first record of the type; null when there is none.
const AchievementData* FindAchievement(const std::vector<AchievementData>& achievements,
                                       AchievementType type);
const LeaderboardData* FindLeaderboard(const std::vector<LeaderboardData>& leaderboards,
                                       LeaderboardType type);

}  // namespace Kestrix::Utils
