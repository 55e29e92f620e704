// The match object's life on each client: readiness and the start, late joiners and returning
// players, leavers, the hand-over snapshot and disabling.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/BasePickable.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/pvp/PreviewCustomizationPlayers.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPLastRoomInfo.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/pvp/overlays/PvPKillerVictimWindow.hpp"
#include "game/pvp/previews/StageModels.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"

namespace {

void SetPlayerControls(Player& player, bool active) {
    if (player.fpsController) player.fpsController->gameObject().SetActive(active);
    if (player.cameraControll) player.cameraControll->SetEnabled(active);
}

void SetAllPlayerControls(bool active) {
    for (Player* player : TorvanePlayerManager::Players())
        if (player) SetPlayerControls(*player, active);
}

void SetSharksActive(bool active) {
    EnemyManager::ForEachSharkDo([active](Shark& shark) { shark.gameObject().SetActive(active); });
}

void PlaySound(const engine::Guid& sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(sound);
}

engine::Vector3 RaftCentre() {
    const auto* bounds = Torvane::Dovo::ZaduDevudid::Instance();
    return bounds ? bounds->GetBoundsDovo().center : engine::Vector3(0.0f);
}

int32_t RoomPlayerCount() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    return room ? room->playerCount() : 0;
}

}  // namespace

// Both subscriptions are filed under this object, and OnDisable removes them by that owner; the
// lambdas hold a bare pointer, so neither may outlive it.
void PvPGameMode::OnEnable() {
    LobbyController::PlayerEnteredRoom().Subscribe(
        [this](engine::RoomPlayer player) { OnPlayerEntered(player); }, this);
    LobbyController::PlayerLeftRoom().Subscribe([this](engine::RoomPlayer player) { OnPlayerLeft(player); },
                                                this);
}

// Readiness is noted on whichever client this runs, but only the owner goes on to start the match.
// Once a start is in process the call does nothing, so the match can't be started twice.
void PvPGameMode::SetPlayerReadyState(const engine::RoomPlayer& player, bool ready) {
    if (match.isMatchStartInProcess) return;
    engine::LogInfo("SetPlayerReadyState " + std::to_string(player.actorNumber) + " " +
                    (ready ? "True" : "False"));
    match.readyStates[player.actorNumber] = ready;
    if (!OwnsMatch()) return;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!room) return;
    // The actors in the room are asked, not the keys of readyStates, where a leaver stays as
    // false. With 1 and 2 ready and 3 not, nothing happens; when 3 leaves, OnPlayerLeft comes here
    // and the list 1, 2 can start.
    std::vector<int32_t> actors;
    for (const auto& [actor, member] : room->players()) actors.push_back(actor);
    if (!match.AllReady(actors)) return;
    RPC_StartPvPGame();
    View()->RPC("RPC_StartPvPGame", engine::RpcTarget::Others);
}

void PvPGameMode::RPC_StartPvPGame() {
    engine::LogInfo("RPC_StartPvPGame");
    match.isMatchStartInProcess = true;
    // Asking for a record makes a missing one, so players who never score are listed too. Replicas
    // skip this, as the owner's stream replaces their whole table.
    if (OwnsMatch())
        if (const engine::Room* room = engine::RoomService::Get().currentRoom())
            for (const auto& [actor, member] : room->players()) match.GetMatchPlayerInfo(member.userId);
    startSequence_ = StartRoutine(StartSequence());
}

// Both sequences call this and each must undo it: close the loading screen, turn off the orbit
// camera, give back the controls, then call EnterPlay. Here just the local player loses his
// controls; StartSequence takes everyone's.
void PvPGameMode::PauseForLoading() {
    engine::LogInfo("PvP:Pause game");
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game) {
        game->PauseGame();
        game->SetGameState(Torvane::GameState::None);
    }
    if (CameraOrbit) CameraOrbit->SetActive(true);
    if (game) game->SetMenuCameraRigEnabled(false);
    if (Player* local = Player::Instance()) SetPlayerControls(*local, false);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->PauseWindow) ui->PauseWindow->CloseWindow();
    engine::LogInfo("PvP:Open loading screen");
    if (ui && ui->PvPLoadingScreen) ui->PvPLoadingScreen->OpenWindow();
    engine::LogInfo("PvP:Spawn orbit camera");
    if (CameraOrbit) CameraOrbit->transform().SetPosition(RaftCentre());
}

