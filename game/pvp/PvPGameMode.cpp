/*
 * Keeps the score and clock of a PvP match and ends it once. Damage, kills and flags are recorded
 * in `match` locally and also sent over the network, while only the master client checks whether a
 * limit or the time has been reached. Every ending passes through RPC_FinishPvPMatch, where the
 * owner settles the winner, tells the other clients and starts the finish sequence. Update runs
 * the clock and calls Tick when the whole second changes; the room closing, record cleanup and
 * idle check depend on it.
 */
#include "game/pvp/PvPGameMode.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPFinishMatchHandler.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/pvp/overlays/PvPAFKWarningPopup.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/EngineClock.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

int32_t ServerNow() {
    return engine::RoomService::Get().ServerTimestamp();
}

const engine::RoomPlayer& LocalRoomPlayer() {
    return engine::RoomService::Get().localPlayer();
}

// The first player object owned by the user; null when there is none.
Player* PlayerOfUser(const std::string& userId) {
    // Refused up front, because an empty id would otherwise match an owner whose id is empty as
    // well.
    if (userId.empty()) return nullptr;
    for (Player* player : TorvanePlayerManager::Players()) {
        const auto* view = player ? player->GetComponent<engine::NetworkView>() : nullptr;
        const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
        if (owner && owner->userId == userId) return player;
    }
    return nullptr;
}

}  // namespace

namespace {

struct MatchEvents {
    engine::Event<> disabled;
};

}  // namespace

// The event belongs to the running app and not to a game mode object, so listeners can subscribe
// and unsubscribe when no match exists.
engine::Event<>& PvPGameMode::OnPvPGameModeDisabled() {
    return engine::AppStatic<MatchEvents>::Get().disabled;
}

engine::NetworkView* PvPGameMode::View() const {
    return GetComponent<engine::NetworkView>();
}

// Outside a room, or without a network view, this client counts as the owner, so the match logic
// also works with no network.
bool PvPGameMode::OwnsMatch() const {
    const engine::NetworkView* view = View();
    return !engine::RoomService::Get().InRoom() || !view || view->IsMine();
}

// Returns true when the call was sent and false when this client is the owner. `View()` can't be
// null past the first line, because OwnsMatch answers true without a view.
template <class... Args>
bool PvPGameMode::ForwardToOwner(const std::string& method, Args&&... args) {
    if (OwnsMatch()) return false;
    View()->RPC(method, engine::RpcTarget::MasterClient, std::forward<Args>(args)...);
    return true;
}

void PvPGameMode::OnTakeDamage(const engine::RoomPlayer& attacker, const engine::RoomPlayer& victim,
                               float damage) {
    // The event is recorded here whether or not it was sent, so this client's own table is current
    // without waiting for the owner. On the owner nothing is sent, which keeps the event from
    // being passed on again.
    ForwardToOwner("OnTakeDamage", attacker, victim, damage);
    match.AddDamage(attacker.userId, victim.userId, damage, ServerNow());
}

void PvPGameMode::SendOnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim) {
    // Unlike damage, a kill goes to all the other clients, and the sender then handles it directly
    // because `Others` leaves it out.
    if (engine::NetworkView* view = View(); view && engine::RoomService::Get().InRoom())
        view->RPC("OnKill", engine::RpcTarget::Others, killer, victim);
    OnKill(killer, victim);
}

void PvPGameMode::OnKill(const engine::RoomPlayer& killer, const engine::RoomPlayer& victim) {
    // The kill must be recorded before the limits are checked, or the deciding kill would not
    // count. It is stamped with both the local clock and the server's.
    match.AddKill(killer.userId, victim.userId, engine_clock::Now(), ServerNow());
    CheckLimits();
    // Every client that receives the kill comes through here, but only the killer's own hears the
    // finisher.
    if (killer.isLocal) PlayFinisherSound();
}

void PvPGameMode::OnCaptureFlag(const engine::RoomPlayer& carrier) {
    ForwardToOwner("OnCaptureFlag", carrier);
    ++match.GetMatchPlayerInfo(carrier.userId).CapturedFlags;
    CheckLimits();
}

