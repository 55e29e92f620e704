/*
 * Keeps the list of played rooms in step with the lobby and turns clicks into joins, deletions and
 * region changes. ResetWindow puts the window into a waiting state with animated text; a room list
 * from the lobby ends it and rebuilds the rows, while a timeout replaces it with an error text.
 * The region drop-down comes back separately through OnRegionUpdate. Rows and playedRooms share
 * their indexes, so code that reorders or removes entries in one has to bring the other along.
 */
#include "game/network/joining/ServerListWindow.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyState.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

using Torvane::UI::Slots::PlayUiClick;

std::string RegionCode(std::string region) {
    std::erase_if(region, [](char c) { return c == '/' || c == '*'; });
    return region;
}

}  // namespace

void ServerListWindow::Start() {
    if (!regionDropdown) return;
    // The automatic choice takes option 0, which shifts each region one place: the region at
    // position 2 is option 3. SetRegion and OnRegionUpdate rely on this.
    std::vector<std::string> choices = {engine::FormatText(AutoRegion, LobbyController::GetCachedRegion())};
    for (const std::string& region : LobbyController::AllRegions()) choices.push_back(region);
    regionDropdown->ClearOptions();
    regionDropdown->AddOptions(choices);
    regionDropdown->onValueChanged().Subscribe([this](int index) { SetRegion(index); }, this);
}

void ServerListWindow::OnOpen() {
    WindowPopup::OnOpen();
    // In the lobby the present rows stay as they are. Otherwise a connection is started and the
    // window waits for its first report.
    if (engine::RoomService::Get().InLobby()) return;
    LobbyController::Connect("");
    ResetWindow();
}

void ServerListWindow::OnClose() {
    WindowPopup::OnClose();
    StopRoutine(waitAnimation_);
}

void ServerListWindow::ClearRows() {
    allRoomUI.clear();
    // The text is a child of the container, so its reference is dropped together with the rows
    // before the children are cleared.
    connectInProgressText = {};
    if (roomContainer) Kestrix::Utils::MyUtils::ClearChildTransforms(roomContainer->transform(), true);
}

void ServerListWindow::ShowText(const std::string& templateName) {
    if (!roomContainer) return;
    engine::SceneObject* made =
        engine::App::Current().templates().Instantiate(templateName, &roomContainer->transform());
    if (!made) return;
    if (auto* text = made->GetComponentInChildren<engine::ui::Text>())
        connectInProgressText = engine::Ref<engine::ui::Text>(*text);
}

void ServerListWindow::ResetWindow() {
    ClearRows();
    // The old state no longer holds until the lobby reports again, so each room counts as offline
    // meanwhile.
    for (RoomInfoPlayer& room : playedRooms) room.Reset();
    ShowText(connectInProgressTemplate);
    StopRoutine(waitAnimation_);
    // Must follow ShowText, because the routine picks up the text instance that ShowText has just
    // stored. The previous routine is stopped first, or two would write to the window and the
    // older one could show the error too early.
    waitAnimation_ = StartRoutine(WaitAnimationCor());
    // Hidden until OnRegionUpdate knows the region; the id button below is enabled again by
    // OnRoomListUpdate.
    if (regionDropdown) regionDropdown->gameObject().SetActive(false);
    if (enterNewIdButton) enterNewIdButton->SetInteractable(false);
}

engine::Routine ServerListWindow::WaitAnimationCor() {
    engine::ui::LocalizedText* localized =
        connectInProgressText ? connectInProgressText->GetComponent<engine::ui::LocalizedText>() : nullptr;
    if (!localized || localized->key().empty()) co_return;
    // From here on the routine writes the text itself; the translated base is looked up once and
    // the dots are added to it.
    localized->SetEnabled(false);
    const std::string base = engine::Localization::Current().GetText(localized->key());
    // Steps of 0.5 s up to 30 s make 60 passes, with 0, 1, 2, 3 and then again 0 dots.
    for (int step = 0; static_cast<float>(step) * kWaitStep < kConnectTimeout; ++step) {
        if (connectInProgressText) connectInProgressText->SetText(base + std::string(step % 4, '.'));
        co_await engine::WaitForSeconds(kWaitStep);
    }
    // Reached only when no room list has stopped the routine in time.
    ClearRows();
    ShowText(connectionErrorTemplate);
}

