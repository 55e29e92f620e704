// The match object on the wire: its instantiation data, its stream and the checks of every call
// it receives.
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/MasterMadeCopy.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/utils/singletons/ReleaseInstance.hpp"

namespace {

// Each team is measured on its own: six and six pass, seven and none don't.
bool TeamsFit(const std::vector<std::string>& team1, const std::vector<std::string>& team2) {
    return team1.size() <= PvPGameMode::kMaxTeamSize && team2.size() <= PvPGameMode::kMaxTeamSize;
}

// Refuses infinity and NaN as well as negative seconds, since the value is stored as the elapsed
// time.
bool IsTime(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f;
}

// Damage and kills are reported by the victim's own client only.
bool FromVictim(const engine::RoomPlayer& victim, const engine::MessageInfo& info) {
    if (info.sender.actorNumber == victim.actorNumber) return true;
    engine::LogWarning("A damage or kill report not sent by its victim is dropped");
    return false;
}

constexpr const char* kForeignCopy = "A match object";

std::string TeamsText(const std::vector<std::string>& team) {
    std::string ids;
    for (const std::string& id : team) ids += id + " ";
    return std::to_string(team.size()) + " " + ids;
}

}  // namespace

// The order is a contract with ReadInstantiationData, which reads by index: teams at 0 and 1, the
// mode at 2 as an int32_t. Save builds its hand-over data here too, so a change to the layout has
// to reach both ends.
engine::ObjectArray PvPGameMode::InstantiationData(const std::vector<std::string>& team1,
                                                   const std::vector<std::string>& team2, ::PvPMode mode) {
    return {engine::NetValue(team1), engine::NetValue(team2), engine::NetValue::FromEnum(mode)};
}

void PvPGameMode::Awake() {
    // Must come first: a refused copy returns before SimpleSingleton::Awake and doesn't register
    // as the room's match.
    if (RefuseCopyNotMadeByMaster(*this, View(), kForeignCopy)) return;
    SimpleSingleton::Awake();
    ReadLimits();
}

// Rounds last 600 seconds in the free mode and 300 in the others unless the remote configuration
// has other values.
void PvPGameMode::ReadLimits() {
    MatchLimitsFreeMode.Time = RemoteConfig::GetFloat("PVP_Time_Round_Free_Mode", 600.0f);
    MatchLimitsDefault.Time = RemoteConfig::GetFloat("PVP_Time_Round_Default_Mode", 300.0f);
}

// Every life of the match object over the network, a reused copy's as a fresh one's: nothing of a
// previous match is left, then the teams and the mode come from the instantiation data.
void PvPGameMode::OnNetInstantiate() {
    if (!gameObject().activeSelf() || RefuseCopyNotMadeByMaster(*this, View(), kForeignCopy)) return;
    PvPMode = ::PvPMode::DM;
    MatchLimitsDefault.Reset();
    MatchLimitsFreeMode.Reset();
    ReadLimits();
    ClearWhenDisabled = true;
    lastRemainingTime = 0;
    winnerTeamId = -1;
    isMatchOver = false;
    lastTimeChangePlayerPosition = -1.0f;
    alreadyShowAFKWarning = false;
    match = MatchState{};
    const engine::NetworkView* view = View();
    if (!view) return;
    ReadInstantiationData(*view);
    // Must follow ReadInstantiationData: Load files the time under the mode set there, and its
    // state replaces the teams just read. The owner doesn't take a snapshot here.
    if (!view->IsMine()) TakeExpectedHandOver();
}

// Handed back to the pool, the match object is no longer the room's match.
void PvPGameMode::OnNetDestroy() {
    singleton_detail::ReleaseInstance(*this);
}

