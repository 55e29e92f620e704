#pragma once

#include <string>

#include "game/ui/PopupWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// A game that could not be joined from an invite or a rejoin: try again or leave the service.
class z_GameIsOfflineWindow : public WindowPopup {
public:
    std::string RoomName;

    // Keeps the room and opens.
    void Init(const std::string& inRoomName);
    // Joins again, reopening on a new failure, and closes.
    void Button_TryAgain();
    void Button_Close();
    void CancelButtonPressed() { Button_Close(); }
};

// A game the join-by-id window did not find: check the id again or back to the main menu.
class z_GameNotFoundWindow : public WindowPopup {
public:
    void Button_CheckID();
    void Button_Close();
    void CancelButtonPressed() { Button_Close(); }
};

// The confirmation before a played room or a friend is removed.
class ConfirmDeleteRoomWindow : public PopupWindow {};