// The state back to play, the match windows open.
void PvPGameMode::EnterPlay() {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) {
        game->SetGameState(Torvane::GameState::Pause);
        game->ResumeGame();
    }
    PlaySound(z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_new_target);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        if (ui->PvPScorePanel)
            ui->PvPScorePanel->Init(
                PvPMode, PvPMode == ::PvPMode::CTF ? CurrentLimits().Flags : CurrentLimits().Kills);
        if (ui->PvPKillerVictimWindow) ui->PvPKillerVictimWindow->OpenWindow();
        if (ui->PvPDamageIndicator) ui->PvPDamageIndicator->OpenWindow();
        if (ui->PvPCrosshair) ui->PvPCrosshair->OpenWindow();
        if (PvPMode == ::PvPMode::FreeMode) ui->SetPvPBuildingWindow();
    }
    // Idle time counts from here, so the loading and preview seconds don't bring on the AFK
    // warning.
    SetPlayerActive();
}

// Each client plays this opening for itself: wait for the player objects, freeze the game behind
// the loading screen, show the players, release everything. Sharks, controls, orbit camera and
// loading screen are each put back further down, so an exit added in between would leave the game
// frozen. The fixed waits add up to 1 + 5 = 6 seconds.
engine::Routine PvPGameMode::StartSequence() {
    engine::LogInfo("PvP:Wait players");
    // A member of the room may not have a player object here yet. With four members and three
    // objects this waits until the fourth appears or a member leaves.
    co_await engine::WaitUntil(
        [] { return static_cast<int32_t>(TorvanePlayerManager::Players().size()) >= RoomPlayerCount(); });
    SetSharksActive(false);
    PauseForLoading();
    engine::LogInfo("PvP:Disable all players");
    SetAllPlayerControls(false);
    co_await engine::WaitForSeconds(1.0f);

    LobbyController::HideModalBlackScreenWindow();
    PlaySound(z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_start_music);
    co_await engine::WaitForSeconds(5.0f);

    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->PvPLoadingScreen) ui->PvPLoadingScreen->CloseWindow();
    if (CameraOrbit) CameraOrbit->SetActive(false);
    const stage_models::Placement placed = stage_models::StagePlacement();
    PreviewCustomizationPlayers& preview = PreviewCustomizationPlayers::Create(
        PreviewCustomizationPlayersTemplate, placed.position, placed.look);
    preview.ShowPlayers(TorvanePlayerManager::Players());
    // If something else destroys the preview, this reference turns empty: the wait then ends
    // instead of hanging, and the Destroy is skipped.
    const engine::Ref<PreviewCustomizationPlayers> shown(preview);
    // Conditions that capture references are named: g++ 12 destroys such a temporary of an await
    // expression twice.
    const auto everyoneShown = [shown] { return !shown || shown->ShownEveryPlayer(); };
    co_await engine::WaitUntil(everyoneShown);
    if (shown) engine::Destroy(shown->gameObject());

    SetSharksActive(true);
    engine::LogInfo("PvP:Active player");
    SetAllPlayerControls(true);
    EnterPlay();
    // Each client sets its own flag. The owner's call below is for players who joined during the
    // opening and wait for it in ReconnectSequence.
    match.isMatchStarted = true;
    engine::LogInfo("PvP:Start match");
    if (OwnsMatch() && engine::RoomService::Get().InRoom())
        View()->RPC("RPC_SetMatchStarted", engine::RpcTarget::Others);
    if (LobbyController::IsMasterClient()) ZudiDuveziviz::ReportPvPMatchStarted(PvPMode);
}

void PvPGameMode::RPC_SetMatchStarted() {
    match.isMatchStarted = true;
    engine::LogInfo("RPC_SetMatchStarted");
}

void PvPGameMode::RPC_UpdateTeams(std::vector<std::string> team1, std::vector<std::string> team2) {
    match.team1 = std::move(team1);
    match.team2 = std::move(team2);
    LogTeams();
}

void PvPGameMode::RPC_UpdateTimeElapsed(float seconds) {
    CurrentLimits().timeElapsed = seconds;
}

void PvPGameMode::RPC_ReconnectToPvPMatch(bool started, float elapsed, std::vector<std::string> team1,
                                          std::vector<std::string> team2) {
    engine::LogInfo("RPC_ReconnectToPvPMatch");
    RPC_UpdateTeams(std::move(team1), std::move(team2));
    CurrentLimits().timeElapsed = elapsed;
    PvPManagerUI::LoadArena(0);
    if (PvPManagerUI* screen = PvPManagerUI::Instance()) screen->SilentDestroy();
    // As after a normal start, readiness no longer counts. isMatchStarted must be set before the
    // routine starts, because ReconnectSequence reads it first to choose its wait.
    match.isMatchStartInProcess = true;
    match.isMatchStarted = started;
    startSequence_ = StartRoutine(ReconnectSequence());
}

