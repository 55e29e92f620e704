/*
 * Shows the saved friends as rows and refreshes them when lookup answers arrive. Opening
 * subscribes to those answers and starts a lookup, at once in a game or after the lobby is reached
 * outside one. An answer makes RefillFromSaved read the saved records again, and
 * OnFriendListUpdate then replaces the running routine with FillCor, which builds the rows.
 * Clicking a row selects it and ties the delete button to it, through a confirmation. Selection
 * and removal rely on each row's Index matching its position in friendListItems.
 */
#include "game/network/friends/FriendListWindow.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetworkWindows.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/legacy/MyUtils.hpp"

using Torvane::UI::Slots::PlayUiClick;

namespace {

void StartFindFriends() {
    if (FriendListController* friends = FriendListController::Instance()) friends->FindFriends().Forget();
}

}  // namespace

// The action is stored before opening, as its presence decides which buttons the rows show and
// whether closing disconnects.
void FriendListWindow::InitInviteToPvPParty(std::function<void(const std::string&)> action) {
    onInviteToPvPParty = std::move(action);
    OpenWindow();
}

void FriendListWindow::OnOpen() {
    WindowPopup::OnOpen();
    inGame = LobbyController::InGame();
    if (!inGame) LobbyController::Connect("");
    FriendListController::FriendListUpdate().Subscribe(
        [this](const std::vector<engine::FriendInfo>&) { RefillFromSaved(); }, this);
    ResetWindow();
}

void FriendListWindow::OnClose() {
    WindowPopup::OnClose();
    StopAllRoutines();
    FriendListController::FriendListUpdate().UnsubscribeOwner(this);
    if (!inGame && !onInviteToPvPParty) LobbyController::Disconnect(false, false);
    // Cleared last, since the disconnect test above still needs it; if it stayed set, the next
    // plain opening would show party rows.
    onInviteToPvPParty = {};
}

void FriendListWindow::RefillFromSaved() {
    FriendListController* friends = FriendListController::Instance();
    if (!friends) return;
    // The window is passed as a parameter, not captured: parameters are kept in the coroutine's
    // frame, while captures would die with this temporary lambda at the end of the statement. The
    // window may be closed or gone when the records arrive, hence the test after the await.
    [](FriendListController& list, engine::Ref<FriendListWindow> window) -> engine::Task<> {
        std::vector<FriendListController::FriendData> records = co_await list.GetFriends();
        if (window && window->isOpen()) window->OnFriendListUpdate(std::move(records));
    }(*friends, engine::Ref<FriendListWindow>(*this))
                                                                                .Forget();
}

void FriendListWindow::ClearItems() {
    friendListItems.clear();
    if (listContainer) Kestrix::Utils::MyUtils::ClearChildTransforms(listContainer->transform(), false);
}

void FriendListWindow::ResetWindow() {
    ClearItems();
    if (updateListButton) updateListButton->gameObject().SetActive(!inGame);
    if (inGame) {
        StartFindFriends();
        return;
    }
    StartRoutine(WaitForLobbyCor());
}

engine::Routine FriendListWindow::WaitForLobbyCor() {
    engine::SceneObject* made = listContainer ? engine::App::Current().templates().Instantiate(
                                                    connectingTextTemplate, &listContainer->transform())
                                              : nullptr;
    engine::ui::Text* connecting = made ? made->GetComponentInChildren<engine::ui::Text>() : nullptr;
    const engine::Ref<engine::ui::Text> text =
        connecting ? engine::Ref<engine::ui::Text>(*connecting) : engine::Ref<engine::ui::Text>();
    const std::string base = engine::Localization::Current().GetText(connectInProgressTextLocalizedKey);
    bool asked = false;
    // Sixty steps of half a second give about 30 seconds, with zero to three dots in turn, so step
    // 5 shows one. The loop goes on after the lookup has started; an answer ends it through
    // StopAllRoutines in OnFriendListUpdate. Without one, the error text replaces the connecting
    // text.
    for (int step = 0; step < kWaitSteps; ++step) {
        co_await engine::WaitForSeconds(kWaitStep);
        if (text) text->SetText(base + std::string(static_cast<size_t>(step % 4), '.'));
        if (!asked && engine::RoomService::Get().InLobby()) {
            asked = true;
            StartFindFriends();
        }
    }
    ClearItems();
    if (listContainer)
        engine::App::Current().templates().Instantiate(connectionErrorTextTemplate,
                                                       &listContainer->transform());
}

