/*
 * Runs the rejoin offer as a countdown that either the player or the end of the count resolves.
 * The ways out meet in CloseWindow, and OnClose then uses the joining flag to tell a join under
 * way from an offer that is over and needs a new party.
 */
#include "game/pvp/popups/PvPReconnectPopup.hpp"

#include <cmath>

#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"
#include "game/pvp/PvPManagerUI.hpp"

void PvPReconnectPopup::Init(float seconds, const std::string& room) {
    roomName = room;
    // Fractions are dropped and the loop counts down before it shows the number, so 9.8 becomes 9
    // and the first text reads 8.
    seconds_ = static_cast<int32_t>(std::trunc(seconds));
    joining_ = false;
    // A countdown left from an earlier Init would lower the same counter a second time each
    // second.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
    OpenWindow();
}

engine::Routine PvPReconnectPopup::Countdown() {
    // Init starts this routine before it opens the window, so the count holds until the popup is
    // open.
    co_await engine::WaitUntil([this] { return isOpen(); });
    while (seconds_ > 0 && LobbyController::HasOnlineRoom(roomName)) {
        --seconds_;
        if (Text)
            Text->SetText(
                engine::FormatText(engine::Localization::Current().GetText("PvP/UI/ReconnectPopupDesc"),
                                   std::to_string(seconds_)));
        co_await engine::WaitForSeconds(1.0f);
    }
    CloseWindow();
}

void PvPReconnectPopup::Button_Reconnect() {
    // Set before the join starts, so that a close in the meantime, including the one on success,
    // creates no party.
    joining_ = true;
    StopRoutine(countdown_);
    const engine::Ref<PvPReconnectPopup> self(*this);
    LobbyState::Get().onJoinedRoomEvent = [self] {
        if (self) self->CloseWindow();
    };
    LobbyController::JoinRoom(roomName, [self] {
        if (!self) return;
        // Must be lowered before closing, since OnClose creates the party only when no join is
        // under way.
        self->joining_ = false;
        self->CloseWindow();
    });
}

// Whatever closes the popup but a join under way goes on with a new party.
void PvPReconnectPopup::OnClose() {
    WindowPopup::OnClose();
    StopRoutine(countdown_);
    if (!joining_) CreateParty();
}

void PvPReconnectPopup::CreateParty() {
    if (manager) manager->InitParty();
}