engine::Routine PvPGameMode::ReconnectSequence() {
    // Kept because RPC_SetMatchStarted can change the flag during the first wait. Joining a
    // running match takes 1 + 5 seconds; joining during the opening lasts until the owner's call,
    // and if that came within the first second the second wait ends at once.
    const bool startedAtJoin = match.isMatchStarted;
    PauseForLoading();
    co_await engine::WaitForSeconds(1.0f);

    PlaySound(z_SoundConst::Event::UI_PVP_BATTLE_ui_pvp_battle_start_music);
    engine::LogInfo("PvP:Wait start match");
    if (startedAtJoin)
        co_await engine::WaitForSeconds(5.0f);
    else
        co_await engine::WaitUntil([this] { return match.isMatchStarted; });

    engine::LogInfo("PvP:Active player");
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->PvPLoadingScreen) ui->PvPLoadingScreen->CloseWindow();
    if (CameraOrbit) CameraOrbit->SetActive(false);
    Player* local = Player::Instance();
    // ProcessNewPlayer turned this player's controller off on the other clients, so switching it
    // on also goes through AdditionalRPCs by view id, besides the local switch below.
    if (local && local->AdditionalRPCs && local->fpsController)
        if (const auto* view = local->fpsController->GetComponent<engine::NetworkView>())
            local->AdditionalRPCs->SetActivePV(view->viewId(), true);
    if (local) SetPlayerControls(*local, true);
    EnterPlay();
}

// Every client prepares for the newcomer's object, but only the owner settles his team and tells
// the room. Teams go by user id, so a returning player is still listed and keeps his side, while
// an unknown id joins the smaller team.
void PvPGameMode::OnPlayerEntered(const engine::RoomPlayer& player) {
    if (OwnsMatch()) {
        for (BasePickable* pickable : BasePickable::Cache())
            if (pickable) pickable->UpdateSlotModelForTarget(player);
        if (match.InTeams(player.userId)) {
            ZudiDuveziviz::ReportPvPReconnectedPlayer();
        } else {
            ZudiDuveziviz::ReportPvPConnectedDuringMatch();
            match.AddToSmallerTeam(player.userId);
            LogTeams();
        }
        match.GetMatchPlayerInfo(player.userId);
        if (engine::NetworkView* view = View()) {
            // Teams must be settled before this. The newcomer gets flag, time and teams; the
            // second call brings the others the lists and sets the same ones again on the
            // newcomer.
            view->RPC("RPC_ReconnectToPvPMatch", player, match.isMatchStarted, CurrentLimits().timeElapsed,
                      match.team1, match.team2);
            view->RPC("RPC_UpdateTeams", engine::RpcTarget::Others, match.team1, match.team2);
        }
    }
    StartRoutine(ProcessNewPlayer(player.actorNumber));
}

engine::Routine PvPGameMode::ProcessNewPlayer(int32_t actorNumber) {
    co_await engine::WaitUntil(
        [actorNumber] { return TorvanePlayerManager::GetPlayerByActorNumber(actorNumber) != nullptr; });
    const engine::Ref<Player> newcomer(*TorvanePlayerManager::GetPlayerByActorNumber(actorNumber));
    engine::LogInfo("Disable new player fps controller " + newcomer->gameObject().name());
    if (newcomer->fpsController && newcomer->cameraControll) SetPlayerControls(*newcomer, false);
    engine::LogInfo("ProcessNewPlayer 1 " + std::to_string(engine::App::Current().time().time()) + " '" +
                    newcomer->gameObject().name() + "'");
    const auto channelReady = [newcomer] { return newcomer && newcomer->AdditionalRPCs; };
    co_await engine::WaitUntil(channelReady);
    engine::LogInfo("ProcessNewPlayer 2 " + std::to_string(engine::App::Current().time().time()) + " '" +
                    newcomer->gameObject().name() + "'");
    // Tested after the waits, so if the match started meanwhile the newcomer is still sent the
    // animator parameters, and in the free mode the world data.
    if (!match.isMatchStarted) co_return;
    engine::LogInfo("Send all animators parameters");
    newcomer->AdditionalRPCs->SendAllAnimatorsParameters();
    if (PvPMode == ::PvPMode::FreeMode) newcomer->AdditionalRPCs->SendWorldSaveDataOnly();
}