void ServerListWindow::OnRoomListUpdate(const std::vector<engine::RoomInfo>& rooms) {
    if (enterNewIdButton) enterNewIdButton->SetInteractable(true);
    // Stopped before the rows are built, since a later timeout would clear them and show the
    // connection error.
    StopRoutine(waitAnimation_);
    ClearRows();
    for (RoomInfoPlayer& played : playedRooms) {
        const auto reported = std::find_if(rooms.begin(), rooms.end(), [&](const engine::RoomInfo& room) {
            return room.name == played.Name;
        });
        // A room absent from the report keeps its last state, which is offline after a
        // ResetWindow.
        if (reported != rooms.end()) played.UpdateData(*reported);
    }
    // Online rooms come first, then names in text order, where "10" precedes "9". Sorting has to
    // happen before the rows are made, because each row takes its position in playedRooms as its
    // index.
    std::stable_sort(playedRooms.begin(), playedRooms.end(),
                     [](const RoomInfoPlayer& a, const RoomInfoPlayer& b) {
                         if (a.IsOnline != b.IsOnline) return a.IsOnline;
                         return a.Name < b.Name;
                     });
    for (size_t index = 0; index < playedRooms.size() && roomContainer; ++index) {
        engine::SceneObject* made =
            engine::App::Current().templates().Instantiate(roomTemplate, &roomContainer->transform());
        RoomInfoUI* row = made ? made->GetComponent<RoomInfoUI>() : nullptr;
        if (!row) {
            engine::LogError("The server list's row template " + roomTemplate + " holds no row");
            return;
        }
        row->Init(static_cast<int32_t>(index), playedRooms[index], [this](int32_t at) { ClickAction(at); });
        allRoomUI.emplace_back(*row);
    }
    // The selection is kept by position and limited to the last row: with selectedRoom 4 and three
    // rows, row 2 is chosen.
    if (!allRoomUI.empty()) ClickAction(std::min(selectedRoom, static_cast<int32_t>(allRoomUI.size()) - 1));
}

void ServerListWindow::ClickAction(int32_t index) {
    for (const engine::Ref<RoomInfoUI>& row : allRoomUI)
        if (row) row->SetSelected(row->index == index);
    selectedRoom = index;
    if (deleteButton) {
        // The handler carries the index of the chosen row, so it is replaced on each selection.
        // Without the unsubscribe, one click would also ask to delete the rooms chosen earlier.
        deleteButton->onClick().UnsubscribeOwner(this);
        deleteButton->onClick().Subscribe([this, index] { DeleteGameClick(index); }, this);
    }
    if (connectButton) {
        connectButton->onClick().UnsubscribeOwner(this);
        connectButton->onClick().Subscribe([this] { ConnectGameClick(); }, this);
    }
}

void ServerListWindow::ConnectGameClick() {
    // Both lists are checked, because playedRooms can hold rooms before any row has been drawn.
    if (allRoomUI.empty() || selectedRoom < 0 || selectedRoom >= static_cast<int32_t>(playedRooms.size()))
        return;
    PlayUiClick();
    // A copy, since the callback below may run after playedRooms has been sorted or shortened.
    const RoomInfoPlayer room = playedRooms[static_cast<size_t>(selectedRoom)];
    // Set before the join starts so that it is in place when the room is reached. The reference is
    // tested because the window may be gone by then.
    LobbyState::Get().onJoinedRoomEvent = [window = engine::Ref<ServerListWindow>(*this)] {
        if (window) window->CloseWindow();
    };
    LobbyController::JoinRoom(room.Name, [room] {
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->SendConnectionRequestPopup)
            ui->SendConnectionRequestPopup->Init(room.PlayerId, room.Name,
                                                 LobbyController::localPlayerName());
    });
}

void ServerListWindow::DeleteGameClick(int32_t index) {
    if (allRoomUI.empty()) return;
    PlayUiClick();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->ConfirmDeleteRoomWindow) return;
    // The deletion waits for the confirmation, so the index is captured here and its range is
    // checked again in ConfirmDelete_Ok.
    ui->ConfirmDeleteRoomWindow->OpenWindow(
        [window = engine::Ref<ServerListWindow>(*this), index] {
            if (window) window->ConfirmDelete_Ok(index);
        },
        [] { PlayUiClick(); });
}