// A returned flag is counted without a limit check, unlike a capture.
void PvPGameMode::OnReturnFlag(const engine::RoomPlayer& player) {
    engine::LogInfo("OnReturnFlag " + player.nickName);
    ForwardToOwner("OnReturnFlag", player);
    ++match.GetMatchPlayerInfo(player.userId).ReturnedFlags;
}

Player* PvPGameMode::GetLastAssistant(const engine::RoomPlayer& victim) {
    const auto assistant = match.LastAssistant(victim.userId, ServerNow());
    // The id can belong to someone with no player object on this client; the result is then null,
    // as it is without an assistant.
    return assistant ? PlayerOfUser(*assistant) : nullptr;
}

void PvPGameMode::CheckLimits() {
    // Other clients stop here and learn the result from the master's call, so differing local
    // scores can't end the match at different moments.
    if (!LobbyController::IsMasterClient()) return;
    const ::MatchLimits& limits = CurrentLimits();
    if (const auto winner = match.CheckLimits(limits.Kills, limits.Flags)) RPC_FinishPvPMatch(*winner);
}

int32_t PvPGameMode::GetMyTeamScore() const {
    return match.TeamScore(GetTeamId(LocalRoomPlayer()));
}

int32_t PvPGameMode::GetEnemyTeamScore() const {
    return match.EnemyTeamScore(GetTeamId(LocalRoomPlayer()));
}

int32_t PvPGameMode::GetRemainingTime() {
    // Cuts toward zero, so 9.9 seconds left reads as 9. Update cuts the same way, which keeps the
    // shown time and the ticks in step.
    return static_cast<int32_t>(std::trunc(CurrentLimits().RemainingTime()));
}

std::string PvPGameMode::GetKillerName() const {
    // `killers` is keyed by the victim's user id and holds the killer's.
    const auto it = match.killers.find(LocalRoomPlayer().userId);
    return it == match.killers.end() ? std::string() : NetPlayersManager::GetNickName(it->second);
}

Player* PvPGameMode::GetKillerPlayer() const {
    const auto it = match.killers.find(LocalRoomPlayer().userId);
    return it == match.killers.end() ? nullptr : PlayerOfUser(it->second);
}

std::vector<Player*> PvPGameMode::GetAvailablePlayersForSpectating() const {
    std::vector<Player*> available;
    const int32_t localTeam = GetTeamId(LocalRoomPlayer());
    for (Player* player : TorvanePlayerManager::Players()) {
        if (!player || player->IsLocal()) continue;
        const auto* view = player->GetComponent<engine::NetworkView>();
        const engine::RoomPlayer* owner = view ? view->owner() : nullptr;
        // In a team mode only teammates can be watched, and a player with no known owner is left
        // out because its team can't be told. In the other modes such a player stays in the list.
        if (IsTeamMode(PvPMode) && (!owner || GetTeamId(*owner) != localTeam)) continue;
        available.push_back(player);
    }
    return available;
}

engine::Transform* PvPGameMode::GetSpawnPoint(const engine::RoomPlayer& player, PvPArena& arena) const {
    int32_t index = 0;
    // The index is the number of room members listed before this player: in a room listing actors
    // 2, 5 and 7, actor 5 gets 1. Without a room it stays 0, and for a player not in the list it
    // equals the member count.
    if (const engine::Room* room = engine::RoomService::Get().currentRoom())
        for (const auto& [actor, member] : room->players()) {
            if (actor == player.actorNumber) break;
            ++index;
        }
    if (IsTeamMode(PvPMode)) return arena.GetSpawnPoint(GetTeamId(player), index);
    return arena.GetRandomSpawnPoint(index);
}

engine::Transform* PvPGameMode::GetSpawnPoint(const engine::RoomPlayer& player) const {
    PvPArena* arena = PvPArena::Instance();
    return arena ? GetSpawnPoint(player, *arena) : nullptr;
}

void PvPGameMode::ToggleMatchStatistics() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->PvPMatchResultsTable) return;
    if (IsOpen(ui->PvPMatchResultsTable)) {
        ui->PvPMatchResultsTable->CloseWindow();
        return;
    }
    // The own record, best player and status are placeholders here; the finish handler passes the
    // real ones when the match ends.
    ui->PvPMatchResultsTable->Init(match.scores, winnerTeamId, PvPMode, isMatchOver,
                                   GetTeamId(LocalRoomPlayer()), MatchPlayerInfo{}, "",
                                   PvPFinishMatchStatus::Draw);
}

