#pragma once

#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/PopupWindow.hpp"
#include "game/ui/WindowPopup.hpp"

// The room's text chat; closing it returns to play.
class ChatManagerUI : public ClosesToState<WindowPopup, Torvane::GameState::InGame> {};

// The list of games to join.
class ServerListWindow : public WindowPopup {};

// Join requests and invites.
class SendConnectionRequestPopup : public PopupWindow {};
class ConnectionRequestPopup : public PopupWindow {};
class ConnectionRejectedPopup : public PopupWindow {};
class RequestHasBeenSentPopup : public PopupWindow {};
class InviteRequestPopup : public PopupWindow {};
class ConfirmDeleteRoomWindow : public PopupWindow {};

// Joining a game by its id.
class z_ConnectGameWindow : public WindowPopup {};
class z_GameIsOfflineWindow : public WindowPopup {};
class z_GameNotFoundWindow : public WindowPopup {};