void PvPGameMode::ReadInstantiationData(const engine::NetworkView& view) {
    if (view.instantiationData().size() < 3) return;
    const engine::ObjectArray& data = view.instantiationData();
    const auto* team1 = data[0].As<std::vector<std::string>>();
    const auto* team2 = data[1].As<std::vector<std::string>>();
    const auto* mode = data[2].As<int32_t>();
    // Everything is checked before anything is assigned, so a bad part leaves DM and empty teams,
    // not a half-read match. The mode must be 0 to 3 before the cast; 4 is refused.
    if (!team1 || !team2 || !mode || *mode < 0 || *mode > 3 || !TeamsFit(*team1, *team2)) {
        engine::LogWarning("The match object's instantiation data is unreadable; its teams stay empty", this);
        return;
    }
    match.team1 = *team1;
    match.team2 = *team2;
    PvPMode = static_cast<::PvPMode>(*mode);
    // The mode is kept twice; Load restores PvPMode from match.mode, so the two have to agree.
    match.mode = PvPMode;
    engine::LogInfo("PvP match " + std::string(engine::EnumName(PvPMode)) + " team1 " +
                    TeamsText(match.team1) + "team2 " + TeamsText(match.team2));
}

void PvPGameMode::LogTeams() const {
    engine::LogInfo("Teams updated: team1 " + TeamsText(match.team1) + "\nteam2 " + TeamsText(match.team2));
}

const engine::RpcTableBase& PvPGameMode::rpcTable() const {
    using S = engine::RpcSender;
    // Built on the first call and shared by the match objects. The names must equal the strings
    // passed to View()->RPC. Damage and kills are open to any member, since any player can be the
    // victim, and their handlers check the sender. The Net_ methods check or filter what arrives,
    // then call the plain methods, some of which are also called locally.
    static const auto table =
        engine::RpcTable<PvPGameMode>()
            .Add("RPC_StartPvPGame", S::Owner, &PvPGameMode::RPC_StartPvPGame)
            .Add("RPC_SetMatchStarted", S::Owner, &PvPGameMode::RPC_SetMatchStarted)
            .Add("RPC_FinishPvPMatch", S::Owner, &PvPGameMode::RPC_FinishPvPMatch)
            .Add("RPC_UpdateTimeElapsed", S::Owner, &PvPGameMode::Net_UpdateTimeElapsed)
            .Add("RPC_ReconnectToPvPMatch", S::Owner, &PvPGameMode::Net_ReconnectToPvPMatch)
            .Add("RPC_UpdateTeams", S::Owner, &PvPGameMode::Net_UpdateTeams)
            .Add("OnTakeDamage", S::AnyMember, &PvPGameMode::Net_OnTakeDamage)
            .Add("OnKill", S::AnyMember, &PvPGameMode::Net_OnKill)
            .Add("OnCaptureFlag", S::Master, &PvPGameMode::Net_OnCaptureFlag)
            .Add("OnReturnFlag", S::Master, &PvPGameMode::Net_OnReturnFlag);
    return table;
}

void PvPGameMode::Net_UpdateTimeElapsed(float seconds) {
    if (!IsTime(seconds)) {
        engine::LogWarning("RPC_UpdateTimeElapsed with a time that is no time is dropped", this);
        return;
    }
    RPC_UpdateTimeElapsed(seconds);
}

void PvPGameMode::Net_ReconnectToPvPMatch(bool started, float elapsed, std::vector<std::string> team1,
                                          std::vector<std::string> team2) {
    // Both are checked before the call, as RPC_ReconnectToPvPMatch loads the arena and starts a
    // routine at once.
    if (!IsTime(elapsed) || !TeamsFit(team1, team2)) {
        engine::LogWarning("RPC_ReconnectToPvPMatch with a bad time or oversized teams is dropped", this);
        return;
    }
    RPC_ReconnectToPvPMatch(started, elapsed, std::move(team1), std::move(team2));
}

void PvPGameMode::Net_UpdateTeams(std::vector<std::string> team1, std::vector<std::string> team2) {
    if (!TeamsFit(team1, team2)) {
        engine::LogWarning("RPC_UpdateTeams with more than six ids in a team is dropped", this);
        return;
    }
    RPC_UpdateTeams(std::move(team1), std::move(team2));
}