void PvPGameMode::SetPlayerActive() {
    // Both halves of the idle check restart together: the warning may show again and its time
    // counts from now.
    alreadyShowAFKWarning = false;
    lastTimeChangePlayerPosition = engine_clock::Now();
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && IsOpen(ui->PvPAFKWarningPopup))
        ui->PvPAFKWarningPopup->CloseWindow();
}

std::string PvPGameMode::GetModeText(::PvPMode mode) {
    switch (mode) {
        case ::PvPMode::DM:
            return engine::Localization::Current().GetText("PvP/Mode/Deathmatch");
        case ::PvPMode::TDM:
            return engine::Localization::Current().GetText("PvP/Mode/TeamDeathmatch");
        case ::PvPMode::CTF:
            return engine::Localization::Current().GetText("PvP/Mode/CaptureTheFlag");
        case ::PvPMode::FreeMode:
            return engine::Localization::Current().GetText("PvP/Mode/FreeMode");
    }
    // Reached only by a value that none of the cases names.
    return {};
}

std::string PvPGameMode::GetModeTargetText(::PvPMode mode) {
    switch (mode) {
        // Free mode has no target text of its own and shares the deathmatch one.
        case ::PvPMode::DM:
        case ::PvPMode::FreeMode:
            return engine::Localization::Current().GetText("PvP/Battle/DMCondition");
        case ::PvPMode::TDM:
            return engine::Localization::Current().GetText("PvP/Battle/TDMCondition");
        case ::PvPMode::CTF:
            return engine::Localization::Current().GetText("PvP/Battle/CTFCondition");
    }
    return {};
}

std::string PvPGameMode::GetFinishMatchStatusText(PvPFinishMatchStatus status) {
    switch (status) {
        case PvPFinishMatchStatus::Victory:
            return engine::Localization::Current().GetText("PvP/Battle/FinishStatus/Victory");
        case PvPFinishMatchStatus::Defeat:
            return engine::Localization::Current().GetText("PvP/Battle/FinishStatus/Defeat");
        case PvPFinishMatchStatus::Draw:
            return engine::Localization::Current().GetText("PvP/Battle/FinishStatus/Draw");
    }
    return {};
}

PvPFinishMatchStatus PvPGameMode::GetFinishMatchStatus(int32_t winner, int32_t localTeamId) {
    // A winner of -1 means nobody won. It is tested before the teams are compared, or a player
    // whose team id is -1 would be told of a victory.
    if (winner == -1) return PvPFinishMatchStatus::Draw;
    return winner != localTeamId ? PvPFinishMatchStatus::Defeat : PvPFinishMatchStatus::Victory;
}

void PvPGameMode::Update() {
    if (!match.isMatchStarted) return;
    ::MatchLimits& limits = CurrentLimits();
    // A time of zero or less means no time limit. Tick hangs on this clock, so none of its work is
    // done in such a match either.
    if (limits.Time <= 0.0f) return;
    limits.Update(engine::App::Current().time().deltaTime());
    if (!isMatchOver) {
        const auto remaining = static_cast<int32_t>(std::trunc(limits.RemainingTime()));
        // Frames are shorter than a second, so the whole number is compared with the last one
        // seen: going from 60.01 to 59.99 changes it from 60 to 59 and ticks once.
        if (remaining != lastRemainingTime) {
            lastRemainingTime = remaining;
            Tick();
        }
    }
    // Stays true on later frames, but the finish call ignores repeats. The -1 leaves the winner to
    // be decided from the scores.
    if (limits.IsTimeOver() && LobbyController::IsMasterClient()) RPC_FinishPvPMatch(-1);
}

