#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/network/friends/FriendListItem.hpp"
#include "game/ui/WindowPopup.hpp"

// The saved friends with their online state; outside a game it connects first and an online
// friend's game can be joined; a friend can be removed after a confirmation.
class FriendListWindow : public WindowPopup {
public:
    static constexpr float kWaitStep = 0.5f;
    static constexpr int kWaitSteps = 60;

    engine::Ref<engine::ui::RectTransform> listContainer;
    std::vector<engine::Ref<FriendListItem>> friendListItems;
    int32_t selectedFriendIndex = 0;
    engine::Ref<engine::ui::Button> updateListButton;
    engine::Ref<engine::ui::Button> deleteButton;
    bool inGame = false;
    std::function<void(const std::string&)> onInviteToPvPParty;
    std::string itemTemplate;
    std::string connectingTextTemplate;
    std::string connectInProgressTextLocalizedKey;
    std::string connectionErrorTextTemplate;

    void InitInviteToPvPParty(std::function<void(const std::string&)> action);
    void ResetWindow();
    void OnFriendListUpdate(std::vector<FriendListController::FriendData> records);
    void ClickAction(int32_t index);
    void Button_Close();
    void Button_UpdateFriendList();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine WaitForLobbyCor();
    engine::Routine FillCor(std::vector<FriendListController::FriendData> records);
    void ClearItems();
    void ConfirmRemove();
    // The lookup answers refill the window from the saved records.
    void RefillFromSaved();
};