void PvPGameMode::Net_OnTakeDamage(engine::RoomPlayer attacker, engine::RoomPlayer victim, float damage,
                                   const engine::MessageInfo& info) {
    if (!FromVictim(victim, info)) return;
    // 0.25 and 1.0 pass; 0, 1.5 and NaN don't. isfinite is needed because a NaN makes both
    // comparisons false and would get through.
    if (!std::isfinite(damage) || damage <= 0.0f || damage > 1.0f ||
        attacker.actorNumber == victim.actorNumber) {
        engine::LogWarning("OnTakeDamage outside (0, 1] or on oneself is dropped", this);
        return;
    }
    // Damage is booked by the owner alone; the others get the records with the stream.
    if (OwnsMatch()) OnTakeDamage(attacker, victim, damage);
}

void PvPGameMode::Net_OnKill(engine::RoomPlayer killer, engine::RoomPlayer victim,
                             const engine::MessageInfo& info) {
    if (!FromVictim(victim, info)) return;
    if (killer.actorNumber == victim.actorNumber) {
        engine::LogWarning("OnKill of the victim by himself is dropped", this);
        return;
    }
    // No ownership test here, unlike damage: OnKill runs on each client that accepts the call.
    OnKill(killer, victim);
}

void PvPGameMode::Net_OnCaptureFlag(engine::RoomPlayer carrier) {
    if (OwnsMatch()) OnCaptureFlag(carrier);
}

void PvPGameMode::Net_OnReturnFlag(engine::RoomPlayer player) {
    if (OwnsMatch()) OnReturnFlag(player);
}

// Writer and reader must keep the same order: record count, then an id and the record's own fields
// for each, then team count, then team and score pairs. The counts are all that tells the reader
// where a part ends.
void PvPGameMode::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (stream.isWriting()) {
        stream.SendNext(static_cast<int32_t>(match.scores.size()));
        for (const auto& [userId, record] : match.scores) {
            stream.SendNext(userId);
            record.OnSerialize(stream);
        }
        stream.SendNext(static_cast<int32_t>(match.teamMainScoreCache.size()));
        for (const auto& [team, score] : match.teamMainScoreCache) {
            stream.SendNext(team);
            stream.SendNext(score);
        }
        return;
    }
    // Read whole before anything changes: a short or mistyped update is dropped.
    MatchState read = match;
    // The copy keeps the rest of the match while the two cleared tables are filled anew, so a
    // record missing from the update disappears.
    read.scores.clear();
    read.teamMainScoreCache.clear();
    const auto count = stream.ReceiveNext<int32_t>();
    bool whole = count && *count >= 0;
    // The flag stops both loops at the first failed read, so a count larger than the data ends
    // there. If the second of three records is cut off, the third and the teams aren't read and
    // the match stays as it was.
    for (int32_t i = 0; whole && i < *count; ++i) {
        const auto userId = stream.ReceiveNext<std::string>();
        whole = userId && read.GetMatchPlayerInfo(*userId).OnDeserialize(stream);
    }
    const auto teams = whole ? stream.ReceiveNext<int32_t>() : std::nullopt;
    whole = whole && teams && *teams >= 0;
    for (int32_t i = 0; whole && i < *teams; ++i) {
        const auto team = stream.ReceiveNext<int32_t>();
        const auto score = stream.ReceiveNext<int32_t>();
        whole = team && score;
        if (whole) read.teamMainScoreCache.emplace_back(*team, *score);
    }
    if (!whole) {
        engine::LogWarning("A malformed match update is dropped", this);
        return;
    }
    // Just these two tables travel in the stream; teams and start flags come by calls and are left
    // alone.
    match.scores = std::move(read.scores);
    match.teamMainScoreCache = std::move(read.teamMainScoreCache);
}