// A leaver is reported as a disconnect only between start and finish. The readiness call matters
// before the start, where it can let the remaining players begin.
void PvPGameMode::OnPlayerLeft(const engine::RoomPlayer& player) {
    if (LobbyController::IsMasterClient() && match.isMatchStarted && !isMatchOver)
        ZudiDuveziviz::ReportPvPDisconnectedPlayer(false);
    SetPlayerReadyState(player, false);
}

void PvPGameMode::OnApplicationPause(bool paused) {
    if (paused) LobbyController::Disconnect(true, false);
}

// CurrentLimits isn't const, so its choice by mode is repeated here and the two must agree. The
// state is a copy, which a later Clear doesn't touch.
PvPGameMode::HandOver PvPGameMode::Save() const {
    return HandOver{
        InstantiationData(match.team1, match.team2, PvPMode),
        PvPMode == ::PvPMode::FreeMode ? MatchLimitsFreeMode.timeElapsed : MatchLimitsDefault.timeElapsed,
        match};
}

namespace {

// A hand-over snapshot waiting for the new master's match object, with the room it belongs to.
struct ExpectedHandOver {
    std::optional<PvPGameMode::HandOver> saved;
    std::string room;
};

std::string CurrentRoomName() {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    return room ? room->name() : std::string();
}

}  // namespace

// One snapshot is held at a time, a newer one replacing it. It lives outside the match objects, as
// the one that will take it isn't made yet.
void PvPGameMode::ExpectHandOver(HandOver saved) {
    ExpectedHandOver& expected = engine::AppStatic<ExpectedHandOver>::Get();
    expected.saved = std::move(saved);
    expected.room = CurrentRoomName();
}

void PvPGameMode::TakeExpectedHandOver() {
    ExpectedHandOver& expected = engine::AppStatic<ExpectedHandOver>::Get();
    if (!expected.saved) return;
    // Emptied before the rooms are compared, so a snapshot is used once at most; one from another
    // room is thrown away and can't turn up in a later match.
    const std::optional<HandOver> saved = std::exchange(expected.saved, std::nullopt);
    if (expected.room != CurrentRoomName()) return;
    Load(*saved);
    ClearWhenDisabled = true;
}

void PvPGameMode::Load(const HandOver& saved) {
    // Stored before PvPMode is taken from the saved state, so the object must already have the
    // snapshot's mode; OnNetInstantiate reads the instantiation data first for this. On a replica
    // nothing is sent.
    CurrentLimits().timeElapsed = saved.timeElapsed;
    if (OwnsMatch() && engine::RoomService::Get().InRoom())
        View()->RPC("RPC_UpdateTimeElapsed", engine::RpcTarget::Others, saved.timeElapsed);
    match = saved.state;
    PvPMode = match.mode;
}

void PvPGameMode::OnDisable() {
    OnPvPGameModeDisabled().Raise();
    LobbyController::PlayerEnteredRoom().UnsubscribeOwner(this);
    LobbyController::PlayerLeftRoom().UnsubscribeOwner(this);
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->SetDefaultBuildingWindow();
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolumeMainFX(1.0f);
    const engine::RoomService& rooms = engine::RoomService::Get();
    const engine::Room* room = rooms.currentRoom();
    engine::LogInfo(std::string("PvP match disabled: started ") + (match.isMatchStarted ? "True" : "False") +
                    ", over " + (isMatchOver ? "True" : "False") + ", room '" + (room ? room->name() : "") +
                    "', region '" + rooms.currentRegion() + "'");
    // A record is kept for a match left midway. It needs the remaining time, so it must come
    // before the limits are reset.
    if (match.isMatchStarted && !isMatchOver && room)
        PvPLastRoomInfo::Update(room->name(), LobbyController::GetCurrentRegion(), GetRemainingTime());
    // When false, limits, teams and records outlive the disabling; the unsubscribing above is done
    // either way.
    if (!ClearWhenDisabled) return;
    MatchLimitsDefault.Reset();
    MatchLimitsFreeMode.Reset();
    match.Clear();
    winnerTeamId = -1;
    isMatchOver = false;
    lastTimeChangePlayerPosition = -1.0f;
    alreadyShowAFKWarning = false;
}