void ServerListWindow::ConfirmDelete_Ok(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(allRoomUI.size())) return;
    if (const engine::Ref<RoomInfoUI>& row = allRoomUI[static_cast<size_t>(index)]; row)
        engine::Destroy(row->gameObject());
    allRoomUI.erase(allRoomUI.begin() + index);
    // Closes the gap in the numbering: after row 1 of 0, 1, 2 is removed, the former row 2 becomes
    // 1. ClickAction compares these numbers to find the selected row.
    for (size_t at = 0; at < allRoomUI.size(); ++at)
        if (allRoomUI[at]) allRoomUI[at]->index = static_cast<int32_t>(at);
    // The same position goes from playedRooms, which keeps both lists aligned.
    if (index < static_cast<int32_t>(playedRooms.size())) playedRooms.erase(playedRooms.begin() + index);
    selectedRoom = 0;
    // Binds the delete button to row 0 again; its handler still held the removed index.
    if (!allRoomUI.empty()) ClickAction(0);
}

void ServerListWindow::AddPlayedRoom(const engine::Room& room) {
    if (!room.isDefaultLobby()) return;
    const bool listed = std::any_of(playedRooms.begin(), playedRooms.end(),
                                    [&](const RoomInfoPlayer& played) { return played.Name == room.name(); });
    // An entry already listed is left untouched here; its state changes with the next lobby
    // report.
    if (listed) return;
    RoomInfoPlayer played;
    played.UpdateData(room);
    // Appending leaves the indexes of the existing rows valid. The new room gets its row at the
    // next OnRoomListUpdate.
    playedRooms.push_back(played);
}

void ServerListWindow::SetAutoChoiceText(const std::string& region) {
    if (!regionDropdown || regionDropdown->options().empty()) return;
    std::vector<engine::ui::OptionData> options = regionDropdown->options();
    options.front().text = engine::FormatText(AutoRegion, region);
    // Replacing the options may move the selection, so the value is saved and put back without
    // notifying, which would otherwise run SetRegion and reset the window.
    const int chosen = regionDropdown->value();
    regionDropdown->SetOptions(options);
    regionDropdown->SetValueWithoutNotify(chosen);
    regionDropdown->RefreshShownValue();
}

void ServerListWindow::SetRegion(int32_t regionIndex) {
    const auto& regions = LobbyController::AllRegions();
    if (regionIndex <= 0) {
        // An empty saved region means automatic; OnRegionUpdate tests for it when it picks the
        // option to show.
        fixedRegion.SetValue(std::string());
        SetAutoChoiceText(LobbyController::GetCurrentRegion());
        ResetWindow();
        LobbyController::ResetRegionSilent();
        return;
    }
    // An index equal to the region count is still valid because of the automatic option: with 5
    // regions, index 5 picks regions[4].
    if (static_cast<size_t>(regionIndex) > regions.size()) return;
    const std::string region = regions[static_cast<size_t>(regionIndex) - 1];
    fixedRegion.SetValue(region);
    ResetWindow();
    LobbyController::SetRegionSilent(region);
}

void ServerListWindow::OnRegionUpdate(const std::string& regionName) {
    const std::string code = RegionCode(regionName);
    const auto& regions = LobbyController::AllRegions();
    const auto found = std::find(regions.begin(), regions.end(), code);
    // A region outside AllRegions has no option to show, so the drop-down stays as it was.
    if (found == regions.end() || !regionDropdown) return;
    if (fixedRegion.Value().empty()) {
        SetAutoChoiceText(code);
        // The automatic option stays chosen and merely names the region in use. The value is set
        // without notifying so that a report from the lobby does not start another region change.
        regionDropdown->SetValueWithoutNotify(0);
    } else {
        regionDropdown->SetValueWithoutNotify(static_cast<int>(found - regions.begin()) + 1);
    }
    regionDropdown->RefreshShownValue();
    regionDropdown->SetInteractable(true);
    regionDropdown->gameObject().SetActive(true);
}

void ServerListWindow::Button_EnterNewID() {
    PlayUiClick();
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->ConnectGameWindow);
}

void ServerListWindow::Button_Friends() {
    PlayUiClick();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->FriendListWindow);
}

void ServerListWindow::Button_Close() {
    PlayUiClick();
    CloseWindow();
    if (BaseUIManager* ui = BaseUIManager::Instance()) OpenIfPresent(ui->MainMenuWindow);
}
