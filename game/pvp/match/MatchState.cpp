/*
 * Keeps the books of a match: teams, player records, who hurt whom and who is ready. Damage and
 * kills create missing records on the way, and damage stamps become assists when the victim dies.
 * CheckLimits adds the records up per team into `teamMainScoreCache`; the team scores and the
 * time-over decision of team modes read that cache, so they are only as fresh as its last call.
 */
#include "game/pvp/match/MatchState.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"

namespace {

int32_t IndexOf(const std::vector<std::string>& team, const std::string& userId) {
    const auto it = std::find(team.begin(), team.end(), userId);
    return it == team.end() ? -1 : static_cast<int32_t>(it - team.begin());
}

}  // namespace

int32_t MatchState::GetTeamId(const std::string& userId) const {
    const int32_t first = IndexOf(team1, userId);
    if (IsTeamMode(mode)) {
        if (first >= 0) return 1;
        return IndexOf(team2, userId) >= 0 ? 2 : -1;
    }
    // Without teams every player gets an id of his own from his place in the lists: the second of
    // team1 gets 11, the first of team2 gets 20. The two ranges stay apart while team1 holds at
    // most ten.
    if (first >= 0) return 10 + first;
    return 20 + IndexOf(team2, userId);
}

// Finds the record or appends a new one. `teamId` is used only for a new record; an existing one
// keeps its team.
MatchPlayerInfo& MatchState::GetMatchPlayerInfo(const std::string& userId, int32_t teamId) {
    for (auto& [id, record] : scores)
        if (id == userId) return record;
    MatchPlayerInfo made;
    made.TeamId = teamId;
    return scores.emplace_back(userId, made).second;
}

const MatchPlayerInfo* MatchState::FindRecord(const std::string& userId) const {
    for (const auto& [id, record] : scores)
        if (id == userId) return &record;
    return nullptr;
}

bool MatchState::AreEnemies(const std::string& a, const std::string& b) {
    if (!IsTeamMode(mode)) return true;
    // Copied as a number, since the second lookup may append to `scores` and a reference into it
    // might not survive.
    const int32_t first = GetMatchPlayerInfo(a).TeamId;
    return first != GetMatchPlayerInfo(b).TeamId;
}

void MatchState::AddDamage(const std::string& attacker, const std::string& victim, float damage,
                           int32_t now) {
    GetMatchPlayerInfo(attacker).DamageDone += damage;
    GetMatchPlayerInfo(victim).DamageTaken += damage;
    // Overwrites the earlier stamp, so only an attacker's latest hit on this victim counts for the
    // assist window.
    assistants[victim][attacker] = now;
}

// The unsigned subtraction gives the true distance even when the clock wraps: a stamp of
// 2147483640 and a `now` of -2147483640 are 16 apart. An age of exactly kAssistanceTime is still
// inside.
bool MatchState::InsideWindow(int32_t stamp, int32_t now) {
    // Across a wrap of the 32-bit clock; a stamp from the future counts as fresh.
    const auto age = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp));
    return age <= kAssistanceTime;
}

void MatchState::AddKill(const std::string& killer, const std::string& victim, float engineTime,
                         int32_t now) {
    // The killer's record is finished before the victim's is looked up, as that lookup may append
    // to `scores`.
    MatchPlayerInfo& killerRecord = GetMatchPlayerInfo(killer);
    ++killerRecord.Kills;
    killerRecord.LastKillTime = engineTime;
    ++GetMatchPlayerInfo(victim).Deaths;
    if (const auto damagers = assistants.find(victim); damagers != assistants.end()) {
        for (const auto& [attacker, stamp] : damagers->second)
            if (attacker != killer && InsideWindow(stamp, now)) ++GetMatchPlayerInfo(attacker).Assistance;
        // Hits from this life must not earn assists for the victim's next death.
        damagers->second.clear();
    }
    killers[victim] = killer;
}

// Of the attackers still inside the window, the one whose latest hit lies furthest back is
// returned: with ages of 100 and 400, both inside, it is the one of 400. The victim's own damage
// is passed over.
std::optional<std::string> MatchState::LastAssistant(const std::string& victim, int32_t now) const {
    const auto damagers = assistants.find(victim);
    if (damagers == assistants.end()) return std::nullopt;
    std::optional<std::string> oldest;
    int32_t oldestAge = -1;
    for (const auto& [attacker, stamp] : damagers->second) {
        if (attacker == victim || !InsideWindow(stamp, now)) continue;
        const auto age = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp));
        if (age > oldestAge) {
            oldest = attacker;
            oldestAge = age;
        }
    }
    return oldest;
}

