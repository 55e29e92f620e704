#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/net/Room.hpp"
#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/pvp/profile/PvPProfile.hpp"
#include "game/pvp/profile/PvPProgressionStage.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The player's PvP properties in rooms; each key is the value's name.
#define PVP_PROFILE_PROPERTIES(X) \
    X(Level, 0) X(XP, 1) X(Kills, 2) X(DMWins, 3) X(TDMWins, 4) X(CTFWins, 5) X(FreeModeWins, 6) X(MVP, 7)
DRIFTWOOD_ENUM(PvPProfileProperty, int32_t, PVP_PROFILE_PROPERTIES)
#undef PVP_PROFILE_PROPERTIES

// Medals another player shows: kills, wins per mode and MVP titles.
struct PvPMedals {
    int32_t Kills = 0;
    int32_t DMWins = 0;
    int32_t TDMWins = 0;
    int32_t CTFWins = 0;
    int32_t FreeModeWins = 0;
    int32_t MVP = 0;
    bool operator==(const PvPMedals&) const = default;
};

// The player's PvP profile, the stages of its progression path and the level icons. The profile
// loads once, on first use; every change saves it and publishes its headline values as the
// player's room properties.
class PvPProfileController : public Kestrix::Utils::SimpleSingleton<PvPProfileController> {
public:
    static constexpr const char* PVP_PROFILE_KEY = "Saves/pvp_profile?encrypt=true";

    std::vector<PvPProgressionStage> Stages;  // by rising XP
    std::vector<PvPLevelIcon> Icons;          // by rising level

    // The held profile, loaded the first time: a stored text that is not a profile gives an empty
    // one, its file kept aside.
    PvPProfile& GetProfile();
    void Save();
    // Publishes the profile in the room.
    void Init() { SetPvPProfile(); }
    void SetPvPProfile();

    // The player's published level and experience; (0, 0) unless both are there.
    static std::pair<int32_t, int32_t> GetLevelAndXP(const engine::RoomPlayer& player);
    // All zero unless all six are there.
    static PvPMedals GetMedals(const engine::RoomPlayer& player);
    // The icon of the highest listed level not above `level`; empty for none.
    std::string GetLevelIcon(int32_t level) const;

    void OnFinishPvPMatch(PvPProfile& profile, PvPMode mode, bool won, const MatchPlayerInfo& record,
                          bool isMVP);
    void AddProgressionPathXP(PvPProfile& profile, int32_t amount);

    // An experience of -1 stands for the profile's current one.
    int32_t GetProgressionPathCurrentLevel(const PvPProfile& profile, int32_t experience = -1) const;
    int32_t GetProgressionPathNextLevel(const PvPProfile& profile, int32_t experience = -1) const;
    int32_t GetMaxLevel() const { return static_cast<int32_t>(Stages.size()) + 1; }
    const PvPProgressionStage* GetProgressionStage(int32_t level) const;
    int32_t GetProgressionPathCurrentStageXP(const PvPProfile& profile, int32_t experience = -1) const;
    int32_t GetProgressionPathNextStageXP(const PvPProfile& profile, int32_t experience = -1) const;
    // An experience of -0.5 or less stands for the profile's current one.
    float GetProgressionPathPercent(const PvPProfile& profile, float experience = -1.0f) const;

private:
    std::optional<PvPProfile> profile_;
};