void FriendListWindow::OnFriendListUpdate(std::vector<FriendListController::FriendData> records) {
    // Stops an unfinished fill as well as the lobby wait, so two fills don't add rows to the same
    // list.
    StopAllRoutines();
    StartRoutine(FillCor(std::move(records)));
}

engine::Routine FriendListWindow::FillCor(std::vector<FriendListController::FriendData> records) {
    engine::LogInfo("The friends window shows " + std::to_string(records.size()) + " friends");
    ClearItems();
    // Online friends come first and the saved order holds within each group: offline A, online B,
    // offline C, online D becomes B, D, A, C.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.IsOnline && !b.IsOnline; });
    for (const FriendListController::FriendData& record : records) {
        engine::SceneObject* made = listContainer ? engine::App::Current().templates().Instantiate(
                                                        itemTemplate, &listContainer->transform())
                                                  : nullptr;
        FriendListItem* item = made ? made->GetComponent<FriendListItem>() : nullptr;
        if (!item) {
            engine::LogError("The friends window's item template " + itemTemplate + " holds no item");
            co_return;
        }
        item->Init(
            static_cast<int32_t>(friendListItems.size()), record,
            [this](int32_t index) { ClickAction(index); }, inGame, onInviteToPvPParty);
        friendListItems.emplace_back(*item);
        // Restores the earlier selection as soon as its row exists: with selectedFriendIndex 2,
        // this holds once the third row is added.
        if (static_cast<int32_t>(friendListItems.size()) == selectedFriendIndex + 1)
            ClickAction(selectedFriendIndex);
        // One row is built per frame; records is a by-value parameter, so it lives on in the
        // coroutine across these pauses.
        co_await engine::WaitForNextFrame();
    }
}

void FriendListWindow::ClickAction(int32_t index) {
    selectedFriendIndex = index;
    for (const engine::Ref<FriendListItem>& item : friendListItems)
        if (item) item->SetSelected(item->Index == index);
    if (!deleteButton) return;
    // Without this, each selection would add another handler and one press would ask for
    // confirmation several times.
    deleteButton->onClick().UnsubscribeOwner(this);
    deleteButton->onClick().Subscribe(
        [this] {
            PlayUiClick();
            BaseUIManager* ui = BaseUIManager::Instance();
            if (!ui || !ui->ConfirmDeleteRoomWindow) return;
            ui->ConfirmDeleteRoomWindow->OpenWindow(
                [window = engine::Ref<FriendListWindow>(*this)] {
                    if (window) window->ConfirmRemove();
                },
                [] { PlayUiClick(); });
        },
        this);
}

void FriendListWindow::ConfirmRemove() {
    PlayUiClick();
    const auto selected =
        std::find_if(friendListItems.begin(), friendListItems.end(),
                     [this](const auto& item) { return item && item->Index == selectedFriendIndex; });
    if (selected == friendListItems.end()) return;
    // RemoveFriend takes the record by value, so it has its own copy before the row is destroyed
    // below.
    if (FriendListController* friends = FriendListController::Instance())
        friends->RemoveFriend((*selected)->data).Forget();
    engine::Destroy((*selected)->gameObject());
    friendListItems.erase(selected);
    // Closes the gap left by the erase: after removing row 1 of 0, 1, 2, row 2 becomes row 1.
    for (size_t index = 0; index < friendListItems.size(); ++index)
        if (friendListItems[index]) friendListItems[index]->Index = static_cast<int32_t>(index);
    if (!friendListItems.empty()) ClickAction(0);
}

void FriendListWindow::Button_Close() {
    PlayUiClick();
    CloseWindow();
}

void FriendListWindow::Button_UpdateFriendList() {
    StartFindFriends();
}