std::optional<int32_t> MatchState::CheckLimits(int32_t killLimit, int32_t flagLimit) {
    struct Sums {
        int32_t team;
        int32_t kills = 0;
        int32_t flags = 0;
    };
    std::vector<Sums> groups;
    for (const auto& [id, record] : scores) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Sums& sums) { return sums.team == record.TeamId; });
        if (group == groups.end()) group = groups.insert(groups.end(), Sums{record.TeamId});
        group->kills += record.Kills;
        group->flags += record.CapturedFlags;
    }
    // Rebuilt from nothing, so a team whose last record was removed also disappears from the
    // cache.
    teamMainScoreCache.clear();
    std::optional<int32_t> winner;
    for (const Sums& group : groups) {
        teamMainScoreCache.emplace_back(group.team, mode == PvPMode::CTF ? group.flags : group.kills);
        engine::LogInfo("teamid:" + std::to_string(group.team) + " kills:" + std::to_string(group.kills) +
                        " flags:" + std::to_string(group.flags));
        const bool byKills = killLimit > 0 && group.kills >= killLimit;
        const bool byFlags = flagLimit > 0 && group.flags >= flagLimit;
        // The loop goes on after a winner is found, because the cache needs every team. If two
        // teams reach a limit together, the one whose record comes first in `scores` wins.
        if (!winner && (byKills || byFlags)) winner = group.team;
    }
    return winner;
}

int32_t MatchState::TeamScore(int32_t teamId) const {
    for (const auto& [team, score] : teamMainScoreCache)
        if (team == teamId) return score;
    return 0;
}

int32_t MatchState::EnemyTeamScore(int32_t teamId) const {
    int32_t best = 0;
    bool any = false;
    // `any` lets the first other team set the value whatever its score; 0 is returned only when
    // there is none or that is the best score.
    for (const auto& [team, score] : teamMainScoreCache)
        if (team != teamId && (!any || score > best)) {
            best = score;
            any = true;
        }
    return best;
}

// In team modes equal scores give -1, a draw, while 5 against 7 gives the other team's id. Without
// teams there is no draw once a record exists: equal kills are settled by the earlier last kill,
// then by record order.
int32_t MatchState::DecideWinnerAtTimeOver(int32_t ownTeam) const {
    if (IsTeamMode(mode)) {
        const int32_t mine = TeamScore(ownTeam);
        const int32_t enemy = EnemyTeamScore(ownTeam);
        if (mine == enemy) return -1;
        if (mine > enemy) return ownTeam;
        for (const auto& [team, score] : teamMainScoreCache)
            if (team != ownTeam) return team;
        return -1;
    }
    if (scores.empty()) return -1;
    // Sorting pointers leaves the order of `scores` itself untouched.
    std::vector<const MatchPlayerInfo*> order;
    for (const auto& [id, record] : scores) order.push_back(&record);
    std::stable_sort(order.begin(), order.end(), [](const MatchPlayerInfo* a, const MatchPlayerInfo* b) {
        if (a->Kills != b->Kills) return a->Kills > b->Kills;
        return a->LastKillTime < b->LastKillTime;
    });
    return order.front()->TeamId;
}

// Takes out only the score records; team lists and damage stamps stay. The result tells whether
// anything was removed.
bool MatchState::RemoveRecords(const std::vector<std::string>& userIds) {
    const size_t before = scores.size();
    std::erase_if(scores, [&](const auto& entry) {
        return std::find(userIds.begin(), userIds.end(), entry.first) != userIds.end();
    });
    return scores.size() != before;
}

bool MatchState::InTeams(const std::string& userId) const {
    return IndexOf(team1, userId) >= 0 || IndexOf(team2, userId) >= 0;
}

// Equal sizes favour team1: at 2 against 2 the user joins team1, at 3 against 2 team2. A user
// already placed is not moved.
bool MatchState::AddToSmallerTeam(const std::string& userId) {
    if (InTeams(userId)) return false;
    (team1.size() > team2.size() ? team2 : team1).push_back(userId);
    return true;
}

// An actor without an entry counts as not ready; an empty list counts as all ready.
bool MatchState::AllReady(const std::vector<int32_t>& actors) const {
    return std::all_of(actors.begin(), actors.end(), [&](int32_t actor) {
        const auto it = readyStates.find(actor);
        return it != readyStates.end() && it->second;
    });
}

// Everything but the mode and the two team lists falls back to its default, so a new field that
// should outlive a reset has to be carried over here.
void MatchState::Clear() {
    MatchState cleared;
    cleared.mode = mode;
    cleared.team1 = std::move(team1);
    cleared.team2 = std::move(team2);
    *this = std::move(cleared);
}
