/*
 * Runs the part of the lobby screen that handles its lifetime, party invitations, mode choice and
 * placing the player in the arena. Awake reads the remote settings and registers for room
 * callbacks, and Init then either checks for a room to return to or makes a party. Invitations and
 * the search flag both end in UpdateButtons, which derives the state of the buttons from the two
 * sides. The user ids on those sides are also what gets published as expected users and what a
 * kick is addressed to. OnDestroy leaves the network unless disconnectOnClose was cleared first.
 */
#include "game/pvp/PvPManagerUI.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/serial/Json.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"

namespace {

engine::Properties ExpectedUsersProperty(const std::vector<std::string>& users) {
    return {{"ExpectedUsers", engine::NetValue(users)}};
}

}  // namespace

void PvPManagerUI::Awake() {
    WindowPopup::Awake();
    PlayerForPvpStart = RemoteConfig::GetInt("pvp_player_required", 4);
    // The default shows the toggles 0 to 3 when no remote list is set.
    ApplyAvailableModes(RemoteConfig::GetString("available_pvp_modes", "[0,1,2,3]"));
    engine::RoomService::Get().AddCallbackTarget(*this);
    if (PvPProfileController* profile = PvPProfileController::Instance()) profile->Init();
}

void PvPManagerUI::OnDestroy() {
    engine::RoomService::Get().RemoveCallbackTarget(*this);
    if (engine::App::Current().hasQuit()) return;
    // The ready state is withdrawn while the client is still in the room, so this has to come
    // before the disconnect.
    if (engine::RoomService::Get().InRoom()) SetReadyState(false);
    if (!disconnectOnClose) return;
    LobbyController::Disconnect(true, false);
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->MainMenuWindow)
        ui->MainMenuWindow->OpenWindow();
}

PvPManagerUI* PvPManagerUI::Instance() {
    return engine::FindObjectOfType<PvPManagerUI>(true);
}

engine::Task<> PvPManagerUI::Init() {
    OpenWindow();
    if (HasRoomForReconnect())
        reconnectCheck_ = StartRoutine(ReconnectCheck());
    else
        InitParty();
    co_return;
}

void PvPManagerUI::SilentDestroy() {
    // OnDestroy reads this flag, so it must be cleared before the object is destroyed. The
    // connection then survives, and the main menu is not opened.
    disconnectOnClose = false;
    engine::Destroy(gameObject());
}

void PvPManagerUI::LoadArena(int32_t arenaIndex) {
    // The arena is created and initialised first because the spawn point lookup takes it as an
    // argument. Without a match object, spawn point or local player the arena stays and only the
    // placing is skipped.
    PvPArena& arena = engine::SceneObject::Create("PvPArena").AddComponent<PvPArena>();
    arena.Init(arenaIndex);
    PvPGameMode* match = PvPGameMode::Instance();
    engine::Transform* spawn =
        match ? match->GetSpawnPoint(engine::RoomService::Get().localPlayer(), arena) : nullptr;
    Player* local = Player::Instance();
    if (!spawn || !local || !local->fpsController) {
        engine::LogWarning("LoadArena: no spawn spot or no local player to place");
        return;
    }
    local->fpsController->WarpToPosition(spawn->position());
    const engine::Vector3 angles = spawn->eulerAngles();
    // Pitch and yaw come from the spawn point, while roll is zeroed so that the player's view
    // stands level.
    local->fpsController->SetRotation(engine::Vector3(angles.x, angles.y, 0.0f));
}

void PvPManagerUI::Button_InviteLeft() {
    if (PartyInviteButtonLeft) Invite(*PartyInviteButtonLeft);
}

void PvPManagerUI::Button_InviteRight() {
    if (PartyInviteButtonRight) Invite(*PartyInviteButtonRight);
}

void PvPManagerUI::Invite(PvPPartyInviteButton& button) {
    engine::Application& application = engine::App::Current().application();
    // The clipboard is read here before the room name overwrites it below. Swapping the two steps
    // would invite the room's own name as a user. The buttons are refreshed after the lock so that
    // they see the side's new state.
    button.LockAtTime(partyMemberWaitingTime, application.clipboardText);
    UpdateButtons();
    if (const engine::Room* room = engine::RoomService::Get().currentRoom())
        application.CopyToClipboard(room->name());
}

