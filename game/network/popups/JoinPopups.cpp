/*
 * Runs the popups around asking for, refusing and accepting entry to a game. Each Init stores its
 * data and fills the texts before it opens the window. On the asking side they form a loop:
 * RequestHasBeenSentPopup counts down and opens ConnectionRejectedPopup, whose retry joins again
 * and, through the join callback, can lead back to the first. The receiving side has a popup that
 * closes by itself and an invitation that joins directly.
 */
#include "game/network/popups/JoinPopups.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/App.hpp"
#include "engine/core/Time.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

std::string DescriptionOf(const char* key, const std::string& name) {
    return engine::FormatText(engine::Localization::Current().GetText(key), name);
}

}  // namespace

void SendConnectionRequestPopup::Init(const std::string& inPlayerId, const std::string& inRoomName,
                                      const std::string& inPlayerName) {
    playerId = inPlayerId;
    roomName = inRoomName;
    playerName = inPlayerName;
    OpenWindow();
}

void SendConnectionRequestPopup::Button_SendRequest() {
    CloseWindow();
}

std::string RequestHasBeenSentPopup::TimerText(float seconds) {
    // Fractions are dropped and negative values count as zero: 75.9 gives "01:15" and -1 gives
    // "00:00". The minutes are not wrapped into hours, so 6000 gives "100:00".
    const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void RequestHasBeenSentPopup::Init(const std::string& inPlayerId, const std::string& inRoomName) {
    playerId = inPlayerId;
    roomName = inRoomName;
    // Set before Countdown is started, because its loop tests the value.
    TimeLeft = 1.0f;
    if (TimerTextField) TimerTextField->SetText(TimerText(0.0f));
    // Runs as a detached task rather than a routine of the popup, so the StopAllRoutines in
    // OnClose does not reach it.
    Countdown(engine::Ref<RequestHasBeenSentPopup>(*this)).Forget();
    OpenWindow();
}

void RequestHasBeenSentPopup::OnClose() {
    WindowPopup::OnClose();
    StopAllRoutines();
}

engine::Task<> RequestHasBeenSentPopup::Countdown(engine::Ref<RequestHasBeenSentPopup> popup) {
    while (popup && popup->TimeLeft > 0.0f) {
        co_await engine::WaitForSeconds(1.0f);
        // The popup may have been destroyed during the wait, so the reference is tested again
        // before it is used.
        if (!popup) co_return;
        popup->TimeLeft -= 1.0f;
        if (popup->TimerTextField) popup->TimerTextField->SetText(TimerText(popup->TimeLeft));
    }
    if (!popup) co_return;
    // Starting from 1, a single pass brings TimeLeft to 0 and leads here. The reference is still
    // good, as nothing has been awaited since the last test.
    popup->CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->ConnectionRejectedPopup)
        ui->ConnectionRejectedPopup->Init(popup->playerId, popup->roomName,
                                          LobbyController::localPlayerName());
}

void ConnectionRejectedPopup::Init(const std::string& inPlayerId, const std::string& inRoomName,
                                   const std::string& inMyPlayerName) {
    playerId = inPlayerId;
    roomName = inRoomName;
    myPlayerName = inMyPlayerName;
    OpenWindow();
}

void ConnectionRejectedPopup::Button_TryAgain() {
    // The id and room are copied into the callback, which may run after this popup has closed or
    // been given other data.
    LobbyController::JoinRoom(roomName, [id = playerId, room = roomName] {
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->RequestHasBeenSentPopup)
            ui->RequestHasBeenSentPopup->Init(id, room);
    });
    CloseWindow();
}

void ConnectionRequestPopup::Init(const std::string& senderId, const std::string& inRoomName,
                                  const std::string& senderName) {
    senderPlayerId = senderId;
    roomName = inRoomName;
    senderPlayerName = senderName;
    if (DescriptionTextField)
        DescriptionTextField->SetText(DescriptionOf("Push/ConnectionRequestDescription", senderName));
    OpenWindow();
}

void ConnectionRequestPopup::OnOpen() {
    WindowPopup::OnOpen();
    // Opening again restarts the countdown; an older one left running would close the popup too
    // early.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(CountdownCor());
}

void ConnectionRequestPopup::OnClose() {
    WindowPopup::OnClose();
    // A popup closed by a button must not leave its countdown behind to close a later opening.
    StopRoutine(countdown_);
}

engine::Routine ConnectionRequestPopup::CountdownCor() {
    float left = 1.0f;
    while (left > 0.0f) {
        co_await engine::WaitForSeconds(1.0f);
        left -= engine::App::Current().time().deltaTime();
    }
    // Kept last, since closing leads to OnClose, which stops this very routine.
    CloseWindow();
}

void InviteRequestPopup::Init(const std::string& inRoomName, const std::string& inRoomRegion,
                              const std::string& senderName) {
    roomName = inRoomName;
    roomRegion = inRoomRegion;
    senderPlayerName = senderName;
    // The text is optional in the layout; the popup opens without it.
    if (DescriptionTextField)
        DescriptionTextField->SetText(DescriptionOf("Push/InviteRequestDescription", senderName));
    OpenWindow();
}

void InviteRequestPopup::Button_Allow() {
    CloseWindow();
    LobbyController::ConnectAndJoinRoom(roomName, roomRegion);
}
