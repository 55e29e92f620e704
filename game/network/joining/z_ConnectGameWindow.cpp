/*
 * Turns the text of the id field into a room name and a region, then searches the lobby for that
 * room. Typed and pasted text both go through OnEditIDEnd, which reduces an invite link to a plain
 * id, and then UpdateStatus, which parses the id and starts RoomSearchCor. The connect button is
 * off during the search. Button_Connect uses the roomName and roomRegion left by the last parse.
 */
#include "game/network/joining/z_ConnectGameWindow.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"

namespace {

std::string Localized(const char* key) {
    return engine::Localization::Current().GetText(key);
}

std::string DigitsOf(const std::string& text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// A free function, so as a join callback it does not depend on the connect window, which closes
// right after the join is started.
void OpenNotFound() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->GameNotFoundWindow);
}

}  // namespace

std::string z_ConnectGameWindow::GameNotFoundText() {
    return Localized("ConnectGameWindow/GameNotFound");
}
std::string z_ConnectGameWindow::GameFoundText() {
    return Localized("ConnectGameWindow/GameFound");
}
std::string z_ConnectGameWindow::StatusValidText() {
    return Localized("ConnectGameWindow/StatusValid");
}
std::string z_ConnectGameWindow::StatusNotValidText() {
    return Localized("ConnectGameWindow/StatusNotValid");
}

void z_ConnectGameWindow::Start() {
    if (idInput) idInput->onEndEdit().Subscribe([this](const std::string& text) { OnEditIDEnd(text); }, this);
}

void z_ConnectGameWindow::OnOpen() {
    WindowPopup::OnOpen();
    if (idInput) idInput->SetTextWithoutNotify("");
}

void z_ConnectGameWindow::SetStatus(const std::string& text, const engine::Color& color) {
    if (!statusText) return;
    statusText->SetText(text);
    statusText->SetColor(color);
}

void z_ConnectGameWindow::Button_Paste() {
    if (!idInput) return;
    const std::string pasted = engine::App::Current().application().clipboardText;
    idInput->SetTextWithoutNotify(pasted);
    // The text was set without notifying, so the check has to be called by hand.
    OnEditIDEnd(pasted);
}

void z_ConnectGameWindow::OnEditIDEnd(const std::string& text) {
    // An edit can also end because the window is closing; no search may start then.
    if (!isOpen() || !idInput) return;
    std::string field = LobbyController::OnlyOneByte(text);
    std::string room;
    std::string region;
    if (LobbyController::HasInviteParams(field, room, region) && !room.empty() && !region.empty()) {
        const auto& regions = LobbyController::AllRegions();
        const auto found = std::find(regions.begin(), regions.end(), region);
        if (found != regions.end()) {
            char index[8];
            // An id ends in the region's position in AllRegions, written with two digits: room
            // "123" and position 4 give "12304". The order of AllRegions is therefore part of the
            // id format.
            std::snprintf(index, sizeof index, "%02d", static_cast<int>(found - regions.begin()));
            field = room + index;
        } else {
            // The link names a region that is not in the list, so only its digits are kept for the
            // normal check.
            field = DigitsOf(field);
        }
    }
    idInput->SetTextWithoutNotify(field);
    UpdateStatus();
}

void z_ConnectGameWindow::UpdateStatus() {
    const std::string id = "ID" + DigitsOf(idInput ? idInput->text() : std::string());
    if (connectButton) connectButton->SetInteractable(false);
    // Stopped before the fields are cleared, because the running search reads roomName and
    // roomRegion after each wait.
    StopRoutine(search_);
    roomName.clear();
    roomRegion.clear();
    if (LobbyController::HasInviteParamsInID(id, roomName, roomRegion)) {
        const std::string status = engine::FormatText(StatusValidText(), roomName, roomRegion);
        SetStatus(status, validColor);
        search_ = StartRoutine(RoomSearchCor(status));
        return;
    }
    // A failed parse may have filled one of them, so both are emptied again.
    roomName.clear();
    roomRegion.clear();
    SetStatus(StatusNotValidText(), notValidColor);
    if (connectButton) connectButton->SetInteractable(true);
}

// The status is taken by value because the routine outlives the caller's local string.
engine::Routine z_ConnectGameWindow::RoomSearchCor(std::string status) {
    // This short delay lets a quick new edit stop the search before it switches the region.
    co_await engine::WaitForSeconds(kSearchStep);
    const std::string search = status + "\n ";
    SetStatus(search, validColor);
    LobbyController::SetRegionSilent(roomRegion);
    // A new id stops this search before it changes the region waited for.
    co_await engine::WaitUntil([this] { return LobbyController::GetCurrentRegion() == roomRegion; });
    // The time starts once the region is reached: 15 s in steps of 0.5 s allow 30 looks.
    float budget = kSearchSeconds;
    for (int step = 0;; ++step) {
        SetStatus(search + std::string(step % 4, '.'), validColor);
        co_await engine::WaitForSeconds(kSearchStep);
        budget -= kSearchStep;
        // Tested before the budget, so a room that appears on the last pass still counts as found.
        if (LobbyController::HasOnlineRoom(roomName)) {
            SetStatus(search + GameFoundText(), validColor);
            break;
        }
        if (budget <= 0.0f) {
            SetStatus(search + GameNotFoundText(), notValidColor);
            break;
        }
    }
    // Enabled after either result; a room that was not found can still be tried.
    if (connectButton) connectButton->SetInteractable(true);
}

void z_ConnectGameWindow::Button_Connect() {
    const std::string current = LobbyController::GetCurrentRegion();
    // Without a current region there is no connection to join through, so the window stays open.
    if (current.empty()) return;
    // The search normally has moved the lobby to the id's region already, and then a direct join
    // is enough.
    if (!roomRegion.empty() && roomRegion != current)
        LobbyController::ConnectAndJoinRoom(roomName, roomRegion, OpenNotFound);
    else
        LobbyController::JoinRoom(roomName, OpenNotFound);
    CloseWindow();
    StopAllRoutines();
}

void z_ConnectGameWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->ServerList);
    // Ends a search that is still waiting for the region or polling for the room.
    StopAllRoutines();
}
