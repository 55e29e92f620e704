#pragma once

// The multiplayer windows the interface owner holds.
#include "game/network/chat/ChatManagerUI.hpp"
#include "game/network/friends/FriendListWindow.hpp"
#include "game/network/joining/GameStatusWindows.hpp"
#include "game/network/joining/ServerListWindow.hpp"
#include "game/network/joining/z_ConnectGameWindow.hpp"
#include "game/network/popups/JoinPopups.hpp"