void PvPManagerUI::UpdatePartyExpectedUsers() {
    // The list is rebuilt from both sides each time, so a freed side drops out. With both sides
    // empty an empty list is published, replacing the earlier one.
    expectedUsers.clear();
    for (const engine::Ref<PvPPartyInviteButton>& side : {PartyInviteButtonLeft, PartyInviteButtonRight})
        if (side && !side->PartyMemberUserId.empty()) expectedUsers.push_back(side->PartyMemberUserId);
    engine::RoomService::Get().SetLocalPlayerProperties(ExpectedUsersProperty(expectedUsers));
}

void PvPManagerUI::UpdateButtons() {
    bool pending = false;
    for (const engine::Ref<PvPPartyInviteButton>& side : {PartyInviteButtonLeft, PartyInviteButtonRight}) {
        if (!side) continue;
        side->SetSearchInProgress(isSearchInProgress);
        pending = pending || side->IsWaiting();
    }
    // One waiting side is enough to block the search for the whole party.
    if (SearchButton) SearchButton->SetInteractable(!pending && !isSearchInProgress);
    for (const auto& [side, menu] : {std::pair{PartyInviteButtonLeft, LeftContextMenuButton},
                                     std::pair{PartyInviteButtonRight, RightContextMenuButton}})
        if (menu) menu->gameObject().SetActive(side && side->IsWaitingForPartyMember() && !side->IsWaiting());
}

void PvPManagerUI::SetSearchInProgress(bool state) {
    // An unchanged state returns without refreshing the buttons, so other changes must call
    // UpdateButtons themselves.
    if (state == isSearchInProgress) return;
    isSearchInProgress = state;
    UpdateButtons();
}

void PvPManagerUI::Button_ChangePvPMode(::PvPMode mode) {
    PvPMode = mode;
    LobbyController::SetCurrentPvPMode(mode);
}

void PvPManagerUI::UpdatePartyUsers() {
    // Outside a party room the earlier list is kept. The team split in a match room still needs it
    // to know who belongs together.
    if (!LobbyController::IsPartyRoom()) return;
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    if (!room) return;
    partyUsers.clear();
    for (const auto& [actor, player] : room->players()) partyUsers.push_back(player.userId);
}

bool PvPManagerUI::IsPartyPlayers(const std::string& a, const std::string& b) const {
    const auto inParty = [this](const std::string& id) {
        return std::find(partyUsers.begin(), partyUsers.end(), id) != partyUsers.end();
    };
    // A user counts as being in a party with himself, even when the list is empty.
    return a == b || (inParty(a) && inParty(b));
}

void PvPManagerUI::ApplyAvailableModes(const std::string& modes) {
    const std::optional<engine::Json> list = engine::ParseJson(modes);
    if (!list || list->is_null()) return;
    if (!list->is_array()) {
        engine::LogWarning("available_pvp_modes is not a list of modes: " + modes, this);
        return;
    }
    // Entries that are not integers are skipped. A toggle's index is its mode value, so "[2,0]"
    // leaves toggles 2 and 0 active and proposes 2 as the mode. An empty list hides every toggle
    // and keeps the current mode.
    std::vector<int32_t> listed;
    for (const engine::Json& entry : *list)
        if (entry.is_number_integer()) listed.push_back(entry.get<int32_t>());
    for (size_t mode = 0; mode < ModeButtons.size(); ++mode)
        if (ModeButtons[mode])
            ModeButtons[mode]->gameObject().SetActive(
                std::find(listed.begin(), listed.end(), static_cast<int32_t>(mode)) != listed.end());
    // The range is checked before the cast to the enum. With "[-1,1]" toggle 1 is shown, but no
    // mode is chosen, because only the first entry is considered.
    if (!listed.empty() && listed.front() >= 0 && listed.front() <= static_cast<int32_t>(::PvPMode::FreeMode))
        Button_ChangePvPMode(static_cast<::PvPMode>(listed.front()));
}

void PvPManagerUI::Button_LeftContextMenu_Kick() {
    Kick(PartyInviteButtonLeft);
}

void PvPManagerUI::Button_RightContextMenu_Kick() {
    Kick(PartyInviteButtonRight);
}

// Nothing is removed here: the event carries the member's user id, and the client that finds its
// own id in it disconnects itself in OnEvent.
void PvPManagerUI::Kick(const engine::Ref<PvPPartyInviteButton>& side) {
    if (!engine::RoomService::Get().IsMasterClient() || !side || side->PartyMemberUserId.empty()) return;
    engine::RoomService::Get().RaiseEvent(KickPlayerEvent, {engine::NetValue(side->PartyMemberUserId)});
}
