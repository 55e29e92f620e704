#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/pvp/match/MatchPlayerInfo.hpp"
#include "game/pvp/match/PvPMode.hpp"

// The tables of a match and the rules that read them: teams, records, damage stamps for assists,
// last killers and ready states. Server times are the room's 32-bit millisecond stamps.
struct MatchState {
    static constexpr int32_t kAssistanceTime = 8000;  // ms

    PvPMode mode = PvPMode::DM;
    std::vector<std::string> team1;
    std::vector<std::string> team2;
    // By user id, in insertion order.
    std::vector<std::pair<std::string, MatchPlayerInfo>> scores;
    // Team id to the team's main score, in the order the teams first appear in `scores`.
    std::vector<std::pair<int32_t, int32_t>> teamMainScoreCache;
    // Victim user id to attacker user id to the stamp of that attacker's last damage.
    std::map<std::string, std::map<std::string, int32_t>> assistants;
    std::map<int32_t, bool> readyStates;         // by actor number
    std::map<std::string, std::string> killers;  // victim to his last killer
    bool isMatchStartInProcess = false;
    bool isMatchStarted = false;

    // 1 or 2 in team modes (-1 in neither team); 10 + index in team 1, else 20 + index in team 2
    // (19 when in neither) in the other modes.
    int32_t GetTeamId(const std::string& userId) const;
    // The record, made with the team id when missing.
    MatchPlayerInfo& GetMatchPlayerInfo(const std::string& userId, int32_t teamId);
    MatchPlayerInfo& GetMatchPlayerInfo(const std::string& userId) {
        return GetMatchPlayerInfo(userId, GetTeamId(userId));
    }
    const MatchPlayerInfo* FindRecord(const std::string& userId) const;
    bool AreEnemies(const std::string& a, const std::string& b);

    void AddDamage(const std::string& attacker, const std::string& victim, float damage, int32_t now);
    // Killer and victim counts, the assists of the victim's damagers (his table then empties) and
    // the last killer. `engineTime` stamps the killer's last kill.
    void AddKill(const std::string& killer, const std::string& victim, float engineTime, int32_t now);
    // The damager with the oldest stamp still inside the window, not the victim himself.
    std::optional<std::string> LastAssistant(const std::string& victim, int32_t now) const;

    // Rebuilds the team scores; the first team in record order that reached a limit, if any.
    std::optional<int32_t> CheckLimits(int32_t killLimit, int32_t flagLimit);
    int32_t TeamScore(int32_t teamId) const;
    // The largest score of another team, 0 when there is none.
    int32_t EnemyTeamScore(int32_t teamId) const;
    // The winner when the time is over, seen from `ownTeam`: -1 for a draw or no records.
    int32_t DecideWinnerAtTimeOver(int32_t ownTeam) const;
    // Drops the records of the users; true when one went.
    bool RemoveRecords(const std::vector<std::string>& userIds);
    // Puts a newcomer into the smaller team (team 1 on equal sizes); false when he is in one.
    bool AddToSmallerTeam(const std::string& userId);
    bool InTeams(const std::string& userId) const;
    // Every listed actor has a stored true.
    bool AllReady(const std::vector<int32_t>& actors) const;
    // Empties the records and tables and clears the start flags; mode and teams stay.
    void Clear();

private:
    static bool InsideWindow(int32_t stamp, int32_t now);
};
