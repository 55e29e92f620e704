// The events of the PvP screen, the match start on the master of a match room and the countdown
// to the arena on every client.
#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetPlayersManager.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/PvPManagerUI.hpp"
#include "game/pvp/party/PreviewCustomizationPlayer.hpp"
#include "game/pvp/party/PvPPartyInviteButton.hpp"
#include "game/utils/EngineClock.hpp"

// Without a room the player list is empty. The party list is passed along with the size limit of
// three per team.
PvPTeams PvPManagerUI::SplitRoomIntoTeams() const {
    std::vector<std::string> players;
    if (const engine::Room* room = engine::RoomService::Get().currentRoom())
        for (const auto& [actor, player] : room->players()) players.push_back(player.userId);
    return SplitIntoTeams(players, partyUsers, TEAM_MAX_SIZE);
}

void PvPManagerUI::StartGame() {
    engine::RoomService& rooms = engine::RoomService::Get();
    // Update calls this each frame while the room is full, so the flag is set before any other
    // step and lets the start happen once for this screen.
    if (isStartingGame || !rooms.IsMasterClient()) return;
    isStartingGame = true;
    const PvPTeams teams = SplitRoomIntoTeams();
    // The event starts the countdown on the clients, and the match object created next carries the
    // teams and the mode. LoadArena looks that object up when the countdown ends.
    rooms.RaiseEvent(LoadPvPGameEvent, {});
    rooms.Instantiate(PvPGameMode::kTemplate, engine::Vector3(0.0f), engine::kIdentityRotation, 0,
                      PvPGameMode::InstantiationData(teams.team1, teams.team2, PvPMode));
    if (NetPlayersManager* players = NetPlayersManager::Instance()) {
        players->ClearDisconnectPlayers();
        players->UpdateExpectedUsers();
    }
}

void PvPManagerUI::OnEvent(const engine::EventData& event) {
    const engine::Room* room = engine::RoomService::Get().currentRoom();
    const engine::RoomPlayer& local = engine::RoomService::Get().localPlayer();
    // True when the first content item is a string equal to the local user id. Empty content or
    // another type gives false, so the handlers below can use it without checking the content
    // first.
    const auto addressed = [&] {
        const std::string* userId = event.content.empty() ? nullptr : event.content[0].As<std::string>();
        return userId && *userId == local.userId;
    };
    switch (event.code) {
        case LoadPvPGameEvent:
            if (!room || event.sender != room->masterClientId()) {
                engine::LogWarning("A match start not raised by the room's master is dropped", this);
                return;
            }
            // A repeated event during the countdown is ignored and does not restart it.
            if (!loadGame_.IsRunning()) loadGame_ = StartRoutine(LoadGameSequence());
            return;
        case PartySlotUpdateEvent: {
            if (!FromPartyMaster(event) || !addressed() || event.content.size() < 2) return;
            const int32_t* slot = event.content[1].As<int32_t>();
            // The number is checked against the slot range before the cast. A slot the player
            // already holds is ignored too, which avoids sending the same preview again.
            if (!slot || *slot < static_cast<int32_t>(PartySlot::Leader) ||
                *slot > static_cast<int32_t>(PartySlot::Right) || *slot == static_cast<int32_t>(myPartySlot))
                return;
            // The new slot is stored first, then the look is sent for it, so the party sees the
            // player in his new place.
            myPartySlot = static_cast<PartySlot>(*slot);
            SendPreview(myPartySlot);
            return;
        }
        case SendPreviewEvent: {
            const std::optional<PvPPreview> preview =
                DecodePreview(event.content, kMaxPreviewCategories, kMaxPreviewItems);
            if (!preview) return;
            // The sender can be judged only after decoding, because the slot is part of the
            // content.
            if (preview->slot == PartySlot::Leader && (!room || event.sender != room->masterClientId())) {
                engine::LogWarning("A leader's preview not sent by the party room's master is dropped", this);
                return;
            }
            ShowPreview(*preview);
            return;
        }
        case ClearPreviewEvent: {
            if (!FromPartyMaster(event) || event.content.empty()) return;
            const int32_t* slot = event.content[0].As<int32_t>();
            if (!slot) return;
            if (PreviewCustomizationPlayer* shown = PreviewOf(static_cast<PartySlot>(*slot))) shown->Clear();
            return;
        }
        case SearchGameLeaderEvent:
            if (!FromPartyMaster(event)) return;
            SetStatus("PvP/Matchmaking/SearchForRivals", "PvP/Matchmaking/SearchAppropriateRivals", "00:00");
            // The master runs the search itself, and the other members follow it. A follow routine
            // from an earlier search is stopped first, so that two never run side by side.
            if (engine::RoomService::Get().IsMasterClient()) {
                StartRoutine(LeaderStart());
            } else {
                StopRoutine(follow_);
                isSearchGameLeader = false;
                follow_ = StartRoutine(FollowLeader());
            }
            return;
        case KickPlayerEvent:
            if (!FromPartyMaster(event) || !addressed()) return;
            LobbyController::Disconnect(true, false);
            // The disconnect has already been made above. Clearing the flag keeps OnDestroy from
            // making a second one and from opening the main menu.
            disconnectOnClose = false;
            engine::Destroy(gameObject());
            return;
        default:
            return;
    }
}

void PvPManagerUI::Update() {
    UpdateScreen();
    engine::RoomService& rooms = engine::RoomService::Get();
    const engine::Room* room = rooms.currentRoom();
    // Party rooms are excluded, as only a match room may start a game. The load flag stops further
    // attempts once the countdown runs.
    if (room && rooms.IsMasterClient() && !LobbyController::IsPartyRoom() && !isloadGameInProgress &&
        LobbyController::IsPvPRoom() && room->playerCount() >= PlayerForPvpStart)
        StartGame();
}

// Each step waits for its whole second since the event, so that frame lengths do not add up.
engine::Routine PvPManagerUI::LoadGameSequence() {
    if (CancelSearchButton) CancelSearchButton->SetInteractable(false);
    isloadGameInProgress = true;
    SetSearchInProgress(false);
    const float start = engine_clock::Now();
    int32_t counter = kCountdownFrom;
    for (int32_t second = 1;; ++second) {
        // Each deadline is measured from the start: if second 2 is handled at 2.4, the next step
        // is still due at 3.0. The small tolerance accepts a frame that lands just short of the
        // second, such as 2.9995 for 3.
        co_await engine::WaitUntil(
            [start, second] { return engine_clock::Now() - start >= static_cast<float>(second) - 1e-3f; });
        if (StatusText)
            StatusText->SetText(
                engine::FormatText(engine::Localization::Current().GetText("PvP/Matchmaking/RivalsFound"),
                                   std::to_string(counter)));
        // The text shows the counter before it is lowered. Seconds 1 to 6 show 5, 4, 3, 2, 1 and
        // 0. The black screen comes in second 4, when the counter drops from 2 to 1, and the arena
        // loads in second 6, when it drops to -1.
        --counter;
        if (counter == 1) LobbyController::ShowModalBlackScreenWindow();
        if (counter < 0) {
            // The arena is loaded before the screen goes. SilentDestroy is used because an
            // ordinary close would disconnect the client from the match it is entering.
            LoadArena(0);
            SilentDestroy();
            co_return;
        }
    }
}