// Once a second of match time.
void PvPGameMode::Tick() {
    if (lastRemainingTime < CLOSE_MATCH_TIME) {
        engine::RoomService& rooms = engine::RoomService::Get();
        const engine::Room* room = rooms.currentRoom();
        // Near the end the master closes and hides the room. Testing both flags first keeps the
        // calls from being repeated every second.
        if (rooms.IsMasterClient() && room && (room->isOpen() || room->isVisible())) {
            rooms.SetRoomOpen(false);
            rooms.SetRoomVisible(false);
        }
        // Sounds from 10 down to 0, and only while the time is also below CLOSE_MATCH_TIME, since
        // this test sits inside that one.
        if (lastRemainingTime <= 10)
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_timer_tick);
    }
    if (OwnsMatch())
        if (const NetPlayersManager* players = NetPlayersManager::Instance())
            if (match.RemoveRecords(players->GetUnreservedDisconnectedPlayers())) {
                // The removed records may be part of the cached team scores, so the cache is
                // cleared before the limits are judged again.
                match.teamMainScoreCache.clear();
                CheckLimits();
            }
    CheckAFK();
}

void PvPGameMode::CheckAFK() {
    const float now = engine_clock::Now();
    if (!alreadyShowAFKWarning) {
        // A stored time of zero means no activity has been noted yet, and the player is then never
        // considered idle.
        if (lastTimeChangePlayerPosition > 0.0f && now > lastTimeChangePlayerPosition + AFK_WARNING_TIME) {
            alreadyShowAFKWarning = true;
            if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->PvPAFKWarningPopup)
                ui->PvPAFKWarningPopup->Init(AFK_LIMIT_TIME - AFK_WARNING_TIME);
        }
        return;
    }
    // Reached only on a tick after the one that gave the warning, so a player is warned before
    // being disconnected, however late the check runs.
    if (lastTimeChangePlayerPosition > 0.0f && now > lastTimeChangePlayerPosition + AFK_LIMIT_TIME) {
        engine::LogInfo("AFK disconnect " + std::to_string(lastTimeChangePlayerPosition) + " " +
                        std::to_string(now));
        LobbyController::Disconnect(true, false);
        ZudiDuveziviz::ReportPvPDisconnectedPlayer(true);
    }
}

void PvPGameMode::RPC_FinishPvPMatch(int32_t winner) {
    // The time-over test repeats every frame and a limit can be hit as well, so only the first
    // call takes effect.
    if (isMatchOver) return;
    winnerTeamId = winner;
    isMatchOver = true;
    if (OwnsMatch()) {
        // Only the owner turns -1 into a result, and the others receive the settled value. It can
        // still be -1 afterwards, which is a draw.
        if (winnerTeamId == -1) winnerTeamId = match.DecideWinnerAtTimeOver(GetTeamId(LocalRoomPlayer()));
        if (engine::NetworkView* view = View(); view && engine::RoomService::Get().InRoom())
            view->RPC("RPC_FinishPvPMatch", engine::RpcTarget::Others, winnerTeamId);
    }
    engine::LogInfo("RPC_FinishPvPMatch " + std::to_string(winnerTeamId));
    const engine::RoomPlayer& local = LocalRoomPlayer();
    const MatchPlayerInfo own = match.GetMatchPlayerInfo(local.userId);
    const PvPFinishMatchStatus status = GetFinishMatchStatus(winnerTeamId, own.TeamId);
    // The sequence gets an object of its own, which it destroys at its end, so it doesn't hang on
    // this component.
    engine::SceneObject& handler = engine::SceneObject::Create("PvPFinishMatchHandler");
    handler.AddComponent<PvPFinishMatchHandler>().Init(winnerTeamId, PvPMode, status, own, match.scores,
                                                       GetTeamId(local));
    // One client reports for the whole room, so a match is counted once and not once per player.
    if (LobbyController::IsMasterClient()) ZudiDuveziviz::ReportPvPMatchEnded(PvPMode);
}

void PvPGameMode::PlayFinisherSound() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const engine::EventInstance sound =
        audio->Play(z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_finisher_bloody);
    // The main effects stay lowered for as long as the sound lasts: a length of 2500 ms gives 2.5
    // seconds.
    StartRoutine(FinisherVolume(static_cast<float>(sound.description().lengthMs()) / 1000.0f));
}

engine::Routine PvPGameMode::FinisherVolume(float seconds) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeMainFX(0.2f);
    co_await engine::WaitForSeconds(seconds);
    // The manager is fetched again because it may have gone during the wait. The volume returns to
    // a fixed 1, not to the level it had before.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeMainFX(1.0f);
}
