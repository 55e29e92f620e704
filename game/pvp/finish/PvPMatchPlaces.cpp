/*
 * Ranks the records of a match for the closing screens. The ordering functions take their list by
 * value and return the sorted copy, so the caller's records keep their order. GloryPlaces builds
 * on them and picks the ordering by mode.
 */
#include "game/pvp/finish/PvPMatchPlaces.hpp"

#include <algorithm>

MatchRecords OrderByKills(MatchRecords records) {
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        // With 5 kills each and last kills at 40 s and 90 s, the player of 40 s comes first,
        // having reached the count earlier.
        if (a.second.Kills != b.second.Kills) return a.second.Kills > b.second.Kills;
        return a.second.LastKillTime < b.second.LastKillTime;
    });
    return records;
}

MatchRecords OrderByMVPScore(MatchRecords records, PvPMode mode) {
    std::stable_sort(records.begin(), records.end(), [mode](const auto& a, const auto& b) {
        return a.second.GetMVPScore(mode) > b.second.GetMVPScore(mode);
    });
    return records;
}

std::string FindMVP(const MatchRecords& records, PvPMode mode) {
    const auto best = std::max_element(records.begin(), records.end(), [mode](const auto& a, const auto& b) {
        return a.second.GetMVPScore(mode) < b.second.GetMVPScore(mode);
    });
    return best == records.end() ? std::string() : best->first;
}

MatchRecords GloryPlaces(const MatchRecords& records, int32_t winnerTeamId, PvPMode mode,
                         int32_t localTeamId) {
    if (!IsTeamMode(mode)) {
        MatchRecords places = OrderByKills(records);
        // Only ever shortens: resizing a list of two to three would add an empty record.
        if (places.size() > 3) places.resize(3);
        return places;
    }
    const int32_t shown = winnerTeamId == -1 ? localTeamId : winnerTeamId;
    MatchRecords team;
    for (const auto& entry : records)
        if (entry.second.TeamId == shown) team.push_back(entry);
    return OrderByMVPScore(std::move(team), mode);
}

int32_t PlaceScore(const MatchPlayerInfo& record, PvPMode mode) {
    return mode == PvPMode::CTF ? record.CapturedFlags : record.Kills;
}
